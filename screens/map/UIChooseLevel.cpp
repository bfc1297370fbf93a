/*
 * Runs the level map screen and its world-object counterpart, each switching between a campaign,
 * an endless and a boss group. On the screen form, OnCreate counts the nodes, then Start scrolls
 * the map, clears the special-mission state, wires the buttons and lets flags set elsewhere choose
 * the opening tab. Scroll events switch nodes on and off by screen position, while Update keeps
 * the weekly-quest label counting. Accepting a restore in the saved-game popup ends in quitting
 * the application. The stored campaign level gates the quest box, the tournament and, in the
 * world-object form, the boss tab and endless start.
 */
#include "screens/map/UIChooseLevel.h"

#include "battle/GameManager.h"
#include "core/AsynDateTime.h"
#include "core/DialogConfirm.h"
#include "core/TimeFromToGoogle.h"
#include "core/WaitScene.h"
#include "economy/AchivermentManager.h"
#include "economy/DailyQuestManager.h"
#include "economy/DialogItemManager.h"
#include "hangar/SwipPrefShip.h"
#include "hangar/loadout/UICustomItem.h"
#include "hangar/ships/ImageChange.h"
#include "online/FBManager.h"
#include "online/RoomManager.h"
#include "online/TournamentHandler.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenText.h"
#include "screens/frontend/ButtonController.h"
#include "screens/frontend/EventClickButton.h"
#include "screens/map/CampaignStars.h"
#include "screens/map/LevelItem.h"
#include "state/GAMESTATE.h"
#include "state/ItemManager.h"
#include "state/SavedGameManager.h"
#include "state/SavedGamePopup.h"
#include "state/SyncDataUtil.h"

#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <fmt/format.h>

using namespace engine;

// The strings are the names the registry knows the members by, so whatever looks a member up by
// name depends on them. maxLevel and the quest times are left out because they are worked out at
// run time.
NR_COMPONENT(UIChooseLevel) {
    type.Field("sprSelect", &UIChooseLevel::sprSelect)
        .Field("sprUnselect", &UIChooseLevel::sprUnselect)
        .Field("btnCampaign", &UIChooseLevel::btnCampaign)
        .Field("btnEndless", &UIChooseLevel::btnEndless)
        .Field("btnBoss", &UIChooseLevel::btnBoss)
        .Field("groupCampaign", &UIChooseLevel::groupCampaign)
        .Field("groupEndless", &UIChooseLevel::groupEndless)
        .Field("groupBoss", &UIChooseLevel::groupBoss)
        .Field("btnPlayEndless", &UIChooseLevel::btnPlayEndless)
        .Field("listNameBoss", &UIChooseLevel::listNameBoss)
        .Field("listLevel", &UIChooseLevel::listLevel)
        .Field("listLevelSpecial", &UIChooseLevel::listLevelSpecial)
        .Field("scrollRect", &UIChooseLevel::scrollRect)
        .Field("level", &UIChooseLevel::level)
        .Field("questObject", &UIChooseLevel::questObject)
        .Field("questDisable", &UIChooseLevel::questDisable)
        .Field("txtTimeQuest", &UIChooseLevel::txtTimeQuest)
        .Field("rewardQuest", &UIChooseLevel::rewardQuest)
        .Field("btnClaimQuest", &UIChooseLevel::btnClaimQuest)
        .Method("UpdateTime", &UIChooseLevel::UpdateTime)
        .Method("ClickCampaign", &UIChooseLevel::ClickCampaign)
        .Method("ClickEndless", &UIChooseLevel::ClickEndless)
        .Method("ClickBoss", &UIChooseLevel::ClickBoss)
        .Method("ClickPlayEndless", &UIChooseLevel::ClickPlayEndless)
        .Method("ClickTournament", &UIChooseLevel::ClickTournament)
        .Method("ClickHelpEndless", &UIChooseLevel::ClickHelpEndless)
        .Method("ClickLogin", &UIChooseLevel::ClickLogin)
        .Method("ClaimWeekyQuest", &UIChooseLevel::ClaimWeekyQuest);
}

// "ActiveClick" is bound to StartActiveClick, because ActiveClick itself only returns a Routine
// that StartRoutine still has to run.
NR_COMPONENT(ChoselevelManager) {
    type.Field("groupCampaign", &ChoselevelManager::groupCampaign)
        .Field("groupEndless", &ChoselevelManager::groupEndless)
        .Field("groupBoss", &ChoselevelManager::groupBoss)
        .Field("btnCampaign", &ChoselevelManager::btnCampaign)
        .Field("btnEndless", &ChoselevelManager::btnEndless)
        .Field("btnBoss", &ChoselevelManager::btnBoss)
        .Field("startEndless", &ChoselevelManager::startEndless)
        .Method("HandleEventManagerOnClickCampaign", &ChoselevelManager::HandleEventManagerOnClickCampaign)
        .Method("HandleEventManagerOnClickEndless", &ChoselevelManager::HandleEventManagerOnClickEndless)
        .Method("HandleEventManagerOnClickBoss", &ChoselevelManager::HandleEventManagerOnClickBoss)
        .Method("HandleEventManagerOnClickOffline", &ChoselevelManager::HandleEventManagerOnClickOffline)
        .Method("ActiveClick", &ChoselevelManager::StartActiveClick);
}

namespace {

constexpr float PIXELS_PER_MAP_UNIT = 100;

void OkDialog(const std::string& text) { DialogConfirm::Instance()->Show(text, nullptr, nullptr, ""); }
void Load(const char* scene) { WaitScene::Instance()->LoadScene(scene); }

} // namespace

// ---------------------------------------------------------------- creation and start

void UIChooseLevel::OnCreate() {
    instance_ = this;
    // ScrollToLevel and the scroll listener both use maxLevel as their bound on listLevel, so it
    // is counted here, before Start.
    maxLevel = static_cast<int>(listLevel.size());
    if (ScrollRect* scroll = scrollRect.Get())
        scroll->onValueChanged.AddListener([this](Vec2 v) { ListenerMethod(v); }, this);
}

void UIChooseLevel::OnDestroy() {
    // Another map may have registered itself before this one is destroyed; clearing without the
    // check would drop that newer instance.
    if (instance_.Get() == this) instance_ = nullptr;
    if (ScrollRect* scroll = scrollRect.Get()) scroll->onValueChanged.RemoveListeners(this);
}

void UIChooseLevel::OnEnable() {
    // The tournament service's events; nothing on this screen acts on them.
    TournamentHandler::OnTournamentStateChange.Add([](EventState, const UITourInfo*) {}, this);
    TournamentHandler::onRewardTimeTickEvent.Add([](std::string) {}, this);
    TournamentHandler::onEndTimeTickEvent.Add([](std::string) {}, this);
    TournamentHandler::onStartTimeTickEvent.Add([](std::string) {}, this);
}

// Mirrors OnEnable event by event. Without it, every time the screen is enabled again would add a
// further set of listeners.
void UIChooseLevel::OnDisable() {
    TournamentHandler::OnTournamentStateChange.RemoveOwner(this);
    TournamentHandler::onRewardTimeTickEvent.RemoveOwner(this);
    TournamentHandler::onEndTimeTickEvent.RemoveOwner(this);
    TournamentHandler::onStartTimeTickEvent.RemoveOwner(this);
}

// Prefers the viewport's centre, then the scroll view's own rectangle, then half the screen
// height. Reading and setting the map's height both measure from this line, so they have to share
// it.
float UIChooseLevel::ViewCentreY() const {
    if (ScrollRect* scroll = scrollRect.Get()) {
        RectTransform* view = scroll->viewport ? scroll->viewport.Get() : dynamic_cast<RectTransform*>(scroll->transform());
        if (view) return view->WorldRect().center().y;
    }
    return static_cast<float>(Screen::height()) / 2;
}

// Nodes lie below the map's origin, and the minus sign makes heights grow downwards. A node at
// local y -2500 gives 25; SetLevelHeight(25) lifts the map 2500 above the centre, which brings the
// node onto it. This holds for nodes placed directly under an unscaled map. A null node gives 0.
float UIChooseLevel::TargetHeight(const LevelItem* node) {
    return node ? node->transform()->localPosition().y / -PIXELS_PER_MAP_UNIT : 0;
}

// The inverse of SetLevelHeight: a map 2500 above the view centre gives 25. A missing map gives 0,
// the same as a map exactly on the centre.
float UIChooseLevel::LevelHeight() const {
    Transform* map = level.Get();
    return map ? (map->position().y - ViewCentreY()) / PIXELS_PER_MAP_UNIT : 0;
}

void UIChooseLevel::SetLevelHeight(float height) {
    Transform* map = level.Get();
    if (!map) return;
    Vec3 p = map->position();
    map->SetPosition({p.x, ViewCentreY() + height * PIXELS_PER_MAP_UNIT, p.z});
}

// Moves in up to two steps: an instant jump to shorten the way, then an eased glide onto the
// target. Below stored level 5 the map stays where it is. An empty node list has to return here,
// since the clamp below would get an upper bound of -1.
void UIChooseLevel::ScrollToLevel() {
    int L = CampaignStars::StoredLevel(1);
    if (L < 5 || maxLevel == 0) return;
    // Indexes start at 0 and levels at 1, so node(L - 1) is level L itself. The clamp keeps
    // offsets such as L - 30 inside the list, and a null entry ends up as height 0 in
    // TargetHeight.
    auto node = [this](int index) { return listLevel[static_cast<size_t>(std::clamp(index, 0, maxLevel - 1))].Get(); };
    int record = GAMESTATE::recordlevelPlay;
    bool first = GAMESTATE::scrollLevelFirstTime;
    if (first) {
        // At level 40 the map jumps to index 10, then glides to index 39 in two seconds. Below
        // level 33 there is no jump and the glide covers the whole way.
        if (L >= 33) SetLevelHeight(TargetHeight(node(L - 30)));
    } else {
        // On later visits the jump is made only while the map's own offset is zero or less, so a
        // map already scrolled further glides from where it stands. With a record of 20 it jumps
        // to index 16 and glides to index 20.
        auto* content = dynamic_cast<RectTransform*>(level.Get());
        float localY = content ? content->GetAnchoredPosition().y : level.Get() ? level.Get()->localPosition().y : 0;
        if (localY <= 0 && record >= 9) SetLevelHeight(TargetHeight(node(record - 4)));
    }
    // The first visit centres the stored level, later visits the node after the recorded level. At
    // MAX_LEVEL both aim one index lower.
    int target = first ? (L == SyncDataUtil::MAX_LEVEL ? L - 2 : L - 1)
                       : (record == SyncDataUtil::MAX_LEVEL ? record - 1 : record);
    float seconds = first ? 2.0f : 1.0f;
    // The end point repeats the formula of SetLevelHeight, so the jump and the glide agree only
    // while the two are kept the same.
    if (Transform* map = level.Get())
        Tweens::MoveY(map, ViewCentreY() + TargetHeight(node(target)) * PIXELS_PER_MAP_UNIT, seconds)
            .SetEase(Ease::OutQuad)
            .SetTarget(map);
}

void UIChooseLevel::Start() {
    ScrollToLevel();

    // UIEndSpecialMode names and pays a mission from levelSpecial and isSpecialSkin, so the values
    // of an earlier mission are dropped when the map opens.
    ItemManager::levelSpecial = 0;
    ItemManager::isSpecialMode = false;
    ItemManager::isSpecialSkin = false;
    SoundManager::Instance()->PlayMusic(GAMESTATE::MUSIC_MENU2, true);

    OnClick(btnCampaign, this, &UIChooseLevel::ClickCampaign);
    OnClick(btnEndless, this, &UIChooseLevel::ClickEndless);
    OnClick(btnBoss, this, &UIChooseLevel::ClickBoss);
    OnClick(btnPlayEndless, this, &UIChooseLevel::ClickPlayEndless);
    OnClick(btnClaimQuest, this, &UIChooseLevel::ClaimWeekyQuest);
    if (Button* b = btnCampaign.Get())
        if (Image* img = b->GetComponent<Image>()) img->sprite = sprSelect;

    // The same threshold as in Update: up to stored level 3 the quest box is hidden and its times
    // are never read.
    if (CampaignStars::StoredLevel(0) > 3) UpdateTime();
    else if (SceneObject* box = questObject.Get()) box->SetActive(false);

    // The first matching flag wins. The three tab flags are cleared as they are used, so they
    // steer one visit. Calling ShowTab instead of the click handlers opens the tab without a click
    // sound and leaves shipRecommend as it was.
    if (DailyQuestManager::isGoEndless) {
        DailyQuestManager::isGoEndless = false;
        ShowTab(groupEndless.Get(), btnEndless.Get());
    } else if (DailyQuestManager::isGoBoss) {
        DailyQuestManager::isGoBoss = false;
        ShowTab(groupBoss.Get(), btnBoss.Get());
    } else if (ItemManager::isBackBoss) {
        ItemManager::isBackBoss = false;
        ShowTab(groupBoss.Get(), btnBoss.Get());
    } else if (ItemManager::isPassCampaign) {
        StartRoutine(WaitShowNextLv());
    }

    // The answer may arrive after the map is gone, so the lambda holds a Ref instead of a bare
    // this and does nothing once it no longer resolves.
    SavedGameManager::Instance()->SyncOnReinstall(
        [self = Ref<UIChooseLevel>(this)](SyncDataPtr data, bool success, std::function<void(bool)> callback) {
            if (UIChooseLevel* map = self.Get()) map->OnCheckSyncCallback(std::move(data), success, std::move(callback));
        });
}

// Opens the stored level's node as a tap would: stored level 7 opens index 6. The wait is slightly
// longer than the one-second glide of a later visit, and a stored level beyond the list opens
// nothing.
Routine UIChooseLevel::WaitShowNextLv() {
    co_await Wait(1.2f);
    int index = CampaignStars::StoredLevel(1) - 1;
    if (index >= 0 && index < maxLevel)
        if (LevelItem* node = listLevel[static_cast<size_t>(index)].Get()) node->ClickLevel();
}

// ---------------------------------------------------------------- scrolling

void UIChooseLevel::ListenerMethod(Vec2) {
    float height = static_cast<float>(Screen::height());
    if (height <= 0) return;
    for (int i = 0; i < maxLevel; ++i) {
        LevelItem* node = listLevel[static_cast<size_t>(i)].Get();
        if (!node) continue;
        // Nodes stay on up to a fifth of the screen beyond either edge, so they are active before
        // they scroll into view. On a screen 1000 high that is between -200 and 1200. The loop
        // also visits inactive nodes, which is how they come back.
        float v = node->transform()->position().y / height;
        node->object()->SetActive(v > -0.2f && v < 1.2f);
    }
}

// ---------------------------------------------------------------- tabs

void UIChooseLevel::ShowTab(SceneObject* shown, Button* selected) {
    // Groups are matched by pointer, so a null `shown` closes all three.
    for (const Ref<SceneObject>* group : {&groupCampaign, &groupEndless, &groupBoss})
        if (SceneObject* g = group->Get()) g->SetActive(g == shown);
    for (const Ref<Button>* button : {&btnCampaign, &btnEndless, &btnBoss})
        if (Button* b = button->Get())
            if (Image* img = b->GetComponent<Image>()) img->sprite = b == selected ? sprSelect : sprUnselect;
}

void UIChooseLevel::ClickCampaign() {
    PlayClickSound();
    ShowTab(groupCampaign.Get(), btnCampaign.Get());
}

// This handler and ClickBoss reset shipRecommend; ClickCampaign keeps it.
void UIChooseLevel::ClickEndless() {
    ItemManager::shipRecommend = 0;
    PlayClickSound();
    ShowTab(groupEndless.Get(), btnEndless.Get());
}

void UIChooseLevel::ClickBoss() {
    ItemManager::shipRecommend = 0;
    PlayClickSound();
    ShowTab(groupBoss.Get(), btnBoss.Get());
}

std::string UIChooseLevel::BossName(int levelBoss) const {
    // Integer division maps levels 4 to 7 to entry 0 and 8 to 11 to entry 1, so level 10 gets the
    // name belonging to level 8. Levels below 4 give a negative entry and an empty name.
    int entry = levelBoss / 4 - 1;
    if (levelBoss <= 0 || entry < 0 || entry >= static_cast<int>(listNameBoss.size())) return {};
    return Localized(listNameBoss[static_cast<size_t>(entry)]);
}

void UIChooseLevel::ClickPlayEndless() {
    PlayClickSound();
    UICustomItem::Show(true);
}

void UIChooseLevel::ClickHelpEndless() {
    PlayClickSound();
    const std::string& link = GAMESTATE::Url[140];
    if (!link.empty()) Device::OpenURL(link);
}

void UIChooseLevel::ClickLogin() { FBManager::OnLoginClick(nullptr); }

void UIChooseLevel::ClickTournament() {
    ItemManager::isLoginFBInvite = false;
    // The level is tested before the network, so a player at level 10 or lower gets the level
    // message even when offline. Level 11 is the first to pass.
    if (CampaignStars::StoredLevel(1) <= 10) {
        OkDialog(Localized("msg_pass_x_lv_campaign_first", 10));
        return;
    }
    if (!ButtonController::IsNetworkAvailable()) {
        OkDialog(Localized("msg_check_internet"));
        return;
    }
    ItemManager::activeTourCP = RoomManager::CalcCPRange();
    AsynDateTime::Instance()->AsynInternetTime();
    Load("Tournament");
}

// ---------------------------------------------------------------- weekly quest

void UIChooseLevel::UpdateTime() {
    DateTime now = TimeFromToGoogle::Now();
    timeWaittingQuest = ItemManager::ReadTimestamp("TimeWaittingQuest", now);
    countWaitting = timeWaittingQuest - now;
    // A stored time still ahead of now leaves a positive wait, which hides the reward and marks
    // the quest unavailable. A wait of exactly zero already counts as available.
    if (countWaitting > TimeSpan::Zero()) {
        if (SceneObject* reward = rewardQuest.Get()) reward->SetActive(false);
        ItemManager::isQuestAvaiable = false;
    } else {
        ItemManager::isQuestAvaiable = true;
    }
}

// A span of 1 day, 2 hours, 3 minutes and 4 seconds gives the localized day text with "01", then "
// 02:03:04". One second short of a day is plain "23:59:59".
std::string UIChooseLevel::CountdownText(const TimeSpan& span) {
    // A remaining day is shown from one whole day on, in the wait as in the week.
    if (span.Days() >= 1)
        return Localized("title_day", fmt::format("{:02}", span.Days())) +
               fmt::format(" {:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
    return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

void UIChooseLevel::Update() {
    SceneObject* box = questObject.Get();
    if (CampaignStars::StoredLevel(0) <= 3 || !box || !box->activeInHierarchy()) return;
    DateTime now = TimeFromToGoogle::Now();
    // timeRemainQuest holds an end time, not a span, so the remainder is taken from it anew each
    // frame. Once that is zero or less, the next frame calls UpdateTimeWeekyQuest instead.
    if (ItemManager::countDownWeekyQuest <= TimeSpan::Zero()) ItemManager::Instance()->UpdateTimeWeekyQuest();
    else ItemManager::countDownWeekyQuest = ItemManager::timeRemainQuest - now;
    Text* label = txtTimeQuest.Get();
    bool labelShown = label && label->object()->activeInHierarchy();
    SceneObject* blocked = questDisable.Get();
    // One label serves two countdowns: the week's remaining time when no wait is left, otherwise
    // the wait itself. When the wait runs out in the else branch, the next frame comes through
    // here and removes the blocker. The activeSelf checks avoid a SetActive call on every frame.
    if (countWaitting <= TimeSpan::Zero()) {
        if (blocked && blocked->activeSelf()) blocked->SetActive(false);
        if (labelShown) {
            countTotalTime = ItemManager::timeRemainQuest - now;
            label->SetText(CountdownText(countTotalTime));
        }
    } else {
        if (blocked && !blocked->activeSelf()) blocked->SetActive(true);
        if (labelShown) {
            countWaitting = timeWaittingQuest - now;
            label->SetText(CountdownText(countWaitting));
        }
    }
}

// ---------------------------------------------------------------- restore offer

void UIChooseLevel::OnCheckSyncCallback(SyncDataPtr data, bool success, std::function<void(bool)> callback) {
    // A failed check or missing data ends here: no popup opens and the callback is not called.
    if (!success || !data) return;
    Ref<UIChooseLevel> self(this);
    SavedGamePopup* popup = SavedGamePopup::Instance();
    popup->SetData(*data, [self, callback](bool restore) {
        if (!restore) {
            if (callback) callback(false);
            return;
        }
        // The callback has to come first, so that the two data calls after it work on the state it
        // leaves behind.
        if (callback) callback(true);
        ItemManager::Instance()->UpdateData();
        AchivermentManager::LoadData();
        // The dialog can outlast the map, so its handler tests the Ref and otherwise runs the
        // migration and quits by itself.
        DialogConfirm::Instance()->Show(Localized("msg_restart_game_update"), [self] {
            if (UIChooseLevel* map = self.Get()) map->RestartAfterRestore();
            else {
                SwipPrefShip::CheckSwipShip();
                Application::Quit();
            }
        }, nullptr, "");
        // Started as soon as the dialog is shown, so the game quits after five seconds even if Ok
        // is never pressed.
        if (UIChooseLevel* map = self.Get()) map->StartRoutine(map->QuitAfterRestore());
    });
}

void UIChooseLevel::RestartAfterRestore() {
    // The migration runs whichever comes first, the player's Ok or the timeout.
    if (!migrated_) {
        migrated_ = true;
        SwipPrefShip::CheckSwipShip();
    }
    Application::Quit();
}

Routine UIChooseLevel::QuitAfterRestore() {
    co_await Wait(5);
    RestartAfterRestore();
}

// ---------------------------------------------------------------- world-object chooser

void ChoselevelManager::Start() { ShowTab(indexBeginShow == 0 ? 0 : indexBeginShow == 1 ? 1 : 2); }

// The tab number indexes both arrays, so groups and buttons must keep the same order. ImageChange
// gets 1 for the open tab and 0 for the others; a missing group or button is skipped without
// affecting its partner.
void ChoselevelManager::ShowTab(int tab) {
    SceneObject* groups[3] = {groupCampaign.Get(), groupEndless.Get(), groupBoss.Get()};
    EventClickButton* buttons[3] = {btnCampaign.Get(), btnEndless.Get(), btnBoss.Get()};
    for (int i = 0; i < 3; ++i) {
        if (groups[i]) groups[i]->SetActive(i == tab);
        if (ImageChange* picture = buttons[i] ? buttons[i]->GetComponent<ImageChange>() : nullptr)
            picture->ChangeImage(i == tab ? 1 : 0);
    }
}

void ChoselevelManager::HandleEventManagerOnClickCampaign() {
    PlayClickSound();
    ShowTab(0);
}

void ChoselevelManager::HandleEventManagerOnClickEndless() {
    PlayClickSound();
    ShowTab(1);
}

void ChoselevelManager::HandleEventManagerOnClickBoss() {
    PlayClickSound();
    // Stored level 4 is the first to get in. The test belongs to the click, not to ShowTab, so
    // Start can open this tab directly.
    if (CampaignStars::StoredLevel(0) > 3) ShowTab(2);
    else OkDialog(Localized("msg_pass_x_lv_campaign_first", 3));
}

void ChoselevelManager::HandleEventManagerOnClickOffline() {
    PlayClickSound();
    if (CampaignStars::StoredLevel(0) <= 3) {
        OkDialog(Localized("msg_pass_x_lv_campaign_first", 3));
        return;
    }
    // A flag of 1 marks a run that can be continued, and the player is asked. Continuing keeps the
    // flag at 1; declining sets it to 0 and clears relifeInlevel before loading the same scene.
    if (Prefs::GetInt("SaveGameNew", 0) == 1) {
        DialogConfirm::Instance()->Show(
            Localized("msg_you_want_continue"),
            [] {
                // Continuing is a real start too: the older booster panel keeps what it gave.
                DialogItemManager::check = true;
                Prefs::SetInt("SaveGameNew", 1);
                Load("LoadingEndLess");
            },
            [] {
                DialogItemManager::check = true;
                Prefs::SetInt("SaveGameNew", 0);
                GameManager::relifeInlevel = false;
                Load("LoadingEndLess");
            },
            "");
        return;
    }
    // With nothing to continue, the run starts without a question, and difficultLevelCampaign is
    // reset as well.
    DialogItemManager::check = true;
    Prefs::SetInt("SaveGameNew", 0);
    GameManager::relifeInlevel = false;
    GameManager::difficultLevelCampaign = 0;
    Load("LoadingEndLess");
}

void ChoselevelManager::StartActiveClick() { StartRoutine(ActiveClick()); }

// The four buttons get their handlers two seconds after StartActiveClick, so earlier taps do not
// reach this class.
Routine ChoselevelManager::ActiveClick() {
    co_await Wait(2);
    OnClick(btnBoss, this, &ChoselevelManager::HandleEventManagerOnClickBoss);
    OnClick(btnCampaign, this, &ChoselevelManager::HandleEventManagerOnClickCampaign);
    OnClick(btnEndless, this, &ChoselevelManager::HandleEventManagerOnClickEndless);
    OnClick(startEndless, this, &ChoselevelManager::HandleEventManagerOnClickOffline);
}

// The handlers point at this object, so they must come off any button that outlives it.
void ChoselevelManager::OnDestroy() {
    for (const Ref<EventClickButton>* b : {&btnCampaign, &btnEndless, &btnBoss, &startEndless})
        if (EventClickButton* button = b->Get()) button->OnClickButton.RemoveOwner(this);
}
