#pragma once
// The older seven-day login gift: a row of seven days, today's highlighted, and one accept button
// that takes today's gift once. The 28-day calendar (UIDailyGiftNew) took its place; no screen
// opens this one.
#include "core/SingletonPopup.h"

#include "engine/Object.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
} // namespace engine

class UIDailyGift : public LumoraAPI::SingletonPopup<UIDailyGift> {
public:
    static constexpr int DAYS = 7;
    static constexpr std::array<int, DAYS> goldGift = {500, 1000, 1000, 0, 1000, 2000, 0};

    std::vector<engine::Ref<engine::Image>> listChange;
    engine::Ref<engine::Button> btnAccept;
    std::string sprReceived;
    bool showDaily = false;

    // What day d (0..6) gives at a VIP level, the VIP extras included.
    struct Gift {
        int gold = 0, crystals = 0;
        int power = 0, super = 0, shield = 0, bomb = 0, life = 0;
        int ship = 0, shipTickets = 0; // start-ship tickets of ship `ship`
        bool operator==(const Gift&) const = default;
    };
    static Gift GiftOfDay(int day, int vip);

    // dayReturn is the day of the seven (0..6).
    static void Show(int dayReturn);
    void HanderAcceptButton();

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    bool started_ = false;
};
