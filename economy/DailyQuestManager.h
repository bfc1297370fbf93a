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

private:
    static inline std::map<std::pair<int, int>, int> reports_;
    static inline engine::StaticReset statics_{reports_, isGoEndless};
};
