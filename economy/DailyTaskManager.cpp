#include "economy/DailyTaskManager.h"

#include "engine/Prefs.h"

#include <algorithm>
#include <string>

namespace {
std::string Key(int mode) { return "DailyTaskGold" + std::to_string(mode); }

void Add(int mode, int gold) {
    if (gold <= 0) return;
    int total = DailyTaskManager::Total(mode);
    engine::Prefs::SetInt(Key(mode), std::min(DailyTaskManager::CAP, total + std::min(gold, DailyTaskManager::CAP)));
}
} // namespace

void DailyTaskManager::UpdateData(int gCampaign, int gEndless, int gBoss, int gPVP) {
    Add(CAMPAIGN, gCampaign);
    Add(ENDLESS, gEndless);
    Add(BOSS, gBoss);
    Add(PVP, gPVP);
}

int DailyTaskManager::Total(int mode) { return engine::Prefs::GetInt(Key(mode), 0); }
