/*
 * Checks the round trip between the preference store and a SyncData record, and the text
 * scrambler. GetAllPlayerPrefData reads the store into a record, ToJson and FromJson carry that
 * record as JSON, and SetAllPlayerPrefData writes it back. The tests share the static Prefs store,
 * so several call DeleteAll between taking a snapshot and applying it, which leaves only the keys
 * that the apply step wrote. A record with an unusable shape or text is refused as a whole, while
 * counts outside their range are clamped and accepted.
 */
#include "BuildPaths.h"
#include "state/StateTest.h"

#include "state/EncryptManager.h"
#include "state/ScrambledNumber.h"

#include "engine/Resources.h"

#include <algorithm>

using engine::Prefs;

namespace {

class SnapshotTest : public StateTest {
protected:
    // Writes a distinct valid value under every key the snapshot carries.
    static void FillEverySnapshotKey() {
        // One counter runs through all fields, so neighbouring values normally differ and a value
        // stored under the wrong key shows up in the dump.
        int n = 0;
        auto pick = [&n](const SyncField& f) {
            ++n;
            // Open-ended limits are replaced by -1000 and 100000 to keep the numbers small, and
            // the 64-bit type keeps hi - lo + 1 from overflowing. For a fully open field with n =
            // 1 the result is -1000 + 37 = -963; for a range of 0 to 3 it is 37 % 4 = 1.
            int64_t lo = f.minValue == INT32_MIN ? -1000 : f.minValue;
            int64_t hi = f.maxValue == INT32_MAX ? 100000 : f.maxValue;
            return static_cast<int32_t>(lo + (n * 37) % (hi - lo + 1));
        };
        for (const SyncField& f : SyncDataFields::All()) {
            // Special fields are not filled through the field table; the three SuperWing keys are
            // written by the loop at the end.
            if (f.special) continue;
            switch (f.kind) {
            case SyncField::Kind::Int: Prefs::SetInt(f.key, pick(f)); break;
            case SyncField::Kind::Text:
                // A scrambled or timestamp field must hold text its reader can parse, so these two
                // cases come before the free text. The day is 1 + n % 28, which stays within 1 to
                // 28 and is valid in January.
                if (f.scrambled) Prefs::SetString(f.key, ScrambledNumber::Encode(++n));
                else if (f.timestamp) Prefs::SetString(f.key, engine::DateTime(2030, 1, 1 + n % 28).ToBinaryString());
                else Prefs::SetString(f.key, "text " + std::to_string(++n));
                break;
            case SyncField::Kind::Array:
                // Each element advances the counter, so two swapped elements would normally be
                // noticed.
                for (int i = 0; i < f.size; ++i) Prefs::SetInt(f.KeyAt(i), pick(f));
                break;
            }
        }
        // Gives the wings the states 0, 1, 0, so a mix of owned and not owned goes through the
        // round trip.
        for (int w = 1; w <= 3; ++w) Prefs::SetString("SuperWing" + std::to_string(w), ScrambledNumber::Encode(w == 2));
    }
};

// Absent keys do not all read as zero or empty text: some fields have their own absent value, such
// as 1 or "NoName".
TEST_F(SnapshotTest, SnapshotOfAnEmptyStore) {
    SyncData s = SyncDataUtil::GetAllPlayerPrefData();
    EXPECT_EQ(s.deviceId, SavedGameManager::GetDeviceId());
    EXPECT_EQ(s.superTimeCard, 1);
    EXPECT_EQ(s.gun10StateEndless, 1);
    EXPECT_EQ(s.userName, "NoName");
    EXPECT_EQ(s.currentID, "empty");
    EXPECT_EQ(s.currentVRs, "empty");
    EXPECT_EQ(s.level, 0);
    EXPECT_EQ(s.FriendListB, "");
    // A snapshot carries 4 start packs even from an empty store, while a default-constructed
    // record holds 6. The two kinds of empty record are therefore not interchangeable.
    EXPECT_EQ(s.startPacks.size(), 4u);
    EXPECT_EQ(s.crystalDrops, std::vector<int32_t>(204, 0));
    EXPECT_EQ(engine::Prefs::Store().Count(), 0u) << "building a snapshot writes nothing";

    SyncData empty;
    EXPECT_EQ(empty.startPacks.size(), 6u); // the empty record's own size
    EXPECT_EQ(empty.highScores.size(), 68u);
    EXPECT_EQ(empty.userName, "");
}

TEST_F(SnapshotTest, StoreToSnapshotToEmptyStoreGivesTheSameKeysAndValues) {
    FillEverySnapshotKey();
    nlohmann::ordered_json before = Prefs::Dump();
    SyncData snapshot = SyncDataUtil::GetAllPlayerPrefData();

    // Without this, a key the apply step forgot would still be there from the filling and the
    // comparison would pass.
    Prefs::DeleteAll();
    ASSERT_TRUE(SyncDataUtil::SetAllPlayerPrefData(snapshot));
    EXPECT_EQ(Prefs::Dump(), before);
    EXPECT_EQ(SyncDataUtil::GetAllPlayerPrefData(), snapshot);
}

TEST_F(SnapshotTest, EmptyStoreSnapshotAppliedAndRebuiltIsUnchanged) {
    SyncData first = SyncDataUtil::GetAllPlayerPrefData();
    ASSERT_TRUE(SyncDataUtil::SetAllPlayerPrefData(first));
    EXPECT_EQ(SyncDataUtil::GetAllPlayerPrefData(), first);
    // Applying the snapshot stores the absent values as real keys, but the device identifier is
    // not among them.
    EXPECT_FALSE(Prefs::HasKey("deviceId"));
    EXPECT_EQ(Prefs::GetInt("CardTimeSuper"), 1);
    EXPECT_EQ(Prefs::GetString("NameUser"), "NoName");
}

TEST_F(SnapshotTest, WireFormRoundTrips) {
    FillEverySnapshotKey();
    SyncData snapshot = SyncDataUtil::GetAllPlayerPrefData();
    auto json = snapshot.ToJson();
    EXPECT_EQ(json.begin().key(), "deviceId");
    // The ordered JSON type keeps insertion order, so the first and last members can be checked by
    // position.
    EXPECT_EQ((--json.end()).key(), "rentPack") << "a running ship rental travels last";
    auto back = SyncData::FromJson(nlohmann::ordered_json::parse(json.dump()));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, snapshot);

    EXPECT_FALSE(SyncData::FromJson(nlohmann::ordered_json::array()).has_value());
    // Each bad value must make the whole parse fail; no partly filled record is returned.
    json["gold"] = "lots";
    EXPECT_FALSE(SyncData::FromJson(json).has_value());
    // 5000000000 is above the 32-bit maximum of 2147483647 and must be refused rather than cut
    // down to fit.
    json["gold"] = 5000000000LL;
    EXPECT_FALSE(SyncData::FromJson(json).has_value());
    // Gold is made valid again first, so the mixed highScores array is the only reason left for
    // the refusal.
    json["gold"] = 1;
    json["highScores"] = {1, "x"};
    EXPECT_FALSE(SyncData::FromJson(json).has_value());

    // Members a record lacks: numbers as the empty record, texts as their key's absent value.
    auto sparse = SyncData::FromJson(nlohmann::ordered_json{{"gold", 12}});
    ASSERT_TRUE(sparse.has_value());
    EXPECT_EQ(sparse->gold, 12);
    EXPECT_EQ(sparse->userName, "NoName");
    EXPECT_EQ(sparse->passLevelSpecial.size(), 10u);
}

// Pins which array index belongs to which key. Saved records depend on this order, so changing it
// would put old values under other keys.
TEST_F(SnapshotTest, ElementOrderOfTheKeyPatterns) {
    // The first digit is the group and the rest is the number from 1 to 68, giving index (group -
    // 1) * 68 + number - 1. CrystalDrop168 lands at 67, CrystalDrop21 at 68 and CrystalDrop368 at
    // 203.
    Prefs::SetInt("CrystalDrop11", 11);
    Prefs::SetInt("CrystalDrop168", 168);
    Prefs::SetInt("CrystalDrop21", 21);
    Prefs::SetInt("CrystalDrop368", 368);
    // Skins come in pairs, so Skin21 follows Skin12 at index 2 and Skin92 is index 8 * 2 + 1 = 17.
    Prefs::SetInt("Skin11", 1);
    Prefs::SetInt("Skin12", 2);
    Prefs::SetInt("Skin21", 3);
    Prefs::SetInt("Skin92", 4);
    // Index 29 is stored under the number 1000. ClaimChestBoss29 gets a different value here to
    // show that it is not read.
    Prefs::SetInt("ClaimChestBoss1000", 7);
    Prefs::SetInt("ClaimChestBoss29", 9);
    Prefs::SetInt("ClaimChestBoss0", 5);
    Prefs::SetInt("Archiverment0", 3);
    Prefs::SetInt("AchieveClaimed149", 1);
    // The two ship keys disagree on purpose: index 8 must come from SpaceShipNew9, not from
    // SpaceShip9.
    Prefs::SetInt("SpaceShipNew9", 1);
    Prefs::SetInt("SpaceShip9", 0);
    SyncData s = SyncDataUtil::GetAllPlayerPrefData();
    EXPECT_EQ(s.crystalDrops[0], 11);
    EXPECT_EQ(s.crystalDrops[67], 168);
    EXPECT_EQ(s.crystalDrops[68], 21);
    EXPECT_EQ(s.crystalDrops[203], 368);
    EXPECT_EQ((std::vector<int32_t>(s.skills.begin(), s.skills.begin() + 3)), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(s.skills[17], 4);
    EXPECT_EQ(s.claimChestBoss[29], 7);
    EXPECT_EQ(s.claimChestBoss[0], 5);
    EXPECT_EQ(s.archiverment[0], 3);
    EXPECT_EQ(s.listAchievementClaimed[149], 1);
    EXPECT_EQ(s.ownedShips[8], 1);

    // Starting from an empty store shows which of the paired keys the apply step writes.
    Prefs::DeleteAll();
    s.claimChestBoss[29] = 1;
    ASSERT_TRUE(SyncDataUtil::SetAllPlayerPrefData(s));
    EXPECT_EQ(Prefs::GetInt("ClaimChestBoss1000"), 1);
    EXPECT_FALSE(Prefs::HasKey("ClaimChestBoss29"));
    EXPECT_FALSE(Prefs::HasKey("SpaceShip9"));
    EXPECT_EQ(Prefs::GetInt("CrystalDrop21"), 21);
}

TEST_F(SnapshotTest, ShortArraysWriteWhatTheRulesAllow) {
    // These keys lie beyond the short arrays set below, so their values afterwards tell whether
    // the rest was left alone or zeroed.
    Prefs::SetInt("HighScore5", 55);
    Prefs::SetInt("CrystalDrop15", 5);
    Prefs::SetInt("AchieveClaimed100", 1);
    Prefs::SetInt("ClaimChestBoss30", 1);
    SyncData s = SyncDataUtil::GetAllPlayerPrefData();
    s.highScores = {1, 2};
    s.crystalDrops = {9};
    s.listAchievementClaimed = {};
    s.claimChestBoss = {1, 1};
    ASSERT_TRUE(SyncDataUtil::SetAllPlayerPrefData(s));
    EXPECT_EQ(Prefs::GetInt("HighScore2"), 2);
    EXPECT_EQ(Prefs::GetInt("HighScore5"), 55); // beyond what the record holds: untouched
    EXPECT_FALSE(Prefs::HasKey("HighScore3"));
    EXPECT_EQ(Prefs::GetInt("CrystalDrop11"), 9);
    // The default of -1 separates a stored 0 from a key that was not written.
    EXPECT_EQ(Prefs::GetInt("CrystalDrop15", -1), 0); // always every key
    EXPECT_TRUE(Prefs::HasKey("CrystalDrop368"));
    EXPECT_EQ(Prefs::GetInt("AchieveClaimed100", -1), 0);
    EXPECT_TRUE(Prefs::HasKey("AchieveClaimed149"));
    // Chest claims follow the high-score rule: with two elements in the record, the key for index
    // 30 keeps its value.
    EXPECT_EQ(Prefs::GetInt("ClaimChestBoss30"), 1);
}

TEST_F(SnapshotTest, LongArraysWriteNoExtraKeys) {
    SyncData s = SyncDataUtil::GetAllPlayerPrefData();
    // Each array is longer than its key range. Element 204 of the crystal drops would continue the
    // pattern as CrystalDrop41, which must not appear.
    s.passCampains.assign(80, 2);
    s.crystalDrops.assign(300, 1);
    s.claimChestBoss.assign(40, 1);
    ASSERT_TRUE(SyncDataUtil::SetAllPlayerPrefData(s));
    EXPECT_EQ(Prefs::GetInt("PassCampaign68"), 2);
    EXPECT_FALSE(Prefs::HasKey("PassCampaign69"));
    EXPECT_FALSE(Prefs::HasKey("CrystalDrop41"));
    EXPECT_FALSE(Prefs::HasKey("ClaimChestBoss35"));
}

// Validation has to finish before the first write. A record refused halfway through would leave
// the player with a mixture of two saves.
TEST_F(SnapshotTest, RefusedRecordsChangeNothing) {
    FillEverySnapshotKey();
    const nlohmann::ordered_json before = Prefs::Dump();
    const SyncData good = SyncDataUtil::GetAllPlayerPrefData();

    // Each entry damages one field, and its name is printed when the check fails, so a failure
    // points to the rule that broke.
    std::vector<std::pair<std::string, std::function<void(SyncData&)>>> broken = {
        {"short skills", [](SyncData& s) { s.skills.resize(17); }},
        {"short special missions", [](SyncData& s) { s.passLevelSpecial.clear(); }},
        {"short special skins", [](SyncData& s) { s.passLevelSpecialSkin.resize(9); }},
        {"short quest progress", [](SyncData& s) { s.progressItemDailyQuest.resize(5); }},
        {"short quest ids", [](SyncData& s) { s.idItemDailyQuest.resize(2); }},
        {"unreadable chests", [](SyncData& s) { s.normalChest = "12ab"; }},
        {"unreadable pieces", [](SyncData& s) { s.piece = std::string(33, '1'); }},
        {"unreadable wings", [](SyncData& s) { s.wingSuper = "1,0"; }},
        {"impossible day", [](SyncData& s) { s.day = 400; }},
        {"impossible year", [](SyncData& s) { s.year = -3; }},
        {"impossible subscription date", [](SyncData& s) { s.timeGetGoldSubscription = "tomorrow"; }},
        {"subscription date out of range", [](SyncData& s) { s.timeGetCrystalSubscription = "4611686018427387903"; }},
    };
    for (auto& [what, breakIt] : broken) {
        // A fresh copy of the good record for every case keeps earlier damage from causing the
        // refusal.
        SyncData bad = good;
        bad.gold = 1; // would change the store if applied
        breakIt(bad);
        EXPECT_FALSE(SyncDataUtil::SetAllPlayerPrefData(bad)) << what;
        EXPECT_EQ(Prefs::Dump(), before) << what;
    }
}

// Numbers outside their range do not refuse the record. Each is moved to the nearest limit, so
// level 500 becomes 69 and vip 40 becomes 12.
TEST_F(SnapshotTest, CountsAndCurrenciesAreClampedToTheirRanges) {
    SyncData s = SyncDataUtil::GetAllPlayerPrefData();
    s.gold = -50;
    s.crystals = -1;
    s.vip = 40;
    s.level = 500;
    s.numBoom = -3;
    s.passCampains[0] = 9;
    s.powerUpSpaceships[1] = 99;
    s.luckyShipCard = 12;
    s.crystalDrops[5] = -4;
    s.rankPoint = -12; // no range of its own
    ASSERT_TRUE(SyncDataUtil::SetAllPlayerPrefData(s));
    // Where the expected value is 0, the read passes -1 as its default so that a missing key
    // cannot pass for a clamped one.
    EXPECT_EQ(Prefs::GetInt("Gold", -1), 0);
    EXPECT_EQ(Prefs::GetInt("TotalCrystal", -1), 0);
    EXPECT_EQ(Prefs::GetInt("Vip"), 12);
    EXPECT_EQ(Prefs::GetInt("Level"), 69);
    EXPECT_EQ(Prefs::GetInt("NumBoom", -1), 0);
    EXPECT_EQ(Prefs::GetInt("PassCampaign1"), 3);
    EXPECT_EQ(Prefs::GetInt("PowerUpShip2"), 10);
    EXPECT_EQ(Prefs::GetInt("CardLuckyShip"), 4);
    EXPECT_EQ(Prefs::GetInt("CrystalDrop16", -1), 0);
    EXPECT_EQ(Prefs::GetInt("RankPoint"), -12);
}

// Wing states merge instead of overwriting: the copy holds 1, 0, 1 and wing 2 is owned here, so
// all three end up as 1. Restoring never takes a wing away.
TEST_F(SnapshotTest, SuperWingsTravelTogetherAndOwnedWingsStay) {
    Prefs::SetString("SuperWing1", ScrambledNumber::Encode(1));
    Prefs::SetString("SuperWing2", ScrambledNumber::Encode(0));
    Prefs::SetString("SuperWing3", ScrambledNumber::Encode(1));
    SyncData s = SyncDataUtil::GetAllPlayerPrefData();

    Prefs::DeleteAll();
    Prefs::SetString("SuperWing2", ScrambledNumber::Encode(1)); // owned here, not in the copy
    ASSERT_TRUE(SyncDataUtil::SetAllPlayerPrefData(s));
    EXPECT_EQ(ItemManager::ReadCode("SuperWing1"), 1);
    EXPECT_EQ(ItemManager::ReadCode("SuperWing2"), 1);
    EXPECT_EQ(ItemManager::ReadCode("SuperWing3"), 1);

    // An older record with a single state applies it to every wing not owned here.
    Prefs::DeleteAll();
    Prefs::SetString("SuperWing3", ScrambledNumber::Encode(1));
    s.wingSuper = ScrambledNumber::Encode(0);
    ASSERT_TRUE(SyncDataUtil::SetAllPlayerPrefData(s));
    EXPECT_EQ(ItemManager::ReadCode("SuperWing1"), 0);
    EXPECT_EQ(ItemManager::ReadCode("SuperWing3"), 1);
}

// Both fields are stored under TicketMiniship, so the order of writing decides: 3 is written first
// and 8 replaces it.
TEST_F(SnapshotTest, SharedKeyTakesTheLaterField) {
    SyncData s = SyncDataUtil::GetAllPlayerPrefData();
    s.ticketMiniship = ScrambledNumber::Encode(3);
    s.ticket = ScrambledNumber::Encode(8);
    ASSERT_TRUE(SyncDataUtil::SetAllPlayerPrefData(s));
    EXPECT_EQ(ItemManager::ReadCode("TicketMiniship"), 8);
}

// The foreign identifier is accepted without an error but ignored, and the next snapshot again
// reports this device's own.
TEST_F(SnapshotTest, DeviceIdentifierIsNeverRestored) {
    SyncData s = SyncDataUtil::GetAllPlayerPrefData();
    s.deviceId = "someone-else";
    ASSERT_TRUE(SyncDataUtil::SetAllPlayerPrefData(s));
    EXPECT_EQ(SyncDataUtil::GetAllPlayerPrefData().deviceId, SavedGameManager::GetDeviceId());
}

// ---------------------------------------------------------------- the text scrambler

TEST_F(SnapshotTest, PassPhraseIsTheShippedSetting) {
    // The phrase is looked up in the game's data, so the data directory has to be set before Key()
    // is called.
    engine::Resources::SetDataDir(NR_SOURCE_DIR "/resources");
    std::u16string key = EncryptManager::Key();
    EXPECT_EQ(key.size(), 33u);
    EXPECT_EQ(std::count(key.begin(), key.end(), u'.'), 4);
    auto encoded = EncryptManager::encode("hello");
    ASSERT_TRUE(encoded.has_value());
    EXPECT_NE(*encoded, "hello");
    EXPECT_EQ(EncryptManager::decode(*encoded), "hello");
}

TEST_F(SnapshotTest, ScramblerRoundTripsEveryText) {
    // A fixed key makes the round trips independent of the shipped setting. The texts include an
    // emoji, which takes two UTF-16 units and must survive as a pair.
    EncryptManager::SetKey("abc.def");
    // 'A' ^ 'a' is a blank: trimming the scrambled form would break these.
    for (std::string text : {"Abc", "xyzA", "A", "plain", "Ünïcödé ✓ 星", "with inner  blanks", "😀 emoji", ""}) {
        auto encoded = EncryptManager::encode(text);
        ASSERT_TRUE(encoded.has_value()) << text;
        EXPECT_EQ(EncryptManager::decode(*encoded), text) << text;
    }
    // Outer blanks are lost in the round trip, unlike the inner ones above.
    EXPECT_EQ(EncryptManager::decode(*EncryptManager::encode("  padded ")), "padded");
    // The first text has characters outside the base64 alphabet, and the second has three
    // characters where base64 works in groups of four.
    EXPECT_FALSE(EncryptManager::decode("not base64!").has_value());
    EXPECT_FALSE(EncryptManager::decode("abc").has_value());
}

TEST_F(SnapshotTest, ScramblerWithoutAPassPhraseFailsSafely) {
    EncryptManager::SetKey("");
    // Failure is reported as an empty optional, so callers must test the result before using it.
    EXPECT_FALSE(EncryptManager::encode("x").has_value());
    EXPECT_FALSE(EncryptManager::xorMessage(u"x").has_value());
}

} // namespace
