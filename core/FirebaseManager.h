/*
 * Lets game code call cloud-database operations through a singleton component without a backend.
 * The operations have empty bodies and keep no state, so calls may come in any order.
 */
#pragma once
// The cloud-database facade. No database is connected: every operation does nothing, the two
// counters give 0 and callbacks handed in are never called.
#include "core/Singleton.h"

#include <functional>
#include <string>
#include <vector>

// Switches of the cloud database's control record.
struct ControlFirebaseDatabase {
    int isEvent = 0;
    int isListGive = 0;
    int isMessage = 0;
    int isGiveForAllUser = 0;
    int isGiveByCheck = 0;
    int isLiveOps = 0;
    int isBossMode = 0;
    int isBestSale = 0;
    // The one switch that starts on; a default-made record has all others at 0.
    int isClan = 1;
};

class FirebaseManager : public TSingleton<FirebaseManager> {
public:
    void InitializeFirebase() {}
    void GetlistID() {}
    void GetTImeEvent() {}
    void GetIdDevice() {}
    void creatldfriend(const std::vector<std::string>&) {}
    void GetDataByIdyFR(const std::string&) {}
    void Gettop40ByCountry() {}
    void GetDataUser() {}
    void PushScoreCoutry() {}
    // The callback is dropped on return, so a caller must not wait for it before going on.
    void Gettop30scorebylive(std::function<void(bool)>) {}
    void PushData(int) {}
    void CheckHighestScore(int) {}
    void PushEvent(int, int) {}
    void GetTopEvent() {}
    void GetAward() {}
    void GetAwardEvent(const std::string&) {}
    void CheckGiveGift(std::function<void(bool)>) {}
    void PushcountUserPlayEvent() {}
    void PushCheckGiveCoing() {}
    void GetControl() {}
    // The record is not read, so its switches change nothing here.
    void HandleControl(const ControlFirebaseDatabase&) {}
    void Error(const std::string&) {}
    void GetInforBestSale() {}
    void DellStore() {}
    void GetInforLiveOps() {}
    void GetInforRent() {}
    // A constant, whatever was pushed before.
    int countstar() const { return 0; }
    int ReturnTimeSpan() const { return 0; }

    bool WantsUpdate() const override { return false; }
};
