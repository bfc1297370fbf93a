/*
 * One component serves many different buttons: methodName says which handler a button runs. A
 * click goes through Release, which calls that name on the components of the button's own object,
 * so the handler may be one of the methods here or belong to another component there. Update
 * covers what happens without a click, such as the Back key and the on/off markers. The handlers
 * share static run and player state, the time scale and the audio volume, and each gives its own
 * meaning to gob, gob2 and gob3.
 */
#include "screens/frontend/ButtonController.h"

#include "battle/GameManager.h"
#include "core/BackKey.h"
#include "core/ControlModeLabels.h"
#include "core/DialogConfirm.h"
#include "core/DialogRate.h"
#include "core/SoundManager.h"
#include "core/WQDebug.h"
#include "core/WaitScene.h"
#include "economy/DialogInapp.h"
#include "economy/DialogItemManager.h"
#include "economy/UIDialogBuyItem.h"
#include "hangar/ships/ImageChange.h"
#include "online/FBManager.h"
#include "online/TournamentHandler.h"
#include "screens/Boosters.h"
#include "screens/frontend/EventBackButton.h"
#include "screens/ingame/DialogPauseAds.h"
#include "screens/ingame/UIPause.h"
#include "state/Context.h"
#include "state/GAMESTATE.h"
#include "state/GameContext.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"
#include "state/SyncDataUtil.h"

#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneLoader.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/WorldText.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"

#include <array>

using namespace engine;
using Method = ButtonController::Method;

// MethodName indexes this list by the enum's value, so the order must follow the enum. The strings
// are also the names Release calls, so their spelling has to match the registered methods exactly,
// odd ones such as "RelileCrystal" included.
const std::vector<std::string>& engine::EnumNames<Method>::Names() {
    static const std::vector<std::string> names = {
        "Home", "HomeNotAds", "Play", "Replay", "NextLevel", "Relife", "ExitGame", "Resume", "Pause", "ChoseLevel",
        "Setting", "Invite", "LeadBoard", "Sound", "Music", "ClosePopup", "CrossAds", "StartGame", "ActiveLife",
        "ActivePower", "ActiveSuper", "InApp", "YesPopup", "NoPopup", "Control", "PositionDrag", "EndLess",
        "ShopUpgrade", "ResumeAds", "HomeVictory", "NextVictory", "ReplayVictory", "RelifeGold", "DoubleGold",
        "DailyTask", "Achiverment", "FreeGold", "ActiveShied", "ActiveBoom", "HomeLose", "ShowProfile",
        "RelileCrystal", "Home4PvP", "LeaveRoom4PvP", "LeaderBoard", "Vip", "Event", "Tournament", "Fanpage", "Rate",
        "GiftCode", "More", "Tutorial", "GameTournament", "RankingPvP"};
    return names;
}

// EndReplay is registered although the name list above lacks it: no methodName can select it, and
// it is reached only by calling the name directly. A handler meant for a button needs both an
// entry in that list and a registration here.
NR_COMPONENT(ButtonController) {
    type.Field("level", &ButtonController::level)
        .Field("methodName", &ButtonController::methodName)
        .Field("gob", &ButtonController::gob)
        .Field("sound", &ButtonController::sound)
        .Field("indexShow", &ButtonController::indexShow)
        .Field("endless", &ButtonController::endless)
        .Field("bossLevel", &ButtonController::bossLevel)
        .Field("gob2", &ButtonController::gob2)
        .Field("gob3", &ButtonController::gob3)
        .Method("Release", &ButtonController::Release)
        .Method("Home", &ButtonController::Home)
        .Method("HomeNotAds", &ButtonController::HomeNotAds)
        .Method("Replay", &ButtonController::Replay)
        .Method("NextLevel", &ButtonController::NextLevel)
        .Method("ExitGame", &ButtonController::ExitGame)
        .Method("Resume", &ButtonController::Resume)
        .Method("Pause", &ButtonController::Pause)
        .Method("ChoseLevel", &ButtonController::ChoseLevel)
        .Method("Setting", &ButtonController::Setting)
        .Method("Sound", &ButtonController::Sound)
        .Method("Music", &ButtonController::Music)
        .Method("ClosePopup", &ButtonController::ClosePopup)
        .Method("CrossAds", &ButtonController::CrossAds)
        .Method("StartGame", &ButtonController::StartGame)
        .Method("ActiveLife", &ButtonController::ActiveLife)
        .Method("ActivePower", &ButtonController::ActivePower)
        .Method("ActiveSuper", &ButtonController::ActiveSuper)
        .Method("ActiveShied", &ButtonController::ActiveShied)
        .Method("ActiveBoom", &ButtonController::ActiveBoom)
        .Method("InApp", &ButtonController::InApp)
        .Method("YesPopup", &ButtonController::YesPopup)
        .Method("NoPopup", &ButtonController::NoPopup)
        .Method("Control", &ButtonController::Control)
        .Method("PositionDrag", &ButtonController::PositionDrag)
        .Method("EndLess", &ButtonController::EndLess)
        .Method("ShopUpgrade", &ButtonController::ShopUpgrade)
        .Method("ResumeAds", &ButtonController::ResumeAds)
        .Method("HomeVictory", &ButtonController::HomeVictory)
        .Method("NextVictory", &ButtonController::NextVictory)
        .Method("ReplayVictory", &ButtonController::ReplayVictory)
        .Method("RelifeGold", &ButtonController::RelifeGold)
        .Method("RelileCrystal", &ButtonController::RelileCrystal)
        .Method("DailyTask", &ButtonController::DailyTask)
        .Method("Achiverment", &ButtonController::Achiverment)
        .Method("HomeLose", &ButtonController::HomeLose)
        .Method("Rate", &ButtonController::Rate)
        .Method("Tutorial", &ButtonController::Tutorial)
        .Method("EndReplay", &ButtonController::EndReplay);
    // The handlers that do nothing still answer their name, so a release finds a receiver.
    for (const char* idle : {"LeadBoard", "DoubleGold", "FreeGold", "ShowProfile", "Home4PvP", "LeaveRoom4PvP",
                             "LeaderBoard", "Vip", "Event", "Tournament", "Fanpage", "More", "GiftCode",
                             "GameTournament", "RankingPvP"})
        type.Method(idle, &ButtonController::Idle);
}

namespace {

void LoadScene(const char* name) { WaitScene::Instance()->LoadScene(name); }

Vec3 Zero() { return {0, 0, 0}; }

} // namespace

const std::string& ButtonController::MethodName(Method method) {
    const auto& names = EnumNames<Method>::Names();
    // A static fallback, so that the returned reference stays valid for a value beyond the list.
    static const std::string none;
    size_t i = static_cast<size_t>(method);
    return i < names.size() ? names[i] : none;
}

bool ButtonController::IsNetworkAvailable() { return Device::IsInternetReachable(); }

// ---------------------------------------------------------------- press and release

void ButtonController::Start() {
    WQDebug::LogMessage(std::string("version ") + ItemManager::BUILD_VERSION);
    // The designed scale is recorded once here; hovering, releasing and disabling all work from
    // this value.
    saveScale = transform()->localScale();
    // The crystal revive button hides itself at the start and appears only when other code
    // switches it on.
    if (methodName == Method::RelileCrystal) object()->SetActive(false);
}

void ButtonController::OnEnable() {
    // A zero scale means that Start has not recorded one yet; applying it would shrink the button
    // to nothing.
    if (saveScale != Zero()) transform()->SetLocalScale(saveScale);
    // A revive button stays away while relifeInlevel is set. EndReplay and an endless StartGame
    // clear that flag.
    if (methodName == Method::Relife && GameManager::relifeInlevel) object()->SetActive(false);
}

void ButtonController::OnDisable() { ResetScale(); }

void ButtonController::ResetScale() { transform()->SetLocalScale(saveScale); }

// Grows from the saved scale and not from the current one, so repeated enters without an exit
// don't add up: 1.0 becomes 1.1 and stays there.
void ButtonController::OnPointerEnter(PointerEvent&) { transform()->SetLocalScale(saveScale + Vec3{0.1f, 0.1f, 0.1f}); }

void ButtonController::OnPointerExit(PointerEvent&) { ResetScale(); }

void ButtonController::OnPointerClick(PointerEvent&) { Release(); }

void ButtonController::Release() {
    if (SoundFollow* s = sound.Get()) s->PlaySound();
    // Done before the handler runs, since the handler may switch this object off or leave the
    // scene.
    ResetScale();
    const std::string& name = MethodName(methodName);
    // With methodName Home this calls "Home" on the object's components. When none of them
    // answers, the press is only logged.
    if (!object()->CallOnComponents(name))
        Log::Warn("'{}' has no receiver for {} (the button does nothing)", object()->name(), name);
}

void ButtonController::Update() {
    switch (methodName) {
    case Method::Pause:
        // The key is asked for before the tutorial check, so a press during the tutorial is taken
        // even though no pause popup opens.
        if (!BackKey::Take()) return;
        // A stopped clock means that something is already paused, so Back continues the game. An
        // open DialogPauseAds stands for a revive waiting to be completed and needs ResumeAds,
        // which also revives; a plain pause needs only Resume. The tutorial blocks opening the
        // pause popup but not leaving a pause.
        if (Time::timeScale() == 0) {
            if (DialogPauseAds::Existing()) ResumeAds();
            else Resume();
        } else if (!GameContext::Instance()->isTutorial) {
            UIPause::PauseActive();
        }
        return;
    case Method::DoubleGold: {
        // Only the renderer and the collider are turned off. The object stays active so that this
        // Update keeps running and can bring the button back once the stored value is no longer 1.
        bool hidden = Prefs::GetInt("x2Gold", 0) == 1;
        if (SpriteRenderer* sr = GetComponent<SpriteRenderer>()) sr->SetEnabled(!hidden);
        if (Collider* c = GetComponent<Collider>()) c->SetEnabled(!hidden);
        return;
    }
    case Method::Sound:
        // Polling only ever switches the marker on; switching it off is left to Sound.
        if (Context::soundSetting != 0)
            if (SceneObject* on = gob.Get()) on->SetActive(true);
        return;
    case Method::Music:
        // As with sound, only Music switches this marker off.
        if (Context::musicSetting != 0)
            if (SceneObject* on = gob.Get()) on->SetActive(true);
        return;
    default: return;
    }
}

// ---------------------------------------------------------------- navigation

void ButtonController::Home() {
    ItemManager::isPause = false;
    // Leaving for home clears the selection without a refund, so units taken from the stock stay
    // spent.
    Boosters::ClearSelection();
    // Undoes the muting done by Pause, which would otherwise carry over into the home scene.
    AudioListener::SetVolume(1);
    LoadScene("Home");
}

void ButtonController::HomeNotAds() {
    Boosters::ClearSelection();
    AudioListener::SetVolume(1);
    ItemManager::isPause = false;
    GameManager::difficultLevelCampaign = 0;
    // The tournament details are refreshed only for a button that has both marks set. This comes
    // before the scene load, which goes straight to the loader here and not through WaitScene as
    // in Home.
    if (endless && bossLevel) TournamentHandler::Instance()->UpdateOnlyTournamentDetail();
    SceneLoader::Instance().Load("Home");
}

// Drops only the bomb and shield selections. Power, super and life stay selected, no stock changes
// and no scene is loaded.
void ButtonController::Replay() {
    ItemManager::activeBoom = false;
    ItemManager::activeInvi = false;
}

void ButtonController::NextLevel() {
    GameManager::difficultLevelCampaign = 0;
    // The last level has no successor, so the player goes home instead. Otherwise only the level
    // number moves on; loading the level is not done here.
    if (GameManager::levelScene >= SyncDataUtil::MAX_LEVEL) HomeNotAds();
    else ++GameManager::levelScene;
}

void ButtonController::ExitGame() {
    ItemManager::activeBoom = false;
    ItemManager::activeInvi = false;
    ItemManager::life = false;
    ItemManager::startShip = 0;
    GameManager::difficultLevelCampaign = 0;
    Application::Quit();
}

// The counterpart of Pause: menu, time scale, pause flag and volume are each set back. A new
// effect added to one of the two needs its reverse in the other.
void ButtonController::Resume() {
    if (SceneObject* menu = gob.Get()) menu->SetActive(false);
    Time::SetTimeScale(1);
    ItemManager::isPause = false;
    AudioListener::SetVolume(1);
}

void ButtonController::Pause() {
    // Tested before anything is touched, so a press outside play can't stop the clock or mute the
    // sound.
    if (GameManager::state != GameManager::State::Playing) return;
    if (SceneObject* menu = gob.Get()) menu->SetActive(true);
    Time::SetTimeScale(0);
    ItemManager::isPause = true;
    AudioListener::SetVolume(0);
}

void ButtonController::ChoseLevel() { LoadScene("ChoseLevel"); }
void ButtonController::Setting() {
    if (SceneObject* panel = gob.Get()) panel->SetActive(true);
}
void ButtonController::ClosePopup() {
    if (SceneObject* panel = gob.Get()) panel->SetActive(false);
}
void ButtonController::EndLess() { LoadScene("EndLessChose"); }
void ButtonController::ShopUpgrade() { LoadScene("Upgrade"); }
void ButtonController::DailyTask() { LoadScene("DailyTask"); }
void ButtonController::Achiverment() { LoadScene("Achivement"); }

// Resets the pause flag and the booster flags only; it loads no scene and refunds nothing.
void ButtonController::HomeLose() {
    ItemManager::isPause = false;
    Boosters::ClearSelection();
}

void ButtonController::StartGame() {
    DialogItemManager::check = true;
    if (endless) {
        // A new endless run starts with the mark at 0; AfterRevive sets it to 1 once a revive has
        // been paid for outside a tournament.
        Prefs::SetInt("SaveGameNew", 0);
        GameManager::relifeInlevel = false;
        LoadScene("LoadingEndLess");
    } else {
        LoadScene("Loading");
    }
}

void ButtonController::EndReplay() {
    // The button sits two levels below the popup it closes, so the grandparent is switched off.
    // Moving the button within the hierarchy changes what gets hidden.
    if (Transform* parent = transform()->parent())
        if (Transform* grand = parent->parent()) grand->object()->SetActive(false);
    GameManager::relifeInlevel = false;
    GameManager* run = GameManager::Instance();
    // A boss campaign reloads through its own loading scene; any other run, or none at all, shows
    // the object in gob instead.
    if (run && run->bossCampaign) LoadScene("LoadingBoss");
    else if (SceneObject* next = gob.Get()) next->SetActive(true);
}

// ---------------------------------------------------------------- win screens

bool ButtonController::RateRule() {
    int level = GameManager::levelScene;
    // Asks on levels 4, 7 and 10 while statusFirstGame is set and the stored rating value is still
    // 0: level 7 can ask, level 8 can't. The result tells the caller whether the dialog was
    // opened.
    bool asks = ItemManager::statusFirstGame && (level == 4 || level == 7 || level == 10) &&
                Prefs::GetInt(DialogRate::PREF_RATE_GAME, 0) == 0;
    if (asks) DialogRate::Instance()->Show();
    return asks;
}

void ButtonController::HomeVictory() {
    GameManager::difficultLevelCampaign = 0;
    // The trial level, 0, leads to the upgrade scene instead of the usual flow, as in the two
    // handlers below.
    if (GameManager::levelScene == 0) {
        LoadScene("Upgrade");
        return;
    }
    ItemManager::isPause = false;
    AudioListener::SetVolume(1);
    RateRule();
}

void ButtonController::NextVictory() {
    GameManager::difficultLevelCampaign = 0;
    if (GameManager::levelScene == 0) {
        LoadScene("Upgrade");
        return;
    }
    // Must come before the rating question and the increment, or the level number would pass
    // MAX_LEVEL.
    if (GameManager::levelScene >= SyncDataUtil::MAX_LEVEL) {
        HomeNotAds();
        return;
    }
    // While the rating dialog is open the level number waits: a win on level 7 stays at 7 if the
    // dialog was shown and becomes 8 if not.
    if (!RateRule()) ++GameManager::levelScene;
}

void ButtonController::ReplayVictory() {
    if (GameManager::levelScene == 0) {
        LoadScene("Upgrade");
        return;
    }
    // The result is ignored because a replay keeps the level number either way.
    RateRule();
}

// ---------------------------------------------------------------- switches

void ButtonController::Sound() {
    // The stored switch and the sound manager both read 1 as on.
    SoundManager* sounds = SoundManager::Instance();
    // Read before the switch is flipped; the marker below then shows the opposite of this old
    // value.
    bool on = sounds->GetSoundPref() != 0;
    sounds->SetSoundPref(on ? 0 : 1);
    if (SceneObject* marker = gob.Get()) marker->SetActive(!on);
}

void ButtonController::Music() {
    SoundManager* sounds = SoundManager::Instance();
    bool on = sounds->GetMusicPref() != 0;
    sounds->SetMusicPref(on ? 0 : 1);
    if (SceneObject* marker = gob.Get()) marker->SetActive(!on);
}

void ButtonController::Control() {
    ItemManager::Instance()->ChangeDrag();
    // Refreshed after the change so that the label can show the new mode. A missing holder or
    // label does not stop the change itself.
    if (SceneObject* holder = gob.Get())
        if (UpdateTextValue* label = holder->GetComponent<UpdateTextValue>()) label->UpdateText();
}

void ButtonController::PositionDrag() {
    ItemManager::Instance()->ChangePositionDrag();
    if (SceneObject* holder = gob.Get())
        if (UpdateTextValue* label = holder->GetComponent<UpdateTextValue>()) label->UpdateText();
}

void ButtonController::CrossAds() {
    // Calls by name whatever component on the target answers. Unlike Release, a missing receiver
    // goes unnoticed; YesPopup and NoPopup work the same way.
    if (SceneObject* target = gob.Get()) target->CallOnComponents("OnClickFloatAds");
}
void ButtonController::YesPopup() {
    if (SceneObject* target = gob.Get()) target->CallOnComponents("OnClickYes");
}
void ButtonController::NoPopup() {
    if (SceneObject* target = gob.Get()) target->CallOnComponents("OnClickNo");
}

// ---------------------------------------------------------------- boosters

void ButtonController::ActivePower() { ToggleBooster(Booster::Power); }
void ButtonController::ActiveSuper() { ToggleBooster(Booster::Super); }
void ButtonController::ActiveLife() { ToggleBooster(Booster::Life); }
void ButtonController::ActiveBoom() { ToggleBooster(Booster::Bomb); }
void ButtonController::ActiveShied() { ToggleBooster(Booster::Shield); }

// Does for a single button what Boosters::Press does for a popup's switch: picture 0 is idle and 1
// is taken. Flip has already changed the flag and the stock by the time the picture is set.
void ButtonController::ToggleBooster(Booster booster) {
    ImageChange* picture = GetComponent<ImageChange>();
    switch (Boosters::Flip(booster)) {
    case Boosters::Toggle::SwitchedOff:
        if (picture) picture->ChangeImage(0);
        break;
    case Boosters::Toggle::SwitchedOn:
        if (picture) picture->ChangeImage(1);
        break;
    case Boosters::Toggle::NeedsPurchase: {
        const Boosters::Rule& rule = Boosters::RuleOf(booster);
        // The dialog can be answered after this button is gone, so the callbacks hold a reference
        // that they check and not a plain pointer.
        Ref<ButtonController> self(this);
        UIDialogBuyItem::Show(rule.buyItem, rule.price,
                              [self, booster] {
                                  ButtonController* button = self.Get();
                                  // The purchase goes through whether or not the button still
                                  // exists; only the picture and the offer to buy more gold depend
                                  // on it.
                                  if (Boosters::BuyForGold(booster)) {
                                      if (ImageChange* p = button ? button->GetComponent<ImageChange>() : nullptr)
                                          p->ChangeImage(1);
                                  } else if (button) {
                                      button->ShowDialog("Not enough gold.\n Buy more?", [self] {
                                          if (ButtonController* b = self.Get()) b->InApp();
                                      }, nullptr);
                                  }
                              },
                              nullptr);
        break;
    }
    }
    // Covers the change made by Flip. A purchase confirmed later saves the stock itself inside
    // BuyForGold, and the label written below still fits, since the bought unit is added and taken
    // at once: 0, 1, 0.
    Boosters::SaveStock(booster);
    ShowBoosterLabel(booster);
}

void ButtonController::ShowBoosterLabel(Booster booster) {
    SceneObject* holder = gob2.Get();
    if (!holder) return;
    // A stock of 3 reads "x3", while a booster made free by VIP level hides its count. The holder
    // may carry an interface text or a world text, so both kinds are tried.
    std::string label = Boosters::IsFree(booster) ? "Unlimit" : "x" + std::to_string(Boosters::Stock(booster));
    if (Text* t = holder->GetComponent<Text>()) t->SetText(label);
    if (WorldText* t = holder->GetComponent<WorldText>()) t->text = label;
}

// ---------------------------------------------------------------- revives

void ButtonController::AfterRevive() {
    // Runs after a revive has been paid for. It does not revive by itself: it closes the offer and
    // opens DialogPauseAds, and ResumeAds later calls Relife on the run.
    GameManager* run = GameManager::Instance();
    // With no run present the game counts as outside a tournament, so the mark is still set for an
    // endless button.
    if (endless && !(run && run->isTournament)) Prefs::SetInt("SaveGameNew", 1);
    if (SceneObject* offer = gob.Get()) offer->SetActive(false);
    DialogPauseAds::Instance()->Show();
}

void ButtonController::RelifeGold() {
    // Either call can refuse: the check catches a short balance first, and a failed deduction ends
    // the same way. Everything past this block may therefore assume that the gold has been paid.
    if (!GoldInapp::CheckGold(GOLD_REVIVE_PRICE) || !GoldInapp::UpdateGold(-GOLD_REVIVE_PRICE, SpendGold::Relife)) {
        Ref<ButtonController> self(this);
        ShowDialog("Not enough gold.\n Buy more?", [self] {
            if (ButtonController* b = self.Get()) b->InApp();
        }, nullptr);
        return;
    }
    EventBackButton::endGameSuccess = false;
    // Switches off the button's whole parent, not just the button, so that the gold offer can't be
    // pressed again.
    if (Transform* parent = transform()->parent()) parent->object()->SetActive(false);
    if (SceneObject* moved = gob2.Get()) moved->transform()->SetLocalPosition({-2.1f, -4.17f, 0});
    if (SceneObject* shown = gob3.Get()) shown->SetActive(true);
    AfterRevive();
    FBManager::PutEventFB("fb_mobile_spent_credits", static_cast<float>(GOLD_REVIVE_PRICE), {{"fb_content_id", "Relife"}});
}

void ButtonController::RelileCrystal() {
    // Captures this directly, which holds because the lambda is called only while this method
    // runs. The dialog callback inside it captures nothing from the button.
    auto shortOfCrystals = [this] {
        ShowDialog("Not enough crystal.\n Buy more?", [] { DialogInapp::Show(3, true); }, nullptr);
    };
    // The first revive costs 1 crystal, and from VIP 5 a second one is offered for 2. At VIP 6 the
    // first press spends 1 and changes the label to "x2", and the second spends 2 and hides the
    // button. At VIP 3 the button hides after the first.
    if (checkRLC && ItemManager::vip >= 5) {
        if (!GoldInapp::CheckCrystal(2) || !GoldInapp::UpdateCrystal(-2, SpendCrystal::Relife)) {
            shortOfCrystals();
            return;
        }
        EventBackButton::endGameSuccess = false;
        object()->SetActive(false);
        AfterRevive();
        return;
    }
    if (!GoldInapp::CheckCrystal(1) || !GoldInapp::UpdateCrystal(-1, SpendCrystal::Relife)) {
        shortOfCrystals();
        return;
    }
    // Set only once the crystal is spent, so a refused payment leaves the next try at the first
    // price.
    checkRLC = true;
    EventBackButton::endGameSuccess = false;
    if (ItemManager::vip < 5) object()->SetActive(false);
    else if (SceneObject* holder = gob2.Get()) {
        if (Text* t = holder->GetComponent<Text>()) t->SetText("x2");
        if (WorldText* t = holder->GetComponent<WorldText>()) t->text = "x2";
    }
    AfterRevive();
    FBManager::PutEventFB("fb_mobile_spent_credits", static_cast<float>(GOLD_REVIVE_PRICE), {{"fb_content_id", "Relife"}});
}

void ButtonController::ResumeAds() {
    ItemManager::isPause = false;
    // The clock is restarted before the revive, so the run continues in moving time.
    Time::SetTimeScale(1);
    if (GameManager* run = GameManager::Instance()) run->Relife();
    // Asks for an existing popup only, so that none is created just to be hidden; Back may also
    // have led here.
    if (DialogPauseAds* popup = DialogPauseAds::Existing()) popup->Hide();
}

// ---------------------------------------------------------------- shop and links

void ButtonController::InApp() { DialogInapp::Show(indexShow, true); }

void ButtonController::ShowDialog(const std::string& mes, std::function<void()> YesAction,
                                  std::function<void()> NoAction) {
    DialogConfirm::Instance()->Show(mes, std::move(YesAction), std::move(NoAction), "");
}

void ButtonController::Rate() { Device::OpenURL(DialogRate::StorePageUrl()); }

void ButtonController::Tutorial() {
    // A button with indexShow 81 opens entry 81 whatever the level; any other value follows the
    // current level. Level 1 reads index 0, and a number past the end of the list yields no link.
    int n = indexShow == 81 ? 81 : GameManager::levelScene;
    // Entry n belongs to level n (1-based); the trial level (0) has none.
    const std::string* link = n >= 1 && n <= static_cast<int>(GAMESTATE::Url.size()) ? &GAMESTATE::Url[static_cast<size_t>(n - 1)]
                                                                                       : nullptr;
    // An empty entry is treated like a missing one: the press is logged and no page opens.
    if (!link || link->empty()) {
        Log::Info("Link is not availale");
        return;
    }
    Device::OpenURL(*link);
}
