#pragma once
// The 28-day login calendar, as the home screen and the services popup open it. The calendar is
// not in this version yet: opening it shows nothing (and says so once).
class UIDailyGiftNew {
public:
    static void Show(int dayReturn, bool isShowClose);
};
