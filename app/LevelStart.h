#pragma once
// Starting a campaign level straight away (the command line's --level, the scenario step
// "startLevel"), the way a level node of the map starts one: the level and its difficulty are
// set and the campaign's loading scene is entered through the scene switcher. The endless mode
// starts the same way (--endless, the step "startEndless"), as the level map's endless button does.

namespace app {

// What the level-start loadout hands the run: the ship to start with (1..10) and a wingman
// (1..7, 0 for none) that flies beside it for the whole level.
struct Loadout {
    int ship = 1;
    int wingman = 0;
};

// The checked level and difficulty to play; false (logged) when there is no such level.
bool CheckedLevelStart(int level, int difficulty, int& levelOut, int& difficultyOut);

// Starts the level now. A direct start is a normal campaign run, never the tutorial.
bool StartCampaignLevel(int level, int difficulty, Loadout loadout = {});

enum class LevelRequest { Started, StartupBusy, NoSuchLevel };
// Starts the level, or hands it to the start-up when that has yet to run (it wakes the player
// state first); StartupBusy while the start-up is changing scene.
LevelRequest RequestLevelStart(int level, int difficulty, Loadout loadout = {});

// From the command line: once the start-up has woken the player state, or at once when the start
// scene has no start-up.
void StartLevelFromOptions(int level, int difficulty, Loadout loadout = {});

// The endless mode started as its entry starts it: a saved run resumes, otherwise a new run of the
// stored milestone begins. False (logged) once every milestone is completed: there is no run.
bool StartEndlessRun();
// As RequestLevelStart, for the endless mode.
LevelRequest RequestEndlessStart();
// From the command line (--endless).
void StartEndlessFromOptions();

void RegisterLevelSteps();

} // namespace app
