#include "economy/DailyQuestManager.h"

#include "core/MissingOwner.h"

void DailyQuestManager::UpdateData(int valueComplete, TypeDailyQuest typeQuest, int idQuest) {
    reports_[{static_cast<int>(typeQuest), idQuest}] += valueComplete;
    MissingOwner::Called("the daily quests", "DailyQuestManager::UpdateData");
}

int DailyQuestManager::Reported(TypeDailyQuest typeQuest, int idQuest) {
    auto it = reports_.find({static_cast<int>(typeQuest), idQuest});
    return it == reports_.end() ? 0 : it->second;
}

