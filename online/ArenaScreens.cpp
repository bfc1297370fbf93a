/*
 * Runs the arena's screens: joining, the run in progress, its end, the reward table and the claim.
 * The state of the run is read through PVPArenaControler, which screens construct anew when they
 * need current values; UIArenaHome uses it to pick one of four panels. A click on join travels as
 * a JoinArena event from UIArenaIntro to UIArenaHome, which makes the checks and joins. A claim in
 * UIArenaEnd or ArenaRewardPopup pays the reward, resets the run and then loads a scene.
 */
#include "online/ArenaScreens.h"

#include "core/AnalysticManager.h"
#include "core/DialogConfirm.h"
#include "core/WaitScene.h"
#include "economy/DialogInapp.h"
#include "online/EventManager.h"
#include "online/RoomManager.h"
#include "online/TavPvPLeaderBoard.h"
#include "screens/ScreenText.h"
#include "state/ItemManager.h"

#include "engine/Format.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

using namespace engine;

NR_COMPONENT(UIArenaHome) {
    type.Field("introArena", &UIArenaHome::introArena)
        .Field("progressArena", &UIArenaHome::progressArena)
        .Field("victoryArena", &UIArenaHome::victoryArena)
        .Field("defeatedArena", &UIArenaHome::defeatedArena)
        .Method("OnLeaderboard", &UIArenaHome::OnLeaderboard)
        .Method("OnClickReward", &UIArenaHome::OnClickReward)
        .Method("OnClickClaimAndReset", &UIArenaHome::OnClickClaimAndReset)
        .Method("OnClickLeave", &UIArenaHome::OnClickLeave)
        .Method("ReloadArena", &UIArenaHome::ReloadArena);
}

NR_COMPONENT(UIArenaIntro) { type.Field("joinButton", &UIArenaIntro::joinButton).Method("OnClickJoin", &UIArenaIntro::OnClickJoin); }

NR_COMPONENT(ArenaRunPanel) { type.Field("win", &ArenaRunPanel::win).Field("hearts", &ArenaRunPanel::hearts); }

NR_COMPONENT(UIArenaProgress) {
    type.Base<ArenaRunPanel>()
        .Field("playButton", &UIArenaProgress::playButton)
        .Field("leaveButton", &UIArenaProgress::leaveButton)
        .Method("OnClickPlay", &UIArenaProgress::OnClickPlay);
}

NR_COMPONENT(UIArenaEnd) {
    type.Base<ArenaRunPanel>().Field("claimButton", &UIArenaEnd::claimButton).Method("OnClickClaim", &UIArenaEnd::OnClickClaim);
}

NR_COMPONENT(ArenaRewardItem) {
    type.Field("index", &ArenaRewardItem::index)
        .Field("reward", &ArenaRewardItem::reward)
        .Field("iconGold", &ArenaRewardItem::iconGold)
        .Field("iconSprites", &ArenaRewardItem::iconSprites)
        .Field("claimButton", &ArenaRewardItem::claimButton)
        .Field("rewardLayouGroup", &ArenaRewardItem::rewardLayouGroup)
        .Field("backgroundChange", &ArenaRewardItem::backgroundChange)
        .Field("backgroundSprites", &ArenaRewardItem::backgroundSprites)
        .Field("background", &ArenaRewardItem::background)
        .Field("remainHearts", &ArenaRewardItem::remainHearts);
}

NR_COMPONENT(ArenaRewardPopup) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("listItem", &ArenaRewardPopup::listItem)
        .Field("resetArena", &ArenaRewardPopup::resetArena)
        .Field("scrollViewRectTransform", &ArenaRewardPopup::scrollViewRectTransform);
}

NR_COMPONENT(ArenaRewardManager) {
    type.Field("goldReward", &ArenaRewardManager::goldReward)
        .Field("crystalsReward", &ArenaRewardManager::crystalsReward)
        .Field("showRewardOnStart", &ArenaRewardManager::showRewardOnStart);
}

NR_COMPONENT(ArenaLeaderBoard) {
    type.Field("Content", &ArenaLeaderBoard::Content)
        .Field("listRankItem", &ArenaLeaderBoard::listRankItem)
        .Method("OnClickShare", &ArenaLeaderBoard::OnClickShare);
}

NR_COMPONENT(ArenaTopPlayerItem) { type.Base<BaseRankItem>(); }

namespace {

// The campaign level a player must be past to join.
constexpr int JOIN_LEVEL = 8;
// The time between a claim on the end panel and the loading of ArenaHome.
constexpr float RELOAD_SECONDS = 2;

void Load(const char* scene) {
    if (WaitScene* ws = WaitScene::Instance()) ws->LoadScene(scene);
}

void Say(const std::string& text, std::function<void()> yes = nullptr) {
    if (DialogConfirm* d = DialogConfirm::Instance()) d->Show(text, std::move(yes), nullptr, "");
}

// Heart i shows while i is below the hearts left.
void ShowHearts(const std::vector<Ref<SceneObject>>& hearts, int left) {
    for (size_t i = 0; i < hearts.size(); ++i)
        if (SceneObject* h = hearts[i].Get()) h->SetActive(static_cast<int>(i) < left);
}

// An index outside the list leaves the image with the sprite it has.
void SetSprite(const Ref<Image>& image, const std::vector<std::string>& sprites, int index) {
    Image* i = image.Get();
    if (!i || index < 0 || index >= static_cast<int>(sprites.size())) return;
    i->sprite = sprites[static_cast<size_t>(index)];
}

} // namespace

// ---------------------------------------------------------------------------------- the home

void UIArenaHome::Start() {
    // The panel is picked once, here. A later change of state shows after the scene has been
    // loaded again, which is what ReloadArena and the claims do.
    mPVPArenaControler = PVPArenaControler();
    switch (mPVPArenaControler.GetCurrentState()) {
    case ArenaState::Joinable: ShowIntro(); break;
    case ArenaState::InProgess:
        if (SoundManager* s = SoundManager::Instance()) s->PlayMusic(GAMESTATE::MUSIC_ARENA, true);
        ShowProgress();
        break;
    case ArenaState::WinFinish: ShowVictory(); break;
    case ArenaState::LoseFinish: ShowDefeated(); break;
    }
}

void UIArenaHome::OnEnable() {
    // The listener is registered under this object, which is the key OnDisable uses to remove it,
    // so a disabled home does not answer a join.
    EventManager::AddListener(EventName::JoinArena, [this](const std::any& data) { OnJoinArenaEvent(data); }, this);
}

void UIArenaHome::OnDisable() { EventManager::RemoveListener(EventName::JoinArena, this); }

// Shows the panel that equals the argument and hides the others. An unset panel arrives as null,
// which matches none of them, so all four end up hidden.
void UIArenaHome::ShowOnly(SceneObject* panel) {
    for (const Ref<SceneObject>* p : {&introArena, &progressArena, &victoryArena, &defeatedArena})
        if (SceneObject* o = p->Get()) o->SetActive(o == panel);
}

void UIArenaHome::ShowIntro() { ShowOnly(introArena.Get()); }
void UIArenaHome::ShowProgress() { ShowOnly(progressArena.Get()); }
void UIArenaHome::ShowVictory() { ShowOnly(victoryArena.Get()); }
void UIArenaHome::ShowDefeated() { ShowOnly(defeatedArena.Get()); }

// The checks run before JoinArena, so a player who is turned away is not charged. The level test
// is inclusive: at level 8 the message appears, at 9 the join goes on. After that, one earlier PvP
// match is required.
void UIArenaHome::OnJoinArenaEvent(const std::any&) {
    if (!RoomManager::CheckConnection()) return;
    if (Prefs::GetInt("Level", 0) <= JOIN_LEVEL) {
        Say(Localized("msg_pass_x_lv_campaign_first", JOIN_LEVEL));
        return;
    }
    if (Prefs::GetInt("PvP1Played", 0) == 0) {
        Say(Localized("text_noti_play_pvp1_first"));
        return;
    }
    PlayClickSound();
    // Constructed here because the member still holds the run as it was at Start.
    PVPArenaControler run;
    if (run.GetCurrentState() != ArenaState::Joinable) {
        // A second join while the first one is on its way pays nothing.
        return;
    }
    if (!run.JoinArena()) {
        Say(Localized("msg_not_enough_crystal"), [] { DialogInapp::Show(3, true); });
        return;
    }
    if (AnalysticManager* a = AnalysticManager::Instance()) a->PlayArena();
    // Passes true for a run that has just been joined; UIArenaProgress::OnClickPlay passes false
    // for further matches of the same run.
    ArenaMatch::Seek(true);
}

void UIArenaHome::OnLeaderboard() {
    PlayClickSound();
    Load("ArenaLeaderBoard");
}

// Opens the table for viewing: with the first argument false, Fill makes no row claimable.
void UIArenaHome::OnClickReward() {
    PlayClickSound();
    ArenaRewardPopup::Show(false, true);
}

void UIArenaHome::OnClickClaimAndReset() {
    PlayClickSound();
    ArenaRewardPopup::Show(true, true);
}

// Asks before leaving. On a yes the table opens with claiming enabled, and the false for the
// second argument makes the claim end in Home, where OnClickClaimAndReset ends in ArenaHome.
void UIArenaHome::OnClickLeave() {
    PlayClickSound();
    Say(Localized("msg_arena_leave_with_reward"), [] { ArenaRewardPopup::Show(true, false); });
}

void UIArenaHome::ReloadArena() {
    Load("ArenaHome");
    if (WaitScene* ws = WaitScene::Instance()) ws->HideLoading();
}

// --------------------------------------------------------------------------------- the panels

void UIArenaIntro::Start() {
    if (Button* b = joinButton.Get()) b->onClick.AddListener([this] { OnClickJoin(); }, this);
}

// The intro neither checks nor pays. It raises the event and leaves both to
// UIArenaHome::OnJoinArenaEvent.
void UIArenaIntro::OnClickJoin() { EventManager::TriggerEvent(EventName::JoinArena); }

// Reads the controller held in the member, so the panels built on this class renew it in Start
// before they call this or ShowRemainHeart.
void ArenaRunPanel::ShowTotalWin() {
    if (Text* t = win.Get()) t->SetText(std::to_string(mPVPArenaControler.GetTotalWin()));
}

void ArenaRunPanel::ShowRemainHeart() { ShowHearts(hearts, mPVPArenaControler.GetRemainHeart()); }

void UIArenaProgress::Start() {
    if (Button* b = playButton.Get()) b->onClick.AddListener([this] { OnClickPlay(); }, this);
    // Marks the matches started from this panel as arena matches. ArenaRewardPopup::OnClaimClick
    // sets the mode back to None.
    ItemManager::pvpMode = PvPMode::PVPArena;
    mPVPArenaControler = PVPArenaControler();
    ShowTotalWin();
    ShowRemainHeart();
}

void UIArenaProgress::OnClickPlay() {
    PlayClickSound();
    // Switched off before the search begins, so a second click cannot start another one.
    if (Button* b = playButton.Get()) b->interactable = false;
    TavPvPLeaderBoard::GetOrRandomUserId();
    ArenaMatch::Seek(false);
}

void UIArenaEnd::Start() {
    mPVPArenaControler = PVPArenaControler();
    ShowTotalWin();
    ShowRemainHeart();
}

void UIArenaEnd::OnClickClaim() {
    // The arena reloads after the claim; until it has, the button pays nothing more.
    if (claimed_) return;
    PlayClickSound();
    // Asks a new controller, since the run may have been claimed through the reward popup in the
    // meantime. Joinable means there is no run left to pay for.
    if (PVPArenaControler().GetCurrentState() == ArenaState::Joinable) return;
    claimed_ = true;
    if (Button* b = claimButton.Get()) b->interactable = false;
    // Payment comes before ResetArena, because the reward is worked out from the run that the
    // reset ends.
    PVPArenaControler::PayReward(mPVPArenaControler.GetCurrentReward());
    mPVPArenaControler.ResetArena();
    if (WaitScene* ws = WaitScene::Instance()) ws->ShowLoading();
    StartRoutine(ReloadAfter(RELOAD_SECONDS));
}

Routine UIArenaEnd::ReloadAfter(float seconds) {
    // The loading screen raised by OnClickClaim covers this wait; it is taken down once ArenaHome
    // has been requested.
    co_await Wait(seconds);
    Load("ArenaHome");
    if (WaitScene* ws = WaitScene::Instance()) ws->HideLoading();
}

// -------------------------------------------------------------------------------- the rewards

int ArenaRewardItem::GetBackgroundIndex(int index) {
    // Rows below MAX_TOTAL_WIN share background 0. From there on the index counts up: row
    // MAX_TOTAL_WIN gets 1, the next 2, and anything from the third on 3.
    if (index <= PVPArenaControler::MAX_TOTAL_WIN - 1) return 0;
    return std::min(index - PVPArenaControler::MAX_TOTAL_WIN + 1, 3);
}

// Can be called again on the same row: the old listener is removed before the new one is added,
// and the blinking is started or stopped to fit the new claim state.
void ArenaRewardItem::SetData(int rowIndex, int win, int amount, BonusType type, bool canClaim) {
    if (Text* t = index.Get()) t->SetText(fmt::format("Win: {}", win));
    if (Text* t = reward.Get()) t->SetText(FormatNumber(amount, 0));
    SetSprite(iconGold, iconSprites, type == BonusType::Crystal ? 1 : 0);
    int g = GetBackgroundIndex(rowIndex);
    SetSprite(backgroundChange, backgroundSprites, g);
    // On rows for a full set of wins, the background index doubles as the number of hearts: the
    // first such row shows 1. The other rows show none.
    if (g > 0) ShowHearts(remainHearts, g);
    else ShowHearts(remainHearts, 0);
    if (Button* b = claimButton.Get()) {
        b->interactable = canClaim;
        b->onClick.RemoveListeners(this);
        b->onClick.AddListener([this] { OnClaimClick(); }, this);
    }
    if (canClaim) Blinking();
    else StopBlinking();
    // The layout group is switched off while the texts change, and ResetLayout switches it on
    // again 0.1 seconds later, so the row is arranged with its new contents.
    if (HorizontalLayoutGroup* layout = rewardLayouGroup.Get()) layout->SetEnabled(false);
    CallLater(&ArenaRewardItem::ResetLayout, 0.1f);
}

void ArenaRewardItem::Blinking() {
    Image* b = background.Get();
    if (!b) return;
    // Stops a fade that is already running, so repeated calls do not pile up tweens. It has to
    // come before blinking_ is set, because StopBlinking clears that flag.
    StopBlinking();
    blinking_ = true;
    b->color = Color::White();
    // A loop count of -1 repeats without end, so the fade runs until StopBlinking kills it.
    Tweens::Fade(b, 0, 0.3f).SetLoops(-1, LoopType::Yoyo);
}

void ArenaRewardItem::StopBlinking() {
    blinking_ = false;
    if (Image* b = background.Get()) {
        // The tween is killed before the colour is restored, or it would go on overwriting the
        // alpha. The reset to white is needed because the fade can stop at any transparency.
        Tweens::Kill(b);
        b->color = Color::White();
    }
}

void ArenaRewardItem::ResetLayout() {
    if (HorizontalLayoutGroup* layout = rewardLayouGroup.Get()) layout->SetEnabled(true);
}

// Pays nothing itself. The payment is made by ArenaRewardPopup::OnClaimClick, a second listener
// that Fill puts on the same button.
void ArenaRewardItem::OnClaimClick() {
    if (Button* b = claimButton.Get()) b->interactable = false;
}

// resetArena and the rows are set before the popup opens, so a claim finds the right target scene
// and the rows show the current run.
void ArenaRewardPopup::Show(bool enableClaim, bool resetArenaAfter) {
    ArenaRewardPopup* popup = Instance();
    if (!popup) return;
    popup->resetArena = resetArenaAfter;
    popup->Fill(enableClaim);
    popup->BasePopup::Show(nullptr, true, nullptr);
}

// Builds the table from a newly constructed controller and clears claimed_, so a popup that is
// opened again can take a claim for a later run.
void ArenaRewardPopup::Fill(bool enableClaim) {
    claimed_ = false;
    mPVPArenaControler = PVPArenaControler();
    const int w = mPVPArenaControler.GetTotalWin();
    const int h = mPVPArenaControler.GetRemainHeart();
    const int full = PVPArenaControler::MAX_TOTAL_WIN;
    bool lowRowClaimable = false;
    for (int k = 0; k < ROWS; ++k) {
        // Rows below full stand for k wins and one heart. Those from full on all stand for the
        // full number of wins and differ by hearts: k = full means 1 heart, k = full + 2 means 3.
        const int rowHearts = k < full ? 1 : k - full + 1;
        const int wins = std::min(k, full);
        ArenaReward r = mPVPArenaControler.GetReward(k, rowHearts);
        // At most one row matches the run. Below a full set of wins the hearts do not count; at
        // full wins they decide the row.
        bool claimable = enableClaim && (k < full ? w == k : w == full && h == rowHearts);
        if (claimable && k <= 5) lowRowClaimable = true;
        // The rows go in from the bottom up: k = 0 lands in the last slot and k = ROWS - 1 in slot
        // 0.
        size_t slot = static_cast<size_t>(ROWS - 1 - k);
        ArenaRewardItem* item = slot < listItem.size() ? listItem[slot].Get() : nullptr;
        if (!item) continue;
        item->SetData(k, wins, r.quality, r.bonusType, claimable);
        if (Button* b = item->claimButton.Get()) {
            // The popup's listener is registered under the popup, apart from the one SetData
            // registers under the item, so each is replaced on a refill without removing the
            // other.
            b->onClick.RemoveListeners(this);
            b->onClick.AddListener([this] { OnClaimClick(); }, this);
        }
    }
    // Rows 0 to 5 sit at the lower end of the list, so the content is scrolled there when one of
    // them can be claimed. The horizontal position is kept.
    if (RectTransform* content = scrollViewRectTransform.Get(); content && lowRowClaimable)
        content->anchoredPosition = {content->anchoredPosition.x, LOW_ROWS_SCROLL};
}

// claimed_ is set at once, so further clicks while the popup closes pay nothing. The state is then
// read anew, because the end panel can claim the same run.
void ArenaRewardPopup::OnClaimClick() {
    if (claimed_) return;
    claimed_ = true;
    PlayClickSound();
    ItemManager::pvpMode = PvPMode::None;
    if (PVPArenaControler().GetCurrentState() == ArenaState::Joinable) {
        // The run was claimed elsewhere meanwhile: nothing is owed.
        Hide();
        return;
    }
    // The reward comes from the controller that Fill built the rows from, and it is paid before
    // the reset ends the run.
    PVPArenaControler::PayReward(mPVPArenaControler.GetCurrentReward());
    mPVPArenaControler.ResetArena();
    // The pointer refers to a string literal, so it is still valid when Hide runs the callback
    // later.
    const char* next = resetArena ? "ArenaHome" : "Home";
    Hide([next] { Load(next); });
}

void ArenaRewardManager::Start() {
    mPVPArenaControler = PVPArenaControler();
    if (showRewardOnStart) ShowReward();
}

// Shows the current reward in either the crystal text or the gold text. The parent object is
// switched and not the text alone, so whatever else sits under that parent appears or disappears
// with it. Hiding comes first, so if both texts had the same parent it would end up shown.
void ArenaRewardManager::ShowReward() {
    ArenaReward r = mPVPArenaControler.GetCurrentReward();
    bool crystals = r.bonusType == BonusType::Crystal;
    Text* shown = (crystals ? crystalsReward : goldReward).Get();
    Text* hidden = (crystals ? goldReward : crystalsReward).Get();
    if (hidden && hidden->transform()->parent()) hidden->transform()->parent()->object()->SetActive(false);
    if (shown) {
        if (shown->transform()->parent()) shown->transform()->parent()->object()->SetActive(true);
        shown->SetText(fmt::format("X{}", FormatNumber(r.quality, 0)));
    }
}
