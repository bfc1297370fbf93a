/*
 * Runs the persistent player-state store, which loads counters, skins and settings from
 * preferences and offers a read and write method for many stored keys. Start turns away a second
 * copy, repairs and migrates stored values, and then calls UpdateData to fill the fields in
 * memory. Update works in ticks of about one second that count down the free spin and the cloud
 * save. Plain counters grow through AddInt, while pieces, tickets, chests and wings pass through
 * ReadCode and WriteCode as scrambled text. Fields in memory are copies, so a direct write to a
 * preference shows in them only after a reload.
 */
#include "state/ItemManager.h"

#include "state/GAMESTATE.h"
#include "state/SavedGameManager.h"
#include "state/ScrambledNumber.h"
#include "state/SyncDataUtil.h"

#include "battle/QXEffectManager.h"
#include "core/AnalysticManager.h"
#include "core/AsynDateTime.h"
#include "core/PopupManager.h"
#include "core/TimeFromToGoogle.h"
#include "hangar/CombatPowerManager.h"
#include "hangar/UpgradeWP.h"
#include "online/RoomManager.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/StaticReset.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"

#include <algorithm>

using namespace engine;

NR_COMPONENT(ItemManager) { type.Field("testLevel", &ItemManager::testLevel).Method("UpdateData", &ItemManager::UpdateData); }

namespace {

// Cuts a 64-bit result to the 32-bit range, so a counter at 2147483647 stays there when 1 is added
// instead of turning negative.
constexpr int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Joins prefix and number without a separator: "StartPackNew" and 2 give "StartPackNew2". The bare
// prefix can be a key of its own, as "StartPackNew" and "WinMulti" are.
std::string Key(const char* prefix, int32_t n) { return prefix + std::to_string(n); }

// The one store that started; a later copy (the start-up scene loaded again) steps aside.
Ref<ItemManager> startedStore;
engine::StaticReset resetStore{startedStore};

Ref<ItemManager>& StartedStore() { return startedStore; }

} // namespace

// ---------------------------------------------------------------- life cycle

void ItemManager::OnCreate() { LumoraAPI::PopupManager::Instance(); }

void ItemManager::Start() {
    // Tested before anything is written, so a second copy leaves the preferences and the shared
    // instance alone.
    if (ItemManager* first = StartedStore().Get(); first && first != this) {
        Log::Warn("a second player-state store was started; the first one stays");
        SetEnabled(false);
        Destroy(this);
        return;
    }
    StartedStore() = this;
    // OnDestroy tests this mark. A copy turned away above never sets it and so cannot overwrite
    // the stored save period.
    started_ = true;
    _instance = this;

    Prefs::SetInt("tryNowUser", 1);
    // Until the first tutorial is passed, each start puts the level back to 1. This comes before
    // the level tests below, which then see that 1.
    if (Prefs::GetInt("firstTutorialPass", 0) == 0) Prefs::SetInt("Level", 1);

    // A stored period outside 1..1800 (a damaged save) would stop the cloud save for good.
    int32_t stored = Prefs::GetInt("SaveDataDuraction", SAVE_PERIOD_SECONDS);
    if (stored < 1 || stored > SAVE_PERIOD_SECONDS) {
        Log::Warn("SaveDataDuraction {} is out of range; the cloud-save period restarts", stored);
        stored = SAVE_PERIOD_SECONDS;
    }
    secSaveData = stored;

    QXEffectManager::Init();
    Prefs::SetString("buildVersion", BUILD_VERSION);
    AsynDateTime::Instance()->AsynInternetTime();
    tournamentLeague = static_cast<int32_t>(RoomManager::CalcCPRange());
    typeAds = TypeAds::NONE;
    if (Prefs::GetInt("Level", 0) >= 4) UpdateTimeWeekyQuest();
    totalDameBossWorld = Prefs::GetFloat("DamgeInBosWolrd", 0.0f);

    int32_t vipLevel = Prefs::GetInt("Vip", 0);
    // These gifts are topped up at each start: a player at the VIP level who has none left gets
    // one again, while a stock of 2 stays 2.
    if (vipLevel >= 7 && Prefs::GetInt("CardSnowBullet", 0) <= 0) Prefs::SetInt("CardSnowBullet", 1);
    if (vipLevel >= 1 && Prefs::GetInt("CardSheildTime", 0) <= 0) Prefs::SetInt("CardSheildTime", 1);
    if (vipLevel >= 3) SyncDataUtil::RaiseCrystalCapsForVip();

    int packs = 0;
    for (int n = 1; n <= 4; ++n)
        if (Prefs::GetInt(Key("StartPackNew", n), 0) == 1) ++packs;
    // Pass3Days needs all of StartPackNew1 to StartPackNew4 at 1; three of them change nothing.
    if (packs == 4) Prefs::SetInt("Pass3Days", 1);

    // Moves a save that has passed level 128 on to 129, once. UpdateLV129 is set only when the
    // move happens, so a player who passes level 128 later is still moved at a following start.
    if (Prefs::GetInt("UpdateLV129", 0) == 0 && Prefs::GetInt("Level", 0) == 128 &&
        Prefs::GetInt("PassCampaign128", 0) != 0) {
        Prefs::SetInt("Level", 129);
        Prefs::SetInt("PassCampaign129", 0);
        Log::Info("Set129");
        Prefs::SetInt("UpdateLV129", 1);
    }

    UpdateData();
    CheckVipForUpdateOnly();

    int day = DateTime::Now().DayOfYear();
    Log::Info("Day:{}", day);
    // In a common year this runs from 17 October (day 290) to 8 November (day 312), and one day
    // earlier in a leap year. The flag is only raised here, so a session that runs past the last
    // day keeps it.
    if (day >= 290 && day <= 312) isHalloween = true;
}

void ItemManager::Update() {
    // Applied on every frame, ahead of the one-second test, so a change of the flag does not wait
    // for the next tick.
    AudioListener::SetPause(pausAudioListener);
    // Everything after the test below runs once per tick. The count restarts at a full second and
    // drops the overshoot: frames of 0.4 s give a tick after 1.2 s, and one frame of 5 s still
    // counts as a single tick.
    sec -= Time::deltaTime();
    if (sec > 0) return;

    --secFreeSpin;
    // Below 1 counts as due too, so a damaged period cannot stop the cloud save.
    if (secSaveData <= 1) {
        // The counter holds the ticks left, the saving one included: from 3, two ticks bring it to
        // 1 and the third one saves.
        secSaveData = SAVE_PERIOD_SECONDS;
        SavedGameManager::Instance()->SendSyncData(GAMESTATE::user_id, true);
        Log::Info("SendSyncData {}", Time::realTime());
    } else {
        --secSaveData;
    }
    sec = 1.0f;
    // The count went down before this point, so a spin already due would be stored as -1 without
    // the cut.
    if (secFreeSpin < 0) secFreeSpin = 0;
    Prefs::SetInt("SecFreeSpinNew", secFreeSpin);
}

void ItemManager::OnDestroy() {
    if (!started_) return;
    // Keeps the rest of the period, so the countdown goes on at the next start instead of
    // beginning again with each session.
    Prefs::SetInt("SaveDataDuraction", secSaveData);
}

// ---------------------------------------------------------------- boosters and controls

void ItemManager::UpdateNumPower(bool get) {
    // True loads the count from the preference, false stores it. The four methods below work the
    // same way and also store a negative count as 0, leaving the field itself unchanged.
    if (get) numPower = Prefs::GetInt("NumPower", 0);
    else Prefs::SetInt("NumPower", numPower);
}

void ItemManager::UpdateNumSuper(bool get) {
    if (get) numSuper = Prefs::GetInt("NumSuper", 0);
    else Prefs::SetInt("NumSuper", std::max(numSuper, 0));
}

void ItemManager::UpdateNumLife(bool get) {
    if (get) numLife = Prefs::GetInt("NumLife", 0);
    else Prefs::SetInt("NumLife", std::max(numLife, 0));
}

void ItemManager::UpdateNumBoom(bool get) {
    if (get) numBoom = Prefs::GetInt("NumBoom", 0);
    else Prefs::SetInt("NumBoom", std::max(numBoom, 0));
}

void ItemManager::UpdateNumShield(bool get) {
    if (get) numShield = Prefs::GetInt("NumShield", 0);
    else Prefs::SetInt("NumShield", std::max(numShield, 0));
}

void ItemManager::UpdateValue() {
    isDrag = Prefs::GetInt("IsTouch", 0) != 0;
    isBottom = Prefs::GetInt("IsBottom", 0) != 0;
}

// Flips the stored setting and then reloads it, so field and preference agree. UpdateValue reads
// both touch settings, so the other one is refreshed too.
void ItemManager::ChangeDrag() {
    Prefs::SetInt("IsTouch", isDrag ? 0 : 1);
    UpdateValue();
}

void ItemManager::ChangePositionDrag() {
    Prefs::SetInt("IsBottom", isBottom ? 0 : 1);
    UpdateValue();
}

void ItemManager::UpdateValueBoss() {
    int32_t level = Prefs::GetInt("Level", 0);
    if (level > 4 && Prefs::GetInt("LevelBossCheck_v2", 0) == 0) {
        // Integer division rounds down to a multiple of 4: level 11 gives 8 and level 5 gives 4.
        // LevelBossCheck_v2 lets this happen once; at level 4 or below it stays unset, so a later
        // call can still do it.
        int32_t boss = (level / 4) * 4;
        Prefs::SetInt("LevelBoss", boss);
        Prefs::SetInt("LevelBossSee", boss);
        Prefs::SetInt("LevelBossCheck_v2", 1);
    }
    lvBoss = Prefs::GetInt("LevelBoss", 0);
    lvBossSee = Prefs::GetInt("LevelBossSee", 0);
}

void ItemManager::UpdateCP() {
    combatPower = CombatPowerManager().CalculateTotalCP();
    Prefs::SetInt("CombatPower", combatPower);
    activeTourCP = RoomManager::CalcCPRange();
}

void ItemManager::UpdateWLPercent(int32_t players) {
    // Widened to 64 bits so that neither the sum nor wins * 100 can overflow. With 7 wins and 2
    // losses the result is 700 / 9, rounded down to 77.
    int64_t wins = Prefs::GetInt(Key("WinMulti", players), 0);
    int64_t losses = Prefs::GetInt(Key("LoseMulti", players), 0);
    int64_t games = wins + losses;
    // Damaged counts (a negative total) read as no games rather than dividing by them.
    wlPercent = games > 0 ? Clamp32(wins * 100 / games) : 0;
}

int32_t ItemManager::GetWLPercent(int32_t players) {
    // Overwrites the shared wlPercent, so that field holds the answer for the player count asked
    // last. After UpdateData that is 4.
    UpdateWLPercent(players);
    return wlPercent;
}

// Reads the keys without a player count; UpdateWLPercent uses numbered ones such as WinMulti2.
int32_t ItemManager::GetWL(bool isWin) { return Prefs::GetInt(isWin ? "WinMulti" : "LoseMulti", 0); }

// Clears only the fields in memory. The SkinActive preferences stay, and EnableSkinSuperLeague
// brings the chosen skins back from them.
void ItemManager::DisableSkinSuperLeague() {
    indexSkinSpaceship1 = indexSkinSpaceship2 = indexSkinSpaceship3 = indexSkinSpaceship4 = 0;
    indexSkinSpaceship5 = indexSkinSpaceship6 = indexSkinSpaceship7 = indexSkinSpaceship8 = 0;
}

int32_t* ItemManager::IndexSkinSpaceship(int ship) {
    int32_t* skins[] = {&indexSkinSpaceship1, &indexSkinSpaceship2, &indexSkinSpaceship3, &indexSkinSpaceship4,
                        &indexSkinSpaceship5, &indexSkinSpaceship6, &indexSkinSpaceship7, &indexSkinSpaceship8};
    // Ships count from 1 and the table from 0, so ship 1 is entry 0. Any number outside 1 to 8
    // gives null, which callers must test before writing through the pointer.
    return ship >= 1 && ship <= 8 ? skins[ship - 1] : nullptr;
}

void ItemManager::EnableSkinSuperLeague() {
    int32_t* skins[] = {&indexSkinSpaceship1, &indexSkinSpaceship2, &indexSkinSpaceship3, &indexSkinSpaceship4,
                        &indexSkinSpaceship5, &indexSkinSpaceship6, &indexSkinSpaceship7, &indexSkinSpaceship8};
    for (int n = 1; n <= 8; ++n) *skins[n - 1] = Prefs::GetInt(Key("SkinActive", n), 0);
}

void ItemManager::SetVip(int32_t nVip, int32_t lenghtVip) {
    vip = nVip;
    Prefs::SetInt("Vip", nVip);
    for (int32_t level = 1; level <= lenghtVip; ++level) {
        if (level > vip) continue;
        std::string key = Key("CollectVip", level);
        // Only a mark still at 0 becomes 1, so a mark with another value is kept. SetVip(3, 12)
        // touches CollectVip1 to CollectVip3, and a later call with a lower level clears none of
        // them.
        if (Prefs::GetInt(key, 0) == 0) Prefs::SetInt(key, 1);
    }
}

int32_t ItemManager::VipLevelForPoints(int32_t points) {
    // The level is the number of thresholds reached. Points equal to a threshold reach it, and
    // points below all of them give level 0.
    int32_t level = 0;
    for (int32_t threshold : VIP_THRESHOLDS)
        if (points >= threshold) ++level;
    return level;
}

// Works once per save: vipUpdate1 is set, and the level worked out from PointVip then replaces the
// stored one, whether higher or lower.
void ItemManager::CheckVipForUpdateOnly() {
    if (Prefs::GetInt("vipUpdate1", 0) != 0) return;
    Prefs::SetInt("vipUpdate1", 1);
    SetVip(VipLevelForPoints(Prefs::GetInt("PointVip", 0)), 12);
}

void ItemManager::AddInt(const std::string& key, int64_t value, int32_t defaultValue) {
    // A missing key starts from defaultValue. SetCurrentStartPack passes 1, so its first call
    // stores 2, while a counter with the default 0 would store 1.
    Prefs::SetInt(key, Clamp32(Prefs::GetInt(key, defaultValue) + value));
}

void ItemManager::AddNumSpaceShip(int32_t typeSpaceShip, int32_t value) { AddInt(Key("NumSpaceship", typeSpaceShip), value); }

// ---------------------------------------------------------------- scrambled counts

int32_t ItemManager::ReadCode(const std::string& key) {
    std::string text = Prefs::GetString(key, "");
    if (auto value = ScrambledNumber::Decode(text)) return *value;
    // The unreadable text is left in place here. The next AddCode on the key starts from this 0
    // and replaces it.
    Log::ErrorOnce("the count stored under " + key + " is unreadable; it counts as 0");
    return 0;
}

void ItemManager::WriteCode(int32_t value, const std::string& key) {
    // This test only warns; the value goes on to Encode unchanged.
    if (value > ScrambledNumber::MAX_VALUE || value < ScrambledNumber::MIN_VALUE)
        Log::Warn("the count {} for {} is beyond what can be stored; it is kept at the limit", value, key);
    Prefs::SetString(key, ScrambledNumber::Encode(value));
}

void ItemManager::AddCode(const std::string& key, int64_t value) {
    // A negative value takes away, and the result stops at 0: with 3 held, -5 leaves 0 and the
    // caller is not told. Code that must refuse an overspend has to look at the count first.
    int64_t sum = static_cast<int64_t>(ReadCode(key)) + value;
    WriteCode(static_cast<int32_t>(std::clamp<int64_t>(sum, 0, ScrambledNumber::MAX_VALUE)), key);
}

int32_t ItemManager::GetPiece() { return ReadCode("Piece"); }
void ItemManager::AddPiece(int32_t value) { AddCode("Piece", value); }
int32_t ItemManager::GetTicketMiniship() { return ReadCode("TicketMiniship"); }
// Adds to the tickets held, whatever its name suggests; a negative value spends them.
void ItemManager::SetTicketMiniship(int32_t value) { AddCode("TicketMiniship", value); }
int32_t ItemManager::GetNormalChest() { return ReadCode("NormalChest"); }
int32_t ItemManager::GetEpicChest() { return ReadCode("EpicChest"); }
void ItemManager::AddNormalChest(int32_t value) { AddCode("NormalChest", value); }
void ItemManager::AddEpicChest(int32_t value) { AddCode("EpicChest", value); }

// The overload with a reason also reports it. The report carries the reason but not the amount.
void ItemManager::AddNormalChest(int32_t value, CollectChest collectChest) {
    AddNormalChest(value);
    AnalysticManager::Instance()->CollectNormalChest(collectChest);
}

void ItemManager::AddEpicChest(int32_t value, CollectChest collectChest) {
    AddEpicChest(value);
    AnalysticManager::Instance()->CollectEpicChest(collectChest);
}

int32_t ItemManager::GetSuperWing(int32_t indexWing) { return ReadCode(Key("SuperWing", indexWing)); }
// Replaces the stored value, unlike the Add methods above; GetMaxWing counts a wing only when this
// value is exactly 1.
void ItemManager::SetSuperWing(int32_t indexWing, int32_t value) { WriteCode(value, Key("SuperWing", indexWing)); }
int32_t ItemManager::GetSuperWingUsing() { return ReadCode("SuperWingUsing"); }
void ItemManager::SetSuperWingUsing(int32_t value) { WriteCode(value, "SuperWingUsing"); }

int32_t ItemManager::GetMaxWing() {
    // The first wing counts without a look at its key, so the result is at least 1. It is a number
    // of wings, not the highest one: owning a single further wing gives 2, whichever it is.
    int32_t wings = 1;
    for (int32_t n = 2; n <= SyncDataUtil::MAX_WING; ++n)
        if (GetSuperWing(n) == 1) ++wings;
    return wings;
}

// ---------------------------------------------------------------- offers and counters

int32_t ItemManager::GetCurrentStartPack() { return Prefs::GetInt("CurrentStartPack", 1); }

void ItemManager::SetCurrentStartPack() {
    AddInt("CurrentStartPack", 1, 1);
    // The next pack starts with its own show count at 0.
    Prefs::SetInt("ShowStartPack", 0);
}

int32_t ItemManager::GetShowStartPack() { return Prefs::GetInt("ShowStartPack", 0); }

void ItemManager::SetShowStartPack() {
    int32_t shown = GetShowStartPack();
    // Four calls raise the count from 0 to 4, and the fifth moves on to the next pack.
    if (shown < 4) {
        Prefs::SetInt("ShowStartPack", shown + 1);
    } else {
        SetCurrentStartPack();
        Prefs::SetInt("ShowStartPack", 0);
    }
}

int32_t ItemManager::GetTimeReceiveCrystal() { return Prefs::GetInt("TimeReceiveCrystal", 0); }
void ItemManager::SetTimeReceiveCrystal(int32_t value) { Prefs::SetInt("TimeReceiveCrystal", value); }
int32_t ItemManager::GetDayPlayed() { return Prefs::GetInt("DayPlayed", 0); }
void ItemManager::SetDayPlayed() { AddInt("DayPlayed", 1); }
int32_t ItemManager::GetDaySaleItem(int32_t day) { return Prefs::GetInt(Key("CurrentSaleItem", day), 0); }
void ItemManager::SetDaySaleItem(int32_t day, int32_t value) { Prefs::SetInt(Key("CurrentSaleItem", day), value); }
int32_t ItemManager::GetPassLevelSpecial(int32_t level) { return Prefs::GetInt(Key("PassLevelSpecial", level), 0); }
void ItemManager::SetPassLevelSpecial(int32_t level) { Prefs::SetInt(Key("PassLevelSpecial", level), 1); }
int32_t ItemManager::GetPassSkinSpecial(int32_t level) { return Prefs::GetInt(Key("PassSkinSpecial", level), 0); }
void ItemManager::SetPassSkinSpecial(int32_t level) { Prefs::SetInt(Key("PassSkinSpecial", level), 1); }

// ---------------------------------------------------------------- weekly quest

int32_t ItemManager::GetCurrentWeekyQuest() { return Prefs::GetInt("CurrentWeekyQuest", 1); }

void ItemManager::SetCurrentWeekyQuest(bool isReset) {
    if (isReset) {
        Prefs::SetInt("CurrentWeekyQuest", 1);
        return;
    }
    int32_t step = GetCurrentWeekyQuest();
    // The step stops at 12: 11 becomes 12, and 12 stays until a reset.
    if (step <= 11) Prefs::SetInt("CurrentWeekyQuest", step + 1);
}

int32_t ItemManager::GetCurrentWeek() { return Prefs::GetInt("CurrentWeek", 0); }

void ItemManager::SetCurrentWeek(bool reset) {
    if (reset) {
        Prefs::SetInt("CurrentWeek", 1);
        return;
    }
    int32_t week = GetCurrentWeek();
    // The week stops at 10. UpdateTimeWeekyQuest looks for that 10 and asks for a reset, so the
    // weeks run from 1 to 10 and begin again at 1.
    if (week <= 9) Prefs::SetInt("CurrentWeek", week + 1);
}

int32_t ItemManager::GetItemWeekyQuest() { return Prefs::GetInt("ItemWeekyQuest", 0); }

void ItemManager::SetItemWeekyQuest(int32_t value) {
    // 0 clears the count and any other value is added to it: with 5 held, 3 gives 8.
    if (value == 0) Prefs::SetInt("ItemWeekyQuest", 0);
    else AddInt("ItemWeekyQuest", value);
}

void ItemManager::UpdateTimeWeekyQuest() {
    DateTime now = TimeFromToGoogle::Now();
    // A missing or unreadable date reads as now, so no time is left and a new week starts at once.
    timeRemainQuest = ReadTimestamp("TimeWeekyQuest", now);
    countDownWeekyQuest = timeRemainQuest - now;
    // While the week still runs nothing is written, so the method can be called as often as needed
    // to refresh the countdown.
    if (countDownWeekyQuest > TimeSpan::Zero()) return;

    // Counted from now, not from the end of the old week. After a long absence one new week starts
    // and the week number moves by one, however many periods went by.
    timeRemainQuest = now.AddSeconds(timeResetWeek);
    WriteTimestamp("TimeWeekyQuest", timeRemainQuest);
    SetCurrentWeekyQuest(true);
    WriteTimestamp("TimeWaittingQuest", now);

    int32_t cooldown = 0;
    // From VIP level 12 on the cooldown is 0, so the stored end of the wait is now.
    if (vip < 12) {
        // The step was put back to 1 above, so this reads the first entry; the clamp keeps the
        // index inside the table for any other step.
        int32_t step = std::clamp(GetCurrentWeekyQuest(), 1, static_cast<int32_t>(timeCooldownQuest.size()));
        cooldown = timeCooldownQuest[step - 1];
    }
    WriteTimestamp("CountDownWeekyQuest", now.AddSeconds(cooldown));

    if (GetCurrentWeek() == 10) SetCurrentWeek(true);
    else SetCurrentWeek(false);
    SetItemWeekyQuest(0);
}

int32_t ItemManager::GetWaittingQuest() { return Prefs::GetInt("WaitingQuest", 0); }
void ItemManager::SetWaitingQuest(int32_t value) { Prefs::SetInt("WaitingQuest", value); }

// ---------------------------------------------------------------- wingmen

int32_t ItemManager::GetMiniShip(int32_t miniShip) { return Prefs::GetInt(Key("MiniShip", miniShip), 0); }
void ItemManager::SetMiniShip(int32_t miniShip) { Prefs::SetInt(Key("MiniShip", miniShip), 1); }
int32_t ItemManager::GetPowerMiniShip(int32_t miniShip) { return Prefs::GetInt(Key("PowerMiniShip", miniShip), 0); }
// Raises the stored power by 1 with each call, whereas SetMiniShip only sets a mark to 1.
void ItemManager::SetPowerMiniShip(int32_t miniShip) { AddInt(Key("PowerMiniShip", miniShip), 1); }

// ---------------------------------------------------------------- timestamps

DateTime ItemManager::ReadTimestamp(const std::string& key, const DateTime& defaultValue) {
    std::string text = Prefs::GetString(key, "0");
    auto binary = ParseInt64(text);
    if (!binary) {
        Log::ErrorOnce("the date stored under " + key + " is unreadable; the default is used");
        return defaultValue;
    }
    // A missing key reads as "0", so a date never written gives the default without a log entry.
    // Only text that is no number, or a number that is no date, is logged.
    if (*binary == 0) return defaultValue;
    if (auto date = DateTime::FromBinary(*binary)) return *date;
    Log::ErrorOnce("the date stored under " + key + " is impossible; the default is used");
    return defaultValue;
}

void ItemManager::WriteTimestamp(const std::string& key, const DateTime& value) {
    // The date is kept as text because its 64-bit form does not fit a 32-bit integer preference.
    // ReadTimestamp parses the same form.
    Prefs::SetString(key, value.ToBinaryString());
}

DateTime ItemManager::ConvertTimestampToUTCtime(int64_t milliseconds) {
    // Counts from the 1970 UTC epoch: 1500 gives half past the first second of that day.
    return DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc).AddTicks(milliseconds * TimeSpan::TICKS_PER_MILLISECOND);
}

int64_t ItemManager::ConvertUTCtimeToTimestamp(const DateTime& time) {
    // The division drops whatever is left below a whole millisecond, so converting to a timestamp
    // and back can lose that part.
    return (time - DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc)).Ticks() / TimeSpan::TICKS_PER_MILLISECOND;
}

// ---------------------------------------------------------------- other counters

int32_t ItemManager::GetCountShowSub(int32_t type) { return Prefs::GetInt(Key("CountShowSub", type), 0); }
void ItemManager::SetCountShowSub(int32_t type, int32_t value) { Prefs::SetInt(Key("CountShowSub", type), value); }
int32_t ItemManager::GetCountVideoReward() { return Prefs::GetInt("CountViewRewardedVideo", 0); }
void ItemManager::SetCountVideoReward() { AddInt("CountViewRewardedVideo", 1); }
int32_t ItemManager::GetCountClickVideoReward() { return Prefs::GetInt("CountClickRewardedVideo", 0); }
void ItemManager::SetCountClickVideoReward() { AddInt("CountClickRewardedVideo", 1); }
int32_t ItemManager::GetOpenVideoReward() { return Prefs::GetInt("CountOpenRewardedVideo", 0); }
void ItemManager::SetOpenVideoReward() { AddInt("CountOpenRewardedVideo", 1); }
int32_t ItemManager::GetRewardPVPRank(int32_t levelRank) { return Prefs::GetInt(Key("RewardPVPRank", levelRank), 0); }
void ItemManager::SetRewardPVPRank(int32_t levelRank) { Prefs::SetInt(Key("RewardPVPRank", levelRank), 1); }
int32_t ItemManager::GetArenaWin() { return Prefs::GetInt("arenaWinCount", 0); }
void ItemManager::SetArenaWin(int32_t value) { Prefs::SetInt("arenaWinCount", value); }
// A player without a stored count starts with 3 hearts.
int32_t ItemManager::GetArenaRemainHeart() { return Prefs::GetInt("arenaHeartCount", 3); }
void ItemManager::SetArenaRemainHeart(int32_t value) { Prefs::SetInt("arenaHeartCount", value); }
// A ship never touched reads 1, which differs from the 2 and 0 that CheckButtonHaveNotice writes.
int32_t ItemManager::GetButtonHaveNotice(int32_t typeShip) { return Prefs::GetInt(Key("ButtonHaveNotice", typeShip), 1); }
void ItemManager::SetButtonHaveNotice(int32_t typeShip, int32_t index) { Prefs::SetInt(Key("ButtonHaveNotice", typeShip), index); }
void ItemManager::CheckButtonHaveNotice(int32_t typeShip, bool isAction) { SetButtonHaveNotice(typeShip, isAction ? 2 : 0); }
int32_t ItemManager::GetSeenNewShip(int32_t typeShip) { return Prefs::GetInt(Key("SeenNewShip", typeShip), 0); }
void ItemManager::SetSeenNewShip(int32_t typeShip) { Prefs::SetInt(Key("SeenNewShip", typeShip), 1); }

// ---------------------------------------------------------------- start-up load

void ItemManager::UpdateData() {
    lvBoss = Prefs::GetInt("LevelBoss", 0);
    lvBossSee = Prefs::GetInt("LevelBossSee", 0);
    // 0 means no wing in use, which is also what an unreadable count gives; wing 1 then takes the
    // place.
    if (GetSuperWingUsing() == 0) SetSuperWingUsing(1);

    // The screen never sleeps and multi-touch stays off: nothing to do on a desktop.
    KeepAcrossScenes(object());

    vip = Prefs::GetInt("Vip", 0);
    EnableSkinSuperLeague();
    // Written at each load, so the first three ships are there whatever the save held before.
    for (int n = 1; n <= 3; ++n) Prefs::SetInt(UpgradeWP::GetSpaceShipPrefs(n), 1);

    UpdateValue();
    UpdateWLPercent(2);
    UpdateWLPercent(4);
    UpdateCP();
    UpdateNumBoom(true);
    UpdateNumLife(true);
    UpdateNumPower(true);
    UpdateNumSuper(true);
    UpdateNumShield(true);

    secFreeSpin = Prefs::GetInt("SecFreeSpinNew", 0);
    // Carries the mark under the unnumbered key over to StartPackNew2, one of the four that Start
    // counts for Pass3Days.
    if (Prefs::GetInt("StartPackNew", 0) == 1) Prefs::SetInt("StartPackNew2", 1);
}

#ifdef NR_DEVELOPMENT
void ItemManager::Cheat() {
    Prefs::SetInt("mileStoneWave", 5);
    Prefs::SetInt("Pass3Days", 1);
    // Pieces and tickets are added to what is held, so calling this again raises them; the other
    // entries are set to fixed values.
    AddPiece(2000);
    SetTicketMiniship(500);
    for (int n = 1; n <= 10; ++n) Prefs::SetInt(UpgradeWP::GetSpaceShipPrefs(n), 1);
    // Ships 1-8 own their first n skins; ships 9 and 10 have none to own.
    constexpr int SKINS[] = {3, 1, 1, 2, 2, 1, 2, 1};
    // Ship and skin number are joined without a separator: ship 1 with three skins sets Skin11,
    // Skin12 and Skin13.
    for (int ship = 1; ship <= 8; ++ship)
        for (int skin = 1; skin <= SKINS[ship - 1]; ++skin)
            Prefs::SetInt("Skin" + std::to_string(ship) + std::to_string(skin), 1);
    Prefs::SetInt("Level", 100);
    Prefs::SetInt("LevelBossSee", 4);
    Prefs::SetInt("x2Gold", 1);
    for (int level = 1; level <= testLevel; ++level) Prefs::SetInt(Key("PassCampaign", level), 3);
    // Written straight to the preferences, past the wallet, so its static copies keep their old
    // amounts until they are loaded again.
    Prefs::SetInt("Gold", 10000);
    Prefs::SetInt("TotalCrystal", 100);
    Prefs::SetInt("Vip", 1);
    for (int n = 1; n <= 10; ++n) Prefs::SetInt(Key("CollectVip", n), 1);
    Prefs::SetInt("PointVip", 2000);
}
#endif
