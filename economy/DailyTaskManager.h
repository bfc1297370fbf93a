#pragma once
// The day's gold earned per mode, each capped at 1000, for the daily tasks.
class DailyTaskManager {
public:
    enum Mode { CAMPAIGN = 0, ENDLESS = 1, BOSS = 2, PVP = 3 };
    static constexpr int CAP = 1000;

    static void UpdateData(int gCampaign, int gEndless, int gBoss, int gPVP);
    static int Total(int mode);
};
