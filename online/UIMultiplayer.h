#pragma once
// The versus hub: quick one-against-one matches, rooms for a friend (opened with a code or joined
// by one), quick one-against-three matches, the arena, the PvP ranking and the world chat, with
// the help texts and the marker of an unclaimed rank reward.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Button;
} // namespace engine

class UIMultiplayer : public engine::Component {
public:
    // Seconds after the hub opens before its effect shows; and the loading shown before the arena.
    static constexpr float FX_DELAY = 1.5f;
    static constexpr float ARENA_LOADING = 2;

    engine::Ref<engine::Button> btnHelpCp, btnArena, btnPVPRanking, btnQuickMatch1vs1, btnCreate1vs1, btnJoin1vs1, btnHelp1vs1,
        btnQuickMatch1vs3, btnHelp1vs3, btnChatWorld;
    engine::Ref<engine::SceneObject> fxMulti;
    engine::Ref<engine::SceneObject> notiRewardPVP;

    void CheckNotiRewardPVP();
    void ClickPVPRanking();
    void ClickQuickMatch1vs1();
    void ClickCreate1vs1();
    void ClickJoin1vs1();
    void ClickQuickMatch1vs3();
    void ClickHelp(bool twoPlayer);
    void ClickHelpCp();
    void ClickArena();
    void ClickChatWorld();
    void LoadArenaHome();

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine ShowFx();
    engine::Routine DelayArena();
};
