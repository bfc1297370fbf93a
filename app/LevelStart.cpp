/*
 * Starts a campaign level or an endless run by setting the static fields the run reads and then
 * asking WaitScene for the loading scene. The Request functions come before the Start functions:
 * they refuse what cannot be played, report a start-up that is busy, and otherwise start at once
 * or leave a function in StartupLoading::directStart for the start-up to run. The command line and
 * the scenario steps both go through the Request functions and differ in how they treat a busy
 * start-up: the first logs and gives up, the second tries again on the next frame.
 */
#include "app/LevelStart.h"

#include "app/Scenario.h"
#include "battle/EndlessLevelGenerator.h"
#include "battle/GameManager.h"
#include "core/StartupLoading.h"
#include "core/WaitScene.h"
#include "state/GameContext.h"
#include "state/ItemManager.h"
#include "state/SyncDataUtil.h"

#include "engine/DataCheck.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/StaticReset.h"

#include <algorithm>
#include <filesystem>

namespace app {
using namespace engine;

namespace {
// StartPending takes no arguments, so an accepted request waits here until the start-up hands
// over. A second request before then overwrites the first.
int pendingLevel = 0;
int pendingDifficulty = 0;
Loadout pendingLoadout;
engine::StaticReset resetPending{pendingLevel, pendingDifficulty, pendingLoadout};

void StartPending() { StartCampaignLevel(pendingLevel, pendingDifficulty, pendingLoadout); }
// Needs no pending values: StartEndlessRun reads the stored milestone and the saved-run flag at
// the moment it runs.
void StartPendingEndless() { StartEndlessRun(); }

bool AllMilestonesDone() {
    // A stored milestone equal to MILESTONES can still be played; only a greater one means that
    // none is left.
    if (EndlessLevelGenerator::GetSaveMileStone() <= EndlessLevelGenerator::MILESTONES) return false;
    Log::Error("every endless milestone is completed; there is no endless run to start");
    return true;
}

// The loadout as the run reads it: a start ship as its type index (0 is ship 1, also "none") and
// the wingman that flies the whole level.
void ApplyLoadout(Loadout loadout) {
    // A loadout out of range is logged and corrected, and the level still starts: ship 12 becomes
    // ship 10, stored as index 9, and wingman -1 becomes 0.
    int ship = std::clamp(loadout.ship, 1, 10);
    int wingman = std::clamp(loadout.wingman, 0, 7);
    if (ship != loadout.ship) Log::Error("there is no ship {}; starting with ship {}", loadout.ship, ship);
    if (wingman != loadout.wingman) Log::Error("there is no wingman {}; starting with {}", loadout.wingman, wingman);
    ItemManager::startShip = ship - 1;
    ItemManager::miniShipTryNow = wingman;
}
} // namespace

// A level that does not exist is refused, while a difficulty out of range is only clamped, so 5
// plays as 2. On false neither output is written.
bool CheckedLevelStart(int level, int difficulty, int& levelOut, int& difficultyOut) {
    std::error_code ec;
    // The range test comes first, so the disk is asked only about levels 1 to MAX_LEVEL; level 7
    // needs templates/Level7.json. With the error_code overload a file system error counts as a
    // missing level and does not throw.
    bool exists = level >= 1 && level <= SyncDataUtil::MAX_LEVEL &&
                  std::filesystem::exists(std::filesystem::path(Resources::DataDir()) / "templates" /
                                              ("Level" + std::to_string(level) + ".json"),
                                          ec);
    if (!exists) {
        Log::Error("there is no campaign level {} to start", level);
        return false;
    }
    difficultyOut = std::clamp(difficulty, 0, 2);
    if (difficultyOut != difficulty) Log::Warn("difficulty {} is not 0, 1 or 2; playing {}", difficulty, difficultyOut);
    levelOut = level;
    return true;
}

bool StartCampaignLevel(int level, int difficulty, Loadout loadout) {
    int L = 0, D = 0;
    // Checked before anything is written, so a refused level leaves the loadout, level and
    // difficulty as they were.
    if (!CheckedLevelStart(level, difficulty, L, D)) return false;
    ApplyLoadout(loadout);
    GameManager::levelScene = L;
    GameManager::difficultLevelCampaign = D;
    GameContext::Instance()->isTutorial = false;
    Log::Info("starting campaign level {} at difficulty {}", L, D);
    // "Loading" sets the campaign mode and its loading scene goes on to "Level".
    WaitScene::Instance()->LoadScene("Loading");
    return true;
}

// The level is checked before the start-up, so a caller that retries on StartupBusy does not keep
// retrying a level that can never start. Started means the request was accepted; the scene change
// may still lie ahead.
LevelRequest RequestLevelStart(int level, int difficulty, Loadout loadout) {
    int L = 0, D = 0;
    if (!CheckedLevelStart(level, difficulty, L, D)) return LevelRequest::NoSuchLevel;
    StartupLoading* startup = StartupLoading::instance.Get();
    if (startup && startup->checkLoad) return LevelRequest::StartupBusy;
    pendingLevel = L;
    pendingDifficulty = D;
    pendingLoadout = loadout;
    // Before the start-up has run, it wakes the player state first and then hands over.
    if (startup) StartupLoading::directStart = &StartPending;
    else StartPending();
    return LevelRequest::Started;
}

void StartLevelFromOptions(int level, int difficulty, Loadout loadout) {
    // A level that does not exist leaves the start-up to go on as usual.
    if (RequestLevelStart(level, difficulty, loadout) == LevelRequest::StartupBusy)
        Log::Error("the start-up is already loading; --level {} ignored", level);
}

bool StartEndlessRun() {
    if (AllMilestonesDone()) return false;
    GameContext::Instance()->isTutorial = false;
    // Only the value 1 resumes; a missing key reads as 0 and begins a new run. Resuming leaves the
    // revive flag and the difficulty untouched, a new run clears both.
    if (Prefs::GetInt("SaveGameNew", 0) == 1) {
        Log::Info("resuming the saved endless run");
    } else {
        Prefs::SetInt("SaveGameNew", 0);
        GameManager::relifeInlevel = false;
        GameManager::difficultLevelCampaign = 0;
        Log::Info("starting an endless run at milestone {}", EndlessLevelGenerator::GetSaveMileStone());
    }
    // "LoadingEndLess" sets the endless mode and its loading scene goes on to "EndLess".
    WaitScene::Instance()->LoadScene("LoadingEndLess");
    return true;
}

LevelRequest RequestEndlessStart() {
    // The enum has no value of its own for this case, so finished milestones are reported as
    // NoSuchLevel, already logged.
    if (AllMilestonesDone()) return LevelRequest::NoSuchLevel;
    StartupLoading* startup = StartupLoading::instance.Get();
    if (startup && startup->checkLoad) return LevelRequest::StartupBusy;
    if (startup) StartupLoading::directStart = &StartPendingEndless;
    else StartPendingEndless();
    return LevelRequest::Started;
}

void StartEndlessFromOptions() {
    if (RequestEndlessStart() == LevelRequest::StartupBusy) Log::Error("the start-up is already loading; --endless ignored");
}

void RegisterLevelSteps() {
    // {"startEndless": true}
    Scenario::RegisterStep("startEndless", [](StepContext&) {
        switch (RequestEndlessStart()) {
        case LevelRequest::NoSuchLevel: return StepResult::Failed("every endless milestone is completed");
        case LevelRequest::StartupBusy: return StepResult::Later();
        case LevelRequest::Started: break;
        }
        return StepResult::Ok();
    });
    // {"startLevel": N, "difficulty": D} or {"startLevel": {"level": N, "difficulty": D}}.
    Scenario::RegisterStep("startLevel", [](StepContext& c) {
        const Json& v = c.step["startLevel"];
        // A value that is neither an object nor a whole number, such as "3" or 3.5, becomes level
        // 0, which the request refuses, so the step fails with a message.
        int level = v.is_object() ? data::Get(v, "level", 0) : v.is_number_integer() ? data::As<int>(v, c.step, "startLevel") : 0;
        // The difficulty is read from the same place as the level: inside the object form, or
        // beside a plain number. The loadout stays at its default, ship 1 without a wingman.
        int difficulty = v.is_object() ? data::Get(v, "difficulty", 0) : data::Get(c.step, "difficulty", 0);
        switch (RequestLevelStart(level, difficulty)) {
        case LevelRequest::NoSuchLevel: return StepResult::Failed("no campaign level " + std::to_string(level));
        case LevelRequest::StartupBusy: return StepResult::Later(); // its scene change first
        case LevelRequest::Started: break;
        }
        return StepResult::Ok();
    });
}

} // namespace app
