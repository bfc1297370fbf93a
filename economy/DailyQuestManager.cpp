#include "economy/DailyQuestManager.h"

#include "core/MissingOwner.h"
#include "core/TimeFromToGoogle.h"

#include "engine/Prefs.h"

void DailyQuestManager::UpdateData(int valueComplete, TypeDailyQuest typeQuest, int idQuest) {
    reports_[{static_cast<int>(typeQuest), idQuest}] += valueComplete;
    MissingOwner::Called("the daily quests", "DailyQuestManager::UpdateData");
}

int DailyQuestManager::Reported(TypeDailyQuest typeQuest, int idQuest) {
    auto it = reports_.find({static_cast<int>(typeQuest), idQuest});
    return it == reports_.end() ? 0 : it->second;
}

void DailyQuestManager::ActiveDailyQuest() {
    int year = TimeFromToGoogle::Now().Year();
    if (year != engine::Prefs::GetInt("YearNew", 0)) {
        engine::Prefs::SetInt("DayNew", 0);
        engine::Prefs::SetInt("YearNew", year);
    }
    MissingOwner::Called("the daily-quest table", "DailyQuestManager::ActiveDailyQuest");
}

void DailyQuestManager::SavePrefCurrent() { MissingOwner::Called("the daily-quest table", "DailyQuestManager::SavePrefCurrent"); }
