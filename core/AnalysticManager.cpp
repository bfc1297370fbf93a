/*
 * Turns saved values into user properties and hands them as text to propertySink; currency and
 * chest events go to economySink with their reason as a number. When a sink is empty, its data is
 * dropped silently. Setting initFirebase makes the next Update send the main batch of properties.
 * The day total, ship list and Facebook id are outside that batch, because their values come from
 * the caller.
 */
#include "core/AnalysticManager.h"

#include "state/ItemManager.h"
#include "state/SyncDataUtil.h"

#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"

#include <string>

using engine::Prefs;

NR_COMPONENT(AnalysticManager) { type.Field("initFirebase", &AnalysticManager::initFirebase); }

void AnalysticManager::Update() {
    if (!initFirebase) return;
    // Cleared first, so the batch goes out once per setting of the flag and not on every frame.
    initFirebase = false;
    SetLevelProperties();
    SetCrystalProperties();
    SetGoldProperties();
    SetCpProperties();
    SetPiecePropertie();
    SetVIPProperties();
    DaylastPlay();
    SetTryUserProperties();
}

namespace {
void TrackEconomy(const char* event, int reason, int amount) {
    if (AnalysticManager::economySink) AnalysticManager::economySink(event, reason, amount);
}
} // namespace

// The leading :: is needed: inside the class, the plain name means the method, which hides the
// enum of the same name.
void AnalysticManager::CollectGold(::CollectGold reason, int amount) { TrackEconomy("CollectGold", int(reason), amount); }
void AnalysticManager::SpendGold(::SpendGold reason, int amount) { TrackEconomy("SpendGold", int(reason), amount); }
void AnalysticManager::CollectCrystal(::CollectCrystal reason, int amount) {
    TrackEconomy("CollectCrystal", int(reason), amount);
}
void AnalysticManager::SpendCrystal(::SpendCrystal reason, int amount) { TrackEconomy("SpendCrystal", int(reason), amount); }
void AnalysticManager::CollectEpicChest(::CollectChest source) { TrackEconomy("CollectEpicChest", int(source), 0); }
void AnalysticManager::CollectNormalChest(::CollectChest source) { TrackEconomy("CollectNormalChest", int(source), 0); }

void AnalysticManager::PopupShow(const std::string& sku) { engine::Log::Info("{}", sku); }

void AnalysticManager::SetPropertieUser(const std::string& key, const std::string& value) {
    if (propertySink) propertySink(key, value);
}

// Integer division cuts the lower digits and the multiplication restores the scale: 57 gives 50,
// and 4567 gives 4000. Negative amounts report 0, and everything from 10000 up reports 10000.
int AnalysticManager::CrystalBucket(int crystals) {
    if (crystals < 0) return 0;
    if (crystals < 10) return crystals;
    if (crystals < 100) return crystals / 10 * 10;
    if (crystals < 1000) return crystals / 100 * 100;
    if (crystals < 10000) return crystals / 1000 * 1000;
    return 10000;
}

// The result is in thousands of gold, unlike the crystal bucket: 45,678 gives k = 45 and reports
// 40, and 1,234,567 gives k = 1234 and reports 1000. Ten million and above report 10000.
int AnalysticManager::GoldBucket(int gold) {
    int k = gold / 1000;
    // Amounts from -999 to -1 need no clamp, since the division already truncates them to 0.
    if (gold <= -1000) return 0;
    if (gold < 10000) return k;
    if (gold < 100000) return k / 10 * 10;
    if (gold < 1000000) return k / 100 * 100;
    if (gold < 10000000) return k / 1000 * 1000;
    return 10000;
}

void AnalysticManager::SetLevelProperties() {
    int level = Prefs::GetInt("Level", 0);
    // A level outside the range sends nothing at all, not a clamped value.
    if (level >= 0 && level <= SyncDataUtil::MAX_LEVEL) SetPropertieUser("Level", std::to_string(level));
}

void AnalysticManager::SetCrystalProperties() {
    SetPropertieUser("Crystal", std::to_string(CrystalBucket(Prefs::GetInt("TotalCrystal", 0))));
}

void AnalysticManager::SetGoldProperties() { SetPropertieUser("Gold", std::to_string(GoldBucket(Prefs::GetInt("Gold", 0)))); }

// Sent in whole thousands: 12,999 goes out as 12.
void AnalysticManager::SetCpProperties() { SetPropertieUser("CP", std::to_string(Prefs::GetInt("CombatPower", 0) / 1000)); }

void AnalysticManager::SetPiecePropertie() { SetPropertieUser("Piece", std::to_string(ItemManager::Instance()->GetPiece())); }

void AnalysticManager::SetVIPProperties() { SetPropertieUser("Vip", std::to_string(Prefs::GetInt("Vip", 0))); }

void AnalysticManager::DaylastPlay() {
    // Days are counted from this fixed date, not from the player's previous session; the cast
    // drops the part day.
    engine::DateTime first(2018, 6, 1);
    int days = static_cast<int>((engine::DateTime::Now() - first).TotalDays());
    SetPropertieUser("DayLastPlay", std::to_string(days));
}

void AnalysticManager::SetTryUserProperties() {
    int tryUser = Prefs::GetInt("tryNowUser", 0);
    // 0 is also the default for a missing key, so an unset value sends no property.
    if (tryUser != 0) SetPropertieUser("TryUser", std::to_string(tryUser));
}

void AnalysticManager::SetDayTotalPlayPropertie(int day) { SetPropertieUser("DayTotalPlay", std::to_string(day)); }

void AnalysticManager::SetListSpaceShipProperties(int64_t listShip) { SetPropertieUser("SpaceShip", std::to_string(listShip)); }

void AnalysticManager::SetFacebookIdProperties(const std::string& id) { SetPropertieUser("FacebookId", id); }
