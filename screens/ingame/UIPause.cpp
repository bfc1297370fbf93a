/*
 * Freezes a running level and puts it back in motion. PauseActive stops the time scale, raises
 * ItemManager::isPause and mutes the listener before it shows the popup, and ClickResume and
 * ClickMenu undo those three before they hide it. Start wires the buttons and copies the stored
 * sound and music settings into members, which the two switches then change together with the
 * label and the SoundManager. ClickMenu also resets the run's static state before it loads the
 * next scene.
 */
#include "screens/ingame/UIPause.h"

#include "battle/GameManager.h"
#include "bosses/modes/WorldBossService.h"
#include "online/TournamentHandler.h"
#include "screens/ScreenText.h"
#include "state/ItemManager.h"

#include "engine/Application.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneLoader.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;

// soundSetting and musicSetting are not registered here, because Start fills them from the
// SoundManager.
NR_COMPONENT(UIPause) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("endless", &UIPause::endless)
        .Field("bossLevel", &UIPause::bossLevel)
        .Field("btnResume", &UIPause::btnResume)
        .Field("btnMenu", &UIPause::btnMenu)
        .Field("btnSound", &UIPause::btnSound)
        .Field("btnMusic", &UIPause::btnMusic)
        .Field("soundText", &UIPause::soundText)
        .Field("musicText", &UIPause::musicText)
        .Method("ClickResume", &UIPause::ClickResume)
        .Method("ClickMenu", &UIPause::ClickMenu)
        .Method("ClickSound", &UIPause::ClickSound)
        .Method("ClickMusic", &UIPause::ClickMusic)
        .Method("ClickQuit", &UIPause::ClickQuit);
}

namespace {
// Any non-zero setting reads as on, the same test that ClickSound makes.
const char* OnOff(int setting) { return setting != 0 ? "ON" : "OFF"; }

// The listener keeps a Ref and looks the popup up at the click, so a click that comes after the
// popup is gone does nothing. The last argument names the owner under which OnDestroy removes the
// listener again.
void Bind(const Ref<Button>& button, UIPause* self, void (UIPause::*handler)()) {
    Button* b = button.Get();
    if (!b) return;
    Ref<UIPause> popup = self;
    b->onClick.AddListener(
        [popup, handler] {
            if (UIPause* p = popup.Get()) (p->*handler)();
        },
        self);
}
} // namespace

void UIPause::Start() {
    Bind(btnResume, this, &UIPause::ClickResume);
    Bind(btnMenu, this, &UIPause::ClickMenu);
    Bind(btnSound, this, &UIPause::ClickSound);
    Bind(btnMusic, this, &UIPause::ClickMusic);
    // Without a SoundManager both settings keep their default of 1, and the labels read ON.
    if (SoundManager* sound = SoundManager::Instance()) {
        soundSetting = sound->GetSoundPref();
        musicSetting = sound->GetMusicPref();
    }
    ShowSettings();
}

void UIPause::OnDestroy() {
    for (const Ref<Button>* b : {&btnResume, &btnMenu, &btnSound, &btnMusic})
        if (Button* button = b->Get()) button->onClick.RemoveListeners(this);
}

void UIPause::ShowSettings() {
    if (Text* t = soundText.Get()) t->SetText(OnOff(soundSetting));
    if (Text* t = musicText.Get()) t->SetText(OnOff(musicSetting));
}

// A setting added here needs its counterpart in both ClickResume and ClickMenu, or it outlasts the
// pause.
void UIPause::PauseActive() {
    if (GameManager::state != GameManager::State::Playing) return;
    Time::SetTimeScale(0);
    ItemManager::isPause = true;
    AudioListener::SetVolume(0);
    if (UIPause* menu = Instance()) menu->Show();
}

void UIPause::Show() { BasePopup::Show(nullptr, true, nullptr); }

void UIPause::ClickResume() {
    PlayClickSound();
    Time::SetTimeScale(1);
    ItemManager::isPause = false;
    AudioListener::SetVolume(1);
    Hide();
}

void UIPause::ClickMenu() {
    PlayClickSound();
    // These are static members, so they would carry over into the next run if leaving the level
    // did not clear them.
    ItemManager::activeBoom = false;
    ItemManager::activeInvi = false;
    ItemManager::isInvi = false;
    ItemManager::life = false;
    ItemManager::powerUp = false;
    ItemManager::superPower = false;
    ItemManager::shipTryNow = 0;
    ItemManager::skinTryNow = 0;
    ItemManager::miniShipTryNow = 0;
    AudioListener::SetVolume(1);
    ItemManager::isPause = false;
    GameManager::difficultLevelCampaign = 0;
    Time::SetTimeScale(1);
    // The pointer table lets one loop fill eight separate statics: ship 3 writes worn[2], which is
    // indexSkinSpaceship3, from "SkinActive3". A missing key gives skin 0, and whatever the run
    // had put there is replaced by the stored choice.
    int* worn[] = {&ItemManager::indexSkinSpaceship1, &ItemManager::indexSkinSpaceship2, &ItemManager::indexSkinSpaceship3,
                   &ItemManager::indexSkinSpaceship4, &ItemManager::indexSkinSpaceship5, &ItemManager::indexSkinSpaceship6,
                   &ItemManager::indexSkinSpaceship7, &ItemManager::indexSkinSpaceship8};
    for (int ship = 1; ship <= 8; ++ship) *worn[ship - 1] = Prefs::GetInt("SkinActive" + std::to_string(ship), 0);
    if (endless && bossLevel)
        if (TournamentHandler* handler = TournamentHandler::Instance()) handler->UpdateOnlyTournamentDetail();
    GameManager* gm = GameManager::Instance();
    // Read once, before EndTurn runs, so that ending the turn and choosing the scene rest on the
    // same answer. Without a GameManager the way out is "Home".
    bool bossWorld = gm && gm->isBossWorld;
    // Leaving a world-boss turn ends it with its damage, before the lobby shows the turns.
    if (bossWorld) WorldBossService::EndTurn(false);
    Hide();
    SceneLoader::Instance().Load(bossWorld ? "BossWorldLoopy" : "Home");
}

void UIPause::ClickSound() {
    bool wasOn = soundSetting != 0;
    soundSetting = wasOn ? 0 : 1;
    if (Text* t = soundText.Get()) t->SetText(wasOn ? "OFF" : "ON");
    if (SoundManager* sound = SoundManager::Instance()) sound->SetSoundPref(soundSetting);
    // After the switch, so the click is heard only when sound was just switched on.
    PlayClickSound();
}

// Just 1 and 0 switch over. Another stored value leaves the member and label alone and is written
// back unchanged, whereas ClickSound turns any non-zero value into 0.
void UIPause::ClickMusic() {
    PlayClickSound();
    if (musicSetting == 1) {
        musicSetting = 0;
        if (Text* t = musicText.Get()) t->SetText("OFF");
    } else if (musicSetting == 0) {
        musicSetting = 1;
        if (Text* t = musicText.Get()) t->SetText("ON");
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->SetMusicPref(musicSetting);
}

void UIPause::ClickQuit() {
    PlayClickSound();
    ItemManager::activeBoom = false;
    ItemManager::activeInvi = false;
    ItemManager::life = false;
    ItemManager::startShip = 0;
    GameManager::difficultLevelCampaign = 0;
    Application::Quit();
}
