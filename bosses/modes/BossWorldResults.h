#pragma once
// The end of a world-boss turn: the win panel (the boss destroyed) and the lose panel (the ship
// lost), each showing the turn's damage and time, adding the damage to the player's total and
// starting the free-turn timer again; and the leaderboard popup of the lobby with its rows.
#include "core/SingletonPopup.h"
#include "state/SharedRecords.h"

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine
class TimeController;

// What both panels show: the turn's damage with group separators and the play time in seconds.
class WorldBossResultPanel : public engine::Component {
public:
    engine::Ref<engine::Text> txtTime, txtTotalDame;
    engine::Ref<engine::SceneObject> Ui;
    engine::Ref<engine::Button> Home;
    engine::Ref<TimeController> time;

    void ShowTotalDame();
    void ShowTotalTime();
    // Back to the lobby; with no network, home (the lobby is no longer live).
    void HomeBossWorld();
    void CheckShowAdClickHome();
    bool WantsUpdate() const override { return false; }

protected:
    int Seconds() const;
};

class UiWinBossWorld : public WorldBossResultPanel {
public:
    void OnCreate() override;
    void Start() override;
};

class UiLoseBossWorld : public WorldBossResultPanel {
public:
    static constexpr float REVEAL_DELAY = 0.4f;

    engine::Routine WaitShowUi();
    void OnCreate() override;
    void Start() override;
};

class UiLeadeboardEndLess : public LumoraAPI::SingletonPopup<UiLeadeboardEndLess> {
public:
    engine::Ref<engine::Button> btnClose;
    std::vector<engine::Ref<engine::SceneObject>> listUser;

    static void Show();
    void Start() override;
};

class UserLeadboardBossWolrd : public engine::Component {
public:
    // The board's place this row shows, 1 for the first.
    int rank = 1;
    WorldBossUser thisUser;
    engine::Ref<engine::Text> name, score;
    engine::Ref<engine::Image> avatar;

    // The social network's picture path of a user; the id and type stay one path part and one value.
    static std::string Getpicture(const std::string& id, std::optional<int> width = std::nullopt, std::optional<int> height = std::nullopt,
                                  const std::string& type = "", bool onlyURL = false);
    void Setimagewithid(const std::string&) {}
    void Start() override;
    bool WantsUpdate() const override { return false; }
};
