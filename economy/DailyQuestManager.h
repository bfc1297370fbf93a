#pragma once
// Daily-quest progress reports from the battle and the wallet. The day's quests, their table and
// their rewards come with the economy; until then a report changes no quest (the first one says
// so in the log) and is only tallied for tests.
#include "engine/StaticReset.h"

#include <map>
#include <utility>

enum class TypeDailyQuest { CAMPAIN = 1, BOSS = 2, ENDLESS = 3, PVP = 4, OTHER = 5, SOCIAL = 6 };

class DailyQuestManager {
public:
    static void UpdateData(int valueComplete, TypeDailyQuest typeQuest, int idQuest);
    // Progress reported for one quest since the game started (tests read it).
    static int Reported(TypeDailyQuest typeQuest, int idQuest);

    // Asks the level map to open its endless tab (an endless stage win and the quests' go buttons).
    static inline bool isGoEndless = false;
    // The other requests of the quests' go buttons: the map's boss tab, and on the home screen the
    // lucky spin, the services popup or the chest; the hangar's wingman tab.
    static inline bool isGoBoss = false;
    static inline bool isGoSpin = false;
    static inline bool isGoInvite = false;
    static inline bool isGoChest = false;
    static inline bool isGoMiniship = false;
    // Sends the player to the shop's free gold for a video.
    static inline bool isGoVideo = false;

    // The daily quests' start-up: a new year starts the login days afresh ("DayNew" 0, "YearNew" the
    // year); keeping or renewing the day's six quests comes with the quest table.
    static void ActiveDailyQuest();
    // Stores the six active quest ids (with the quest table).
    static void SavePrefCurrent();

private:
    static inline std::map<std::pair<int, int>, int> reports_;
    static inline engine::StaticReset statics_{reports_, isGoEndless, isGoBoss, isGoSpin, isGoInvite, isGoChest, isGoMiniship, isGoVideo};
};
