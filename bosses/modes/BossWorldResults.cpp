/*
 * Fills the two end panels of a world-boss turn and the leaderboard popup. Both panels share the
 * labels and the way out through their base class, and both hand the turn to
 * WorldBossService::EndTurn with their outcome when they start. The leaderboard reads
 * GAMESTATE::usLB: the popup decides how many rows are on, and a row then picks its own entry by
 * rank, so the list has to be filled before they start.
 */
#include "bosses/modes/BossWorldResults.h"

#include "bosses/modes/WorldBossService.h"
#include "bosses/modes/WorldBossTurns.h"
#include "core/OnClick.h"
#include "core/SocialPicture.h"
#include "core/SoundManager.h"
#include "core/WaitScene.h"
#include "economy/AchivermentManager.h"
#include "screens/ingame/TimeController.h"
#include "state/GAMESTATE.h"
#include "state/ItemManager.h"

#include "engine/Device.h"
#include "engine/Format.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>

using namespace engine;

NR_COMPONENT(WorldBossResultPanel) {
    type.Field("txtTime", &WorldBossResultPanel::txtTime)
        .Field("txtTotalDame", &WorldBossResultPanel::txtTotalDame)
        .Field("Ui", &WorldBossResultPanel::Ui)
        .Field("Home", &WorldBossResultPanel::Home)
        .Field("time", &WorldBossResultPanel::time)
        .Method("HomeBossWorld", &WorldBossResultPanel::HomeBossWorld);
}
// Win and lose add no fields of their own and take over the registration of the base panel.
NR_COMPONENT(UiWinBossWorld) { type.Base<WorldBossResultPanel>(); }
NR_COMPONENT(UiLoseBossWorld) { type.Base<WorldBossResultPanel>(); }

NR_COMPONENT(UiLeadeboardEndLess) {
    type.Base<LumoraAPI::BasePopup>().Field("btnClose", &UiLeadeboardEndLess::btnClose).Field("listUser", &UiLeadeboardEndLess::listUser);
}

NR_COMPONENT(UserLeadboardBossWolrd) {
    type.Field("rank", &UserLeadboardBossWolrd::rank)
        .Field("name", &UserLeadboardBossWolrd::name)
        .Field("score", &UserLeadboardBossWolrd::score)
        .Field("avatar", &UserLeadboardBossWolrd::avatar);
}

// ---------------------------------------------------------------------------------- panels

int WorldBossResultPanel::Seconds() const {
    // A clock set on the panel is preferred to the shared one; with neither, the time shown is 0.
    TimeController* clock = time.Get() ? time.Get() : TimeController::Instance();
    return clock ? clock->timebonus : 0;
}

void WorldBossResultPanel::ShowTotalDame() {
    if (Text* t = txtTotalDame.Get()) t->text = FormatNumber(ItemManager::totalDameInTurn, 0);
}

void WorldBossResultPanel::ShowTotalTime() {
    if (Text* t = txtTime.Get()) t->text = std::to_string(Seconds());
}

void WorldBossResultPanel::HomeBossWorld() { CheckShowAdClickHome(); }

void WorldBossResultPanel::CheckShowAdClickHome() {
    PlayClickSound();
    WaitScene* ws = WaitScene::Instance();
    // Without a WaitScene the button does no more than play its sound.
    if (!ws) return;
    ws->LoadScene("BossWorldLoopy");
    // Offline, a second request for Home follows the one for the lobby, and the world-boss flag is
    // cleared because the player leaves that mode.
    if (!Device::IsInternetReachable()) {
        GAMESTATE::isBossWorld = false;
        ws->LoadScene("Home");
    }
}

// The cast hands OnClick a pointer of the class that declares HomeBossWorld, so the object and the
// method pointer have the same class.
void UiWinBossWorld::OnCreate() { OnClick(Home, static_cast<WorldBossResultPanel*>(this), &WorldBossResultPanel::HomeBossWorld); }

void UiWinBossWorld::Start() {
    ShowTotalDame();
    ShowTotalTime();
    GAMESTATE::isBossWorld = false;
    // A win starts the timer again too, or the lobby would never refill its turns.
    WorldBossService::EndTurn(true);
}

void UiLoseBossWorld::OnCreate() { OnClick(Home, static_cast<WorldBossResultPanel*>(this), &WorldBossResultPanel::HomeBossWorld); }

void UiLoseBossWorld::Start() {
    // Raised before UpdateData runs, so that call already finds this turn in the count.
    ++AchivermentManager::playWorldBoss;
    AchivermentManager::UpdateData();
    ShowTotalDame();
    ShowTotalTime();
    // The labels are filled before the wait, so the panel appears with its numbers in place.
    StartRoutine(WaitShowUi());
    WorldBossService::EndTurn(false);
}

Routine UiLoseBossWorld::WaitShowUi() {
    co_await Wait(REVEAL_DELAY);
    // The reference is resolved after the wait, so a panel object destroyed in those 0.4 s is
    // skipped.
    if (SceneObject* ui = Ui.Get()) ui->SetActive(true);
}

// ------------------------------------------------------------------------------------- board

void UiLeadeboardEndLess::Show() { Instance()->BasePopup::Show(nullptr, true); }

void UiLeadeboardEndLess::Start() {
    if (Button* close = btnClose.Get())
        close->onClick.AddListener(
            [this] {
                PlayClickSound();
                Hide();
            },
            this);
    // The popup has a fixed number of rows: entries past them are not shown.
    for (size_t i = 0; i < listUser.size(); ++i)
        if (SceneObject* row = listUser[i].Get()) row->SetActive(i < GAMESTATE::usLB.size());
}

std::string UserLeadboardBossWolrd::Getpicture(const std::string& id, std::optional<int> width, std::optional<int> height,
                                               const std::string& type, bool onlyURL) {
    // Nothing is loaded here; the result is the path as text.
    return SocialPicturePath(id, width, height, type, onlyURL);
}

void UserLeadboardBossWolrd::Start() {
    // A row past the board's end shows nothing.
    if (rank < 1 || static_cast<size_t>(rank) > GAMESTATE::usLB.size()) return;
    // Rank 1 is entry 0. The test above must refuse rank 0, which would pass the size check and
    // then index with -1. The entry is copied, so the row keeps its values if the board is
    // replaced later.
    thisUser = GAMESTATE::usLB[static_cast<size_t>(rank - 1)];
    if (Text* t = name.Get()) t->text = thisUser.name;
    if (Text* t = score.Get()) t->text = std::to_string(thisUser.totalDamage);
}
