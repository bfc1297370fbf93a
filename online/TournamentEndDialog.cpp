/*
 * Fills the result dialog when it opens and clears up when it closes. OnEnable takes the wave and
 * the time from the running level, compares the wave with the stored best and starts the number
 * animation only for a new best. OnDisable takes away the dark background and the dialog's
 * widgets.
 */
#include "online/TournamentEndDialog.h"

#include "battle/LevelManager.h"
#include "core/SoundManager.h"
#include "screens/frontend/EventBackButton.h"
#include "screens/ingame/RollNumber.h"
#include "screens/ingame/TimeController.h"
#include "screens/ingame/UIGameplay.h"
#include "state/GAMESTATE.h"

#include "engine/Format.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

NR_COMPONENT(DialogEndTour) {
    type.Field("txtTime", &DialogEndTour::txtTime)
        .Field("txtWave", &DialogEndTour::txtWave)
        .Field("txtHighWave", &DialogEndTour::txtHighWave)
        .Field("ui", &DialogEndTour::ui)
        .Field("time", &DialogEndTour::time)
        .Field("obHighWave", &DialogEndTour::obHighWave);
}

namespace {
// TournamentHandler uses the same key and sets it to 0 when it resets the player's tournament
// state, so both must name it alike.
constexpr const char* PREF_HIGH_WAVE = "HighWaveCurrentTournament";

void SetText(const engine::Ref<engine::Text>& label, const std::string& value) {
    if (engine::Text* t = label.Get()) t->SetText(value);
}
void SetDark(bool shown) {
    if (UIGameplay* hub = UIGameplay::instance())
        if (engine::SceneObject* dark = hub->bgDark.Get()) dark->SetActive(shown);
}
} // namespace

void DialogEndTour::OnEnable() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(GAMESTATE::MUSIC_DEFEAT, false);
    // Without a level manager the run counts as wave 0, which can't beat a stored best.
    LevelManager* lm = LevelManager::Existing();
    wave = lm ? lm->coutWave : 0;
    SetText(txtWave, std::to_string(wave));
    TimeController* clock = time.Get() ? time.Get() : TimeController::Existing();
    SetText(txtTime, std::to_string(clock ? clock->timebonus : 0));
    SetDark(true);
    highWave = engine::Prefs::GetInt(PREF_HIGH_WAVE, 0);
    // Only a higher wave is a new best: with 12 stored, a run of 12 changes nothing, while 15 is
    // stored and animated. It is stored before the routine starts, so closing the dialog early
    // doesn't lose it.
    if (wave > highWave) {
        highWave = wave;
        engine::Prefs::SetInt(PREF_HIGH_WAVE, highWave);
        StartRoutine(RollHighWave());
    }
    SetText(txtHighWave, engine::FormatNumber(highWave, 0));
    EventBackButton::endGameSuccess = true;
}

engine::Routine DialogEndTour::RollHighWave() {
    co_await engine::Wait(1);
    if (engine::SceneObject* o = obHighWave.Get())
        if (RollNumber* roll = o->GetComponent<RollNumber>()) roll->UpdateHighWave();
}

void DialogEndTour::OnDisable() {
    SetDark(false);
    if (engine::SceneObject* widgets = ui.Get()) widgets->SetActive(false);
}
