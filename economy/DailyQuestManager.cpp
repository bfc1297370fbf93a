#include "economy/DailyQuestManager.h"

#include "state/StateServices.h"

void DailyQuestManager::UpdateData(int valueComplete, TypeDailyQuest typeQuest, int idQuest) {
    reports_[{static_cast<int>(typeQuest), idQuest}] += valueComplete;
    if (auto& hook = StateServices::Get().dailyQuestUpdate) hook(valueComplete, static_cast<int>(typeQuest), idQuest);
}

int DailyQuestManager::Reported(TypeDailyQuest typeQuest, int idQuest) {
    auto it = reports_.find({static_cast<int>(typeQuest), idQuest});
    return it == reports_.end() ? 0 : it->second;
}

void DailyQuestManager::ResetReports() { reports_.clear(); }
