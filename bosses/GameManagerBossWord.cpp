/*
 * Runs the world boss lobby: the boss's health, the turns in hand and the timer that earns more,
 * the ways into the battle scene, and the damage milestones with their rewards. ShowEvent copies
 * the event from GAMESTATE and paints the whole screen, then Update advances the timer frame by
 * frame. Turns and the due time are stored through WorldBossTurns, so handlers read the turn count
 * afresh instead of keeping a copy. GAMESTATE::isMaxTurnInBossWorld is the timer's off switch, set
 * at the cap and when the boss is dead. A small separate component shows a drifting player count.
 */
#include "bosses/GameManagerBossWord.h"

#include "bosses/modes/BossWorldResults.h"
#include "bosses/modes/WorldBossService.h"
#include "bosses/modes/WorldBossTurns.h"
#include "core/AnalysticManager.h"
#include "core/DialogConfirm.h"
#include "core/LocalizationManager.h"
#include "core/SoundManager.h"
#include "core/WaitScene.h"
#include "economy/DailyQuestManager.h"
#include "economy/DialogInapp.h"
#include "state/GAMESTATE.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Format.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdio>
#include <fmt/format.h>

using namespace engine;
namespace T = WorldBossTurns;

NR_COMPONENT(GameManagerBossWord) {
    type.Field("listAvatarReward", &GameManagerBossWord::listAvatarReward)
        .Field("listTargetAward", &GameManagerBossWord::listTargetAward)
        .Field("openImage", &GameManagerBossWord::openImage)
        .Field("closeImage", &GameManagerBossWord::closeImage)
        .Field("listReward", &GameManagerBossWord::listReward)
        .Field("effectBoss", &GameManagerBossWord::effectBoss)
        .Field("txtNameBoss", &GameManagerBossWord::txtNameBoss)
        .Field("boss1", &GameManagerBossWord::boss1)
        .Field("boss2", &GameManagerBossWord::boss2)
        .Field("txtHpBoss", &GameManagerBossWord::txtHpBoss)
        .Field("frameHpBoss", &GameManagerBossWord::frameHpBoss)
        .Field("txtUserActive", &GameManagerBossWord::txtUserActive)
        .Field("txtTotalScore", &GameManagerBossWord::txtTotalScore)
        .Field("txtTotalScore1", &GameManagerBossWord::txtTotalScore1)
        .Field("txtDefeat", &GameManagerBossWord::txtDefeat)
        .Field("comingSoon", &GameManagerBossWord::comingSoon)
        .Field("claim", &GameManagerBossWord::claim)
        .Field("reward", &GameManagerBossWord::reward)
        .Field("txtValueAward", &GameManagerBossWord::txtValueAward)
        .Field("txtCurentTarget", &GameManagerBossWord::txtCurentTarget)
        .Field("txtNextTarget", &GameManagerBossWord::txtNextTarget)
        .Field("frameReward", &GameManagerBossWord::frameReward)
        .Field("play", &GameManagerBossWord::play)
        .Field("playNow", &GameManagerBossWord::playNow)
        .Field("txtPricePlayNow", &GameManagerBossWord::txtPricePlayNow)
        .Field("btnFreeTurn", &GameManagerBossWord::btnFreeTurn)
        .Field("countTime", &GameManagerBossWord::countTime)
        .Field("Time", &GameManagerBossWord::Time)
        .Field("totalTurn", &GameManagerBossWord::totalTurn)
        .Method("PlayBossWorld", &GameManagerBossWord::PlayBossWorld)
        .Method("PlayNow", &GameManagerBossWord::PlayNow)
        .Method("FreeTurnByVideo", &GameManagerBossWord::FreeTurnByVideo)
        .Method("ClaimReward", &GameManagerBossWord::ClaimReward)
        .Method("OpenListReward", &GameManagerBossWord::OpenListReward)
        .Method("CloseListReward", &GameManagerBossWord::CloseListReward)
        .Method("ShowLeadBoard", &GameManagerBossWord::ShowLeadBoard);
}

// Nothing to describe: the type has no fields or methods for scene data to use.
NR_COMPONENT(BossWorldHomeController) {}

NR_COMPONENT(UserActiveBossWorld) {
    type.Field("txtUserActive", &UserActiveBossWorld::txtUserActive).Field("totalUserActive", &UserActiveBossWorld::totalUserActive);
}

namespace {

// The helpers below accept unset references and then do nothing, so a scene may leave out any of
// these widgets.
void SetShown(const Ref<SceneObject>& go, bool shown) {
    if (SceneObject* g = go.Get()) g->SetActive(shown);
}
// Switches the component's whole object, not just the component, so children such as a button's
// label go with it.
template <typename C> void SetShown(const Ref<C>& c, bool shown) {
    if (C* component = c.Get()) component->object()->SetActive(shown);
}
void SetText(const Ref<Text>& label, const std::string& value) {
    if (Text* t = label.Get()) t->text = value;
}
void SetFill(const Ref<Image>& image, float fill) {
    if (Image* i = image.Get()) i->SetFillAmount(fill);
}
void LoadScene(const char* scene) {
    if (WaitScene* ws = WaitScene::Instance()) ws->LoadScene(scene);
}
void ReportWorldBoss() {
    if (AnalysticManager* a = AnalysticManager::Existing()) a->PlayMode(ModePlay::BossWorld);
}

} // namespace

// --------------------------------------------------------------------------------------- open

void GameManagerBossWord::OnCreate() {
    dataBossWorld = GAMESTATE::bossWorld;
    // Set before the refresh below, because ShowEvent and CheckCountTime compare the stored turns
    // with this cap.
    freeTurnBoss = T::Cap(ItemManager::vip);
    instance_ = this;
    ItemManager::isHome = false;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(GAMESTATE::MUSIC_MENU1, true);
    // The event may have changed since the last visit; an answer that comes later shows it again.
    Ref<GameManagerBossWord> self = this;
    // The callback holds a reference instead of this, since the answer may come after the player
    // has left; Get() then gives null and the answer is dropped.
    WorldBossService::Refresh([self] {
        if (GameManagerBossWord* lobby = self.Get()) lobby->ShowEvent();
    });
}

void GameManagerBossWord::OnDestroy() {
    // Clears the shared instance only if it is still this one, so a lobby that has already taken
    // its place stays registered.
    if (instance_.Get() == this) instance_ = nullptr;
}

void GameManagerBossWord::ShowEvent() {
    // HandeleUserActive schedules itself again on each run. Without this cancel, a second
    // ShowEvent would start another chain beside the first, and a dead boss's exact player count
    // would be overwritten by the moving one.
    CancelCalls(&GameManagerBossWord::HandeleUserActive);
    dataBossWorld = GAMESTATE::bossWorld;
    const bool second = dataBossWorld.bossType != 0;
    SetShown(boss1, !second);
    SetShown(boss2, second);
    SetText(txtNameBoss, second ? "CAPTAIN CHICKEN" : "ERON DESTROYER");
    intervalTime = T::ReadTimestamp(T::DUE, T::Now());
    // A boss that is dead and an event that is not running are shown the same way. Raising the
    // flag makes Update return at once, so no turns are earned and the hidden timer is left alone.
    if (dataBossWorld.dead || !GAMESTATE::isBossWorld) {
        GAMESTATE::isMaxTurnInBossWorld = true;
        HandleBossDie();
        SetText(txtHpBoss, "0/" + std::to_string(dataBossWorld.startHp));
        return;
    }
    // Live: the timer runs exactly while the turns in hand are below the cap.
    GAMESTATE::isMaxTurnInBossWorld = T::Stored(ItemManager::vip) >= freeTurnBoss;
    SetTotals();
    HandeleUserActive();
    HandleFrameHpBoss();
    CheckReward();
    CheckCountTime();
    SetShown(comingSoon, false);
    SetShown(txtDefeat, false);
}

// Death is tested first, so turns still in hand never make a finished event playable.
BossWorldStatus GameManagerBossWord::Status() const {
    if (dataBossWorld.dead || !GAMESTATE::isBossWorld) return BossWorldStatus::BossDie;
    return T::Stored(ItemManager::vip) > 0 ? BossWorldStatus::ReadyPlay : BossWorldStatus::OutOfTurn;
}

void GameManagerBossWord::SetTotals() {
    std::string total = FormatNumber(ItemManager::totalDameBossWorld, 0);
    SetText(txtTotalScore, total);
    SetText(txtTotalScore1, total);
}

void GameManagerBossWord::HandleBossDie() {
    SetFill(frameHpBoss, 0);
    SetShown(comingSoon, true);
    SetShown(txtDefeat, true);
    SetShown(play, false);
    SetShown(playNow, false);
    SetShown(btnFreeTurn, false);
    SetShown(countTime, false);
    // Still needed after the boss's death: a milestone already reached keeps its claim button.
    CheckReward();
    SetText(txtUserActive, std::to_string(dataBossWorld.userCount));
    SetTotals();
}

void GameManagerBossWord::HandleFrameHpBoss() {
    SetText(txtHpBoss, FormatNumber(dataBossWorld.currHp, 0) + "/" + FormatNumber(dataBossWorld.startHp, 0));
    // Divides as doubles and narrows only the ratio, which keeps large health values accurate.
    // With 750 of 1,000 left the bar is at 0.75; a start health of zero gives an empty bar instead
    // of a division by zero.
    SetFill(frameHpBoss, dataBossWorld.startHp > 0 ? static_cast<float>(static_cast<double>(dataBossWorld.currHp) / static_cast<double>(dataBossWorld.startHp)) : 0);
}

void GameManagerBossWord::HandeleUserActive() {
    // The count shown is the real one, raised to at least 1,000, moved by up to about 2% either
    // way. For 5,000 players the spread is 100, so the label stays around 4,900 to 5,100. Each run
    // starts again from the base, so the changes do not add up.
    int base = std::max(dataBossWorld.userCount, 1000);
    int spread = base / 50;
    SetText(txtUserActive, FormatNumber(base + Random::Range(-spread, spread), 0));
    CallLater(&GameManagerBossWord::HandeleUserActive, 1);
}

// -------------------------------------------------------------------------------------- turns

int GameManagerBossWord::WaitMinutes() const {
    // A positive wait in GAMESTATE overrides the one that follows from the VIP level.
    return GAMESTATE::timeWaitForOneTurn > 0 ? GAMESTATE::timeWaitForOneTurn : T::WaitMinutes(ItemManager::vip);
}

// While the due time is ahead this only refreshes the countdown and the price. Once it has passed,
// the first visit settles the owed turns in one go through CheckOneTime, and later frames add them
// one by one.
void GameManagerBossWord::Update() {
    if (GAMESTATE::isMaxTurnInBossWorld) return;
    timeRemaning = intervalTime - T::Now();
    if (timeRemaning.Ticks() > 0) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d", timeRemaning.Minutes(), timeRemaning.Seconds());
        SetText(Time, text);
        // Uses the same formula as PlayNowPrice, so the label agrees with what PlayNow charges.
        SetText(txtPricePlayNow, FormatNumber(timeRemaning.Minutes() * PLAY_NOW_GOLD_PER_MINUTE, 0));
        return;
    }
    if (GAMESTATE::isFirstTimeStart) {
        CheckOneTime();
        return;
    }
    // One owed turn a frame, until the due time is ahead or the cap is reached.
    const int turns = T::Stored(ItemManager::vip);
    // Moves the due time on from its old value, not from now, so a part of a wait already served
    // is kept. With a cap of 5, 3 turns held and three waits overdue, two frames store 4 and 5,
    // and the third finds the cap and stops the timer.
    if (turns < freeTurnBoss) {
        intervalTime = intervalTime.AddMinutes(WaitMinutes());
        T::WriteTimestamp(T::DUE, intervalTime);
        T::Store(turns + 1);
    } else {
        GAMESTATE::isMaxTurnInBossWorld = true;
    }
    CheckCountTime();
}

void GameManagerBossWord::CheckOneTime() {
    const int wait = WaitMinutes();
    // timeRemaning is zero or negative here, so the turn that fell due counts along with each full
    // wait after it. With a wait of 10 and 25 minutes overdue, (10 + 25) / 10 earns 3 turns, and
    // the due time moves 30 minutes on, to 5 minutes from now.
    const int earned = (wait - timeRemaning.Minutes()) / wait;
    if (earned > 0) {
        const int turns = T::Stored(ItemManager::vip) + earned;
        if (turns < freeTurnBoss) {
            T::Store(turns);
            intervalTime = intervalTime.AddMinutes(static_cast<double>(wait) * earned);
            T::WriteTimestamp(T::DUE, intervalTime);
        } else {
            // At the cap the surplus is dropped: exactly the cap is stored and the timer stops.
            GAMESTATE::isMaxTurnInBossWorld = true;
            T::Store(freeTurnBoss);
        }
        CheckCountTime();
    }
    // Catching up is done once; if the due time is still behind, Update grants the rest a frame at
    // a time.
    GAMESTATE::isFirstTimeStart = false;
}

// Brings the buttons into line with the stored turns, so it must run after they change. Play and
// play-now are never shown together, and the free turn is offered only with no turns left and
// while FREE_TURN is still unset.
void GameManagerBossWord::CheckCountTime() {
    const int turns = T::Stored(ItemManager::vip);
    SetShown(countTime, turns < freeTurnBoss);
    const bool outOfTurns = turns <= 0;
    SetShown(play, !outOfTurns);
    SetShown(playNow, outOfTurns);
    SetShown(btnFreeTurn, outOfTurns && Prefs::GetInt(T::FREE_TURN, 0) == 0);
    SetText(totalTurn, std::to_string(turns));
}

int GameManagerBossWord::PlayNowPrice() const {
    // Priced by the time really left, not by a timer that may have stood still.
    TimeSpan left = intervalTime - T::Now();
    // Only whole minutes are charged: 4:30 left costs four minutes' gold, and less than a minute,
    // or an overdue timer, costs nothing.
    return left.Ticks() > 0 ? left.Minutes() * PLAY_NOW_GOLD_PER_MINUTE : 0;
}

// The common last step of PlayBossWorld and PlayNow. It takes no payment itself, so the caller
// must have spent the turn or the gold first.
void GameManagerBossWord::StartTurn() {
    Prefs::SetInt(T::STARTED, Prefs::GetInt(T::STARTED, 0) + 1);
    PlayClickSound();
    LoadScene("BossWorldPlay");
}

void GameManagerBossWord::PlayBossWorld() {
    ReportWorldBoss();
    PlayClickSound();
    GAMESTATE::isFirstTimeStart = false;
    const int turns = T::Stored(ItemManager::vip);
    // Checked again on the tap, because the button may have been drawn before the turns or the
    // event changed.
    if (turns <= 0 || Status() == BossWorldStatus::BossDie) return;
    T::Store(turns - 1);
    StartTurn();
}

void GameManagerBossWord::PlayNow() {
    ReportWorldBoss();
    PlayClickSound();
    GAMESTATE::isFirstTimeStart = false;
    if (Status() == BossWorldStatus::BossDie) return;
    const int price = PlayNowPrice();
    if (GoldInapp::gold < price) {
        if (DialogConfirm* dialog = DialogConfirm::Instance())
            dialog->Show(Localized("msg_not_enough_gold"), [] { DialogInapp::Show(0, true); }, nullptr, "");
        return;
    }
    if (price > 0) GoldInapp::UpdateGold(-price, SpendGold::BossWorld);
    // The player has bought the turn the timer was counting towards, so a full new wait starts
    // now. The stored turn count stays as it is, since the bought turn is played at once.
    T::WriteTimestamp(T::DUE, T::Now().AddMinutes(WaitMinutes()));
    DailyQuestManager::UpdateData(1, TypeDailyQuest::BOSS, 12);
    StartTurn();
}

void GameManagerBossWord::FreeTurnByVideo() {
    // One extra turn per install, taken with no turn in hand; a second tap while it starts is ignored.
    if (freeTurnPending_ || Prefs::GetInt(T::FREE_TURN, 0) != 0 || Status() != BossWorldStatus::OutOfTurn) return;
    // Covers the short wait in DoneVideo, during which FREE_TURN is not yet saved and a second tap
    // would pass the test above.
    freeTurnPending_ = true;
    StartRoutine(DoneVideo());
}

Routine GameManagerBossWord::DoneVideo() {
    co_await Wait(0.01f);
    // Saved before the scene loads, so the offer is already used up when the lobby opens again.
    Prefs::SetInt(T::FREE_TURN, 1);
    SetShown(btnFreeTurn, false);
    PlayClickSound();
    LoadScene("BossWorldPlay");
}

// --------------------------------------------------------------------------------- milestones

void GameManagerBossWord::CheckReward() {
    const int a = T::NextMilestone();
    // Milestones count from 1, so a number past the last means that all of them are claimed.
    if (a > T::MILESTONES) {
        SetText(txtCurentTarget, "Max");
        SetText(txtNextTarget, "Max");
        SetShown(reward, false);
        SetShown(claim, false);
        return;
    }
    // Keeps next - 1 from going below 0, the starting point of the first milestone.
    const int next = std::max(a, 1);
    SetText(txtCurentTarget, FormatNumber(T::Target(next - 1), 0));
    SetText(txtNextTarget, FormatNumber(T::Target(next), 0));
    SetText(txtValueAward, fmt::format("+{}", FormatNumber(T::RewardOf(next).amount, 0)));
    // Milestone 1 uses picture 0. If the list is too short, the previous picture stays instead of
    // reading past the end.
    if (Image* picture = reward.Get(); picture && static_cast<size_t>(next - 1) < listAvatarReward.size()) {
        picture->sprite = listAvatarReward[static_cast<size_t>(next - 1)];
        picture->SetNativeSize();
    }
    const float total = ItemManager::totalDameBossWorld;
    if (total >= T::Target(next)) {
        SetFill(frameReward, 1);
        SetShown(claim, true);
    } else {
        // The bar covers only the stretch between the last target and the next. With targets of
        // 1,000 and 3,000, a total of 1,500 fills (1,500 - 1,000) / 2,000, or a quarter.
        SetFill(frameReward, (total - T::Target(next - 1)) / (T::Target(next) - T::Target(next - 1)));
        SetShown(claim, false);
    }
}

void GameManagerBossWord::ClaimReward() {
    PlayClickSound();
    const int a = T::NextMilestone();
    if (a > T::MILESTONES) {
        CheckReward();
        return;
    }
    // Moves on before paying out, so a repeated tap reads the next number and cannot collect this
    // milestone twice.
    Prefs::SetInt(T::NEXT_MILESTONE, a + 1);
    T::Milestone m = T::RewardOf(a);
    switch (m.kind) {
    case T::RewardKind::Gold: GoldInapp::UpdateGold(m.amount, CollectGold::BossWorld); break;
    case T::RewardKind::Crystal: GoldInapp::UpdateCrystal(m.amount, CollectCrystal::BossWorld); break;
    case T::RewardKind::NormalChest:
        if (ItemManager* store = ItemManager::Instance()) store->AddNormalChest(m.amount);
        break;
    case T::RewardKind::EpicChest:
        if (ItemManager* store = ItemManager::Instance()) store->AddEpicChest(m.amount);
        break;
    }
    // Shows the next milestone straight away; if the total has passed that one too, the claim
    // button stays and the player can go on claiming.
    CheckReward();
}

void GameManagerBossWord::OpenListReward() {
    PlayClickSound();
    SetShown(effectBoss, false);
    const int a = T::NextMilestone();
    // Marks the next milestone to claim as open and the others as closed. The list counts from 0,
    // so milestone 3 is entry 2.
    for (size_t i = 0; i < listTargetAward.size(); ++i)
        if (Image* image = listTargetAward[i].Get()) image->sprite = static_cast<int>(i) == a - 1 ? openImage : closeImage;
    SetShown(listReward, true);
}

void GameManagerBossWord::CloseListReward() {
    PlayClickSound();
    // Undoes OpenListReward, which hides the boss effect for as long as the list is up.
    SetShown(effectBoss, true);
    SetShown(listReward, false);
}

void GameManagerBossWord::ShowLeadBoard() {
    PlayClickSound();
    if (showLeaderBoard) UiLeadeboardEndLess::Show();
}

// -------------------------------------------------------------------------------- player count

void UserActiveBossWorld::Start() {
    totalUserActive = static_cast<float>(std::max(GAMESTATE::bossWorld.userCount, 1000));
    // Called once directly, so that the label is filled at the start and not a second later.
    Drift();
    CallRepeating(&UserActiveBossWorld::Drift, 1, 1);
}

void UserActiveBossWorld::Drift() {
    // Each step changes the current value by up to 0.5%, so unlike the lobby's own count this one
    // wanders: 1,000 becomes 995 to 1,005, and the next step starts from there. The total stays a
    // float so that small changes are not lost; only the label drops the fraction.
    totalUserActive += totalUserActive * Random::Range(-0.005f, 0.005f);
    if (Text* t = txtUserActive.Get()) t->text = Localized("txt_user", static_cast<int>(totalUserActive));
}
