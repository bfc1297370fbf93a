/*
 * Fills the result dialog each time it is enabled, from values other classes have already settled:
 * the room's config, the local player's waves, the end points and the stored rank points. It only
 * displays them and pays nothing out. Two routines then reveal the award icon and release the back
 * key.
 */
#include "online/MultiDialogWinLose.h"

#include "battle/PvPGameManager.h"
#include "core/Share.h"
#include "core/WaitScene.h"
#include "online/MultiChoseLevel.h"
#include "online/PVPArenaControler.h"
#include "online/PVPPointCalculator.h"
#include "online/RoomManager.h"
#include "screens/frontend/EventBackButton.h"
#include "screens/ingame/UIGameplay.h"

#include "engine/Format.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

using namespace engine;

NR_COMPONENT(MultiDialogWinLose) {
    type.Field("normalGroup", &MultiDialogWinLose::normalGroup)
        .Field("totalPoint", &MultiDialogWinLose::totalPoint)
        .Field("wave", &MultiDialogWinLose::wave)
        .Field("gold", &MultiDialogWinLose::gold)
        .Field("award", &MultiDialogWinLose::award)
        .Field("bonusPoint", &MultiDialogWinLose::bonusPoint)
        .Field("crystal", &MultiDialogWinLose::crystal)
        .Field("awardIcon", &MultiDialogWinLose::awardIcon)
        .Field("isWin", &MultiDialogWinLose::isWin)
        .Method("ShareWin", &MultiDialogWinLose::ShareWin)
        .Method("ClickHome", &MultiDialogWinLose::ClickHome);
}

namespace {
// The game's page, shared with a won match.
constexpr const char* SHARE_LINK = "https://nebularaider.example/play";
}

// The sign comes from isWin alone, so the losing points are expected as a positive amount.
void MultiDialogWinLose::ShowBonus() {
    if (Text* t = bonusPoint.Get())
        t->SetText(isWin ? "+" + FormatNumber(RoomManager::winPointEnd, 0) : "-" + FormatNumber(RoomManager::losePointEnd, 0));
}

void MultiDialogWinLose::ShowTotal() {
    if (Text* t = totalPoint.Get()) t->SetText(std::to_string(Prefs::GetInt(PVPPointCalculator::PREF_RANK_POINT, 0)));
}

void MultiDialogWinLose::ShowMatch() {
    const PvPGameConfig& room = PvPGameManager::roomConfig;
    if (Text* t = wave.Get()) t->SetText(std::to_string(PvPGameManager::playerData.wave));
    // A winner sees the whole pot and a loser the single stake: with a bet of 100 and two players,
    // "+200" or "-100". The floor of 2 covers a config whose player count is unset.
    int stake = isWin ? room.bet * std::max(2, room.maxPlayer) : room.bet;
    if (Text* t = gold.Get()) t->SetText((isWin ? "+" : "-") + FormatNumber(stake, 0));
    if (Image* icon = awardIcon.Get()) {
        icon->sprite = room.betType == BetType::Crystal ? "icon_crystal" : "icon_gold";
        // Hidden at each opening, so that ShowCrystal can reveal it afresh.
        icon->object()->SetActive(false);
    }
}

Routine MultiDialogWinLose::ShowCrystal() {
    co_await Wait(1);
    if (Image* icon = awardIcon.Get()) icon->object()->SetActive(true);
}

Routine MultiDialogWinLose::ShowUI() {
    co_await Wait(1);
    // Set only after the wait, so the back key cannot close the match's end as the dialog appears.
    EventBackButton::endGameSuccess = true;
}

void MultiDialogWinLose::ShareWin() {
    if (Share* share = Share::Instance()) share->ShareScreenshotWithText(SHARE_LINK);
}

void MultiDialogWinLose::ClickHome() {
    // The full-skill mode ends before the scene changes, so the next screen finds the equipped
    // skins restored.
    ClickLeaveRoom::EndFullSkill();
    if (WaitScene* ws = WaitScene::Instance()) ws->LoadScene(ArenaMatch::BackScene());
}

void MultiDialogWinLose::OnEnable() {
    // The dialog's steps in the order it appears.
    ShowMatch();
    ShowBonus();
    ShowTotal();
    // Both routines start together and wait side by side, so the icon and the back key come after
    // one wait, not two.
    StartRoutine(ShowCrystal());
    StartRoutine(ShowUI());
}

// The dark backdrop belongs to the gameplay UI, not to this dialog, so it has to be switched off
// separately.
void MultiDialogWinLose::OnDisable() {
    if (UIGameplay* ui = UIGameplay::instance())
        if (SceneObject* dark = ui->bgDark.Get()) dark->SetActive(false);
}
