/*
 * Holds the player's counters in static fields, mirrors them in the preferences, and works out
 * from them and the achievement table which tiers can be claimed. LoadData has to run before
 * UpdateData, which writes the stored counters back and would otherwise replace saved values with
 * zeros. The table is parsed at the first getter call after a load, into four parallel lists where
 * tier t of achievement a sits at a * 6 + t. A claim goes from DataPerform through Claimable to
 * Claim, which raises the stored tier count and credits the crystals.
 */
#include "economy/AchivermentManager.h"

#include "battle/EndlessLevelGenerator.h"
#include "online/PVPPointCalculator.h"
#include "state/GameContext.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"
#include "state/SyncDataUtil.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/Resources.h"

#include <algorithm>
#include <fmt/format.h>

using engine::Prefs;

NR_COMPONENT(AchivermentManager) {}

namespace {

// Ties a preference key to the static field it mirrors. The key is the saved name, so changing one
// loses the count players already have under it. LoadData also compares the pointer to pick out
// the counters with rules of their own.
struct Counter {
    const char* key;
    int* value;
};

// Stored in this order; "Level" (the campaign counter) goes first, on its own rule.
const Counter STORED[] = {
    {"timesVictoryCampaign", &AchivermentManager::timesVictoryCampaign},
    {"timesPlayEndless", &AchivermentManager::timesPlayEndless},
    {"timesPlayPVP", &AchivermentManager::timesPlayPVP},
    {"timesKillboss", &AchivermentManager::timesKillboss},
    {"maxStagePassEndless", &AchivermentManager::maxStagePassEndless},
    {"timesPassWaveCampaign", &AchivermentManager::timesPassWaveCampaign},
    {"coutChickenKill", &AchivermentManager::coutChickenKill},
    {"coutBoosterUse", &AchivermentManager::coutBoosterUse},
    {"timesUpgradeSpaceship", &AchivermentManager::timesUpgradeSpaceship},
    {"timesRollLuckySpin", &AchivermentManager::timesRollLuckySpin},
    {"timeJoinTournament", &AchivermentManager::timeJoinTournament},
    {"timeJoinEvent", &AchivermentManager::timeJoinEvent},
    {"timeWinPVPConsecutive", &AchivermentManager::timeWinPVPConsecutive},
    {"ownSkinSpaceship", &AchivermentManager::ownSkinSpaceship},
    {"ownDrone", &AchivermentManager::ownDrone},
    {"collectQuestItem", &AchivermentManager::collectQuestItem},
    {"playWorldBoss", &AchivermentManager::playWorldBoss},
    {"getFBFriend", &AchivermentManager::getFBFriend},
    {"getPVPRankLevel", &AchivermentManager::getPVPRankLevel},
};

// Which counter each achievement follows; null for the boss-star achievements.
const std::array<int*, AchivermentManager::ACHIEVEMENTS> PROGRESS = {
    &AchivermentManager::levelPassCampaignMode, nullptr, nullptr, nullptr,
    &AchivermentManager::timesVictoryCampaign, &AchivermentManager::timesPlayEndless,
    &AchivermentManager::timesPlayPVP, &AchivermentManager::maxStagePassEndless,
    &AchivermentManager::timesPassWaveCampaign, &AchivermentManager::coutChickenKill,
    &AchivermentManager::timesKillboss, &AchivermentManager::coutBoosterUse,
    &AchivermentManager::timesUpgradeSpaceship, &AchivermentManager::timesRollLuckySpin,
    &AchivermentManager::totalStarCampain, &AchivermentManager::levelComplete3Star,
    &AchivermentManager::timeJoinTournament, &AchivermentManager::timeJoinEvent,
    &AchivermentManager::timeWinPVPConsecutive, &AchivermentManager::ownSkinSpaceship,
    &AchivermentManager::ownDrone, &AchivermentManager::collectQuestItem,
    &AchivermentManager::playWorldBoss, &AchivermentManager::getFBFriend,
    &AchivermentManager::getPVPRankLevel,
};

constexpr const char* TABLE = "Achievement";

// Used both as the id in the parsed lists and as the preference key of the claimed tiers, so its
// spelling must stay as it is: achievement 4 is stored under "Archiverment4".
std::string Id(int a) { return fmt::format("Archiverment{}", a); }

// An achievement counts as present only with all six of its lines: number 2 needs at least 18
// entries. The size of the id list stands for the other three, which ParseTable keeps equally
// long.
bool InTable(int a) {
    return a >= 0 && a < AchivermentManager::ACHIEVEMENTS &&
           static_cast<int>(AchivermentManager::GetIds().size()) >= (a + 1) * AchivermentManager::TIERS;
}

} // namespace

void AchivermentManager::LoadData() {
    if (Prefs::GetInt("FirstGetStage", 0) == 0) {
        maxStagePassEndless = EndlessLevelGenerator::GetSaveMileStone() - 1;
        Prefs::SetInt("FirstGetStage", 1);
    }
    // "Level" counts from 1 and the counter holds the levels passed, so a stored 8 gives 7.
    // syncedLevel takes the same value as the baseline from which UpdateData measures later gains.
    levelPassCampaignMode = Prefs::GetInt("Level", 1) - 1;
    syncedLevel = levelPassCampaignMode;
    int milestone = EndlessLevelGenerator::GetSaveMileStone() - 1;
    for (const Counter& c : STORED) {
        if (c.value == &maxStagePassEndless) {
            int stored = Prefs::GetInt(c.key, 0);
            if (stored > milestone) maxStagePassEndless = stored;
            continue;
        }
        // Always recounted from what the player owns.
        if (c.value == &ownSkinSpaceship || c.value == &ownDrone || c.value == &getPVPRankLevel) continue;
        *c.value = Prefs::GetInt(c.key, 0);
    }
    // These four read the preferences directly and fill counters that the loop above skipped or
    // that STORED does not contain.
    UpdateCampaignStar();
    UpdateOwnSkin();
    UpdateOwnDrone();
    CheckLevelPVPRank();
    // Only the flag is dropped; the old lists stay until the next getter parses again. References
    // handed out earlier then see the new contents.
    tableRead = false;
}

void AchivermentManager::EnsureTable() {
    if (tableRead) return;
    // Set before parsing and whatever the outcome, so a missing table is reported once per load
    // and not at each getter call.
    tableRead = true;
    ParseTable();
}

const std::vector<std::string>& AchivermentManager::GetContent() {
    EnsureTable();
    return listContent;
}
const std::vector<int>& AchivermentManager::GetGoldSuccess() {
    EnsureTable();
    return goldMake;
}
const std::vector<std::string>& AchivermentManager::GetIds() {
    EnsureTable();
    return idsAchivement;
}
const std::vector<int>& AchivermentManager::GetNumMax() {
    EnsureTable();
    return checkNum;
}

// Reads the table into local lists, cuts them to whole achievements and then moves them into the
// static ones. If the text is missing the lists stay empty, InTable is false throughout and
// nothing can be claimed.
void AchivermentManager::ParseTable() {
    listContent.clear();
    idsAchivement.clear();
    goldMake.clear();
    checkNum.clear();
    std::optional<std::string> text = engine::Resources::LoadText(TABLE);
    if (!text) {
        engine::Log::Error("The achievement table \"{}\" is missing: no achievements are shown", TABLE);
        return;
    }
    std::vector<std::string> content, ids;
    std::vector<int> crystals, targets;
    size_t start = 0;
    int line = 0;
    // A last line without a newline sets start to size + 1, which ends the loop. A text that ends
    // in a newline leaves start equal to size and gives one more, empty row.
    while (start <= text->size() && line < SyncDataUtil::TOTAL_ACHIEVEMENT) {
        size_t end = text->find('\n', start);
        std::string_view row(text->data() + start, (end == std::string::npos ? text->size() : end) - start);
        start = end == std::string::npos ? text->size() + 1 : end + 1;
        // That empty row after the final newline is a normal end. An empty row in the middle goes
        // on and is treated as a broken line.
        if (row.empty() && end == std::string::npos) break;
        size_t tab1 = row.find('\t'), tab2 = tab1 == std::string_view::npos ? tab1 : row.find('\t', tab1 + 1);
        std::optional<int32_t> reward, target;
        if (tab2 != std::string_view::npos) {
            reward = engine::ParseInt32(row.substr(tab1 + 1, tab2 - tab1 - 1));
            target = engine::ParseInt32(row.substr(tab2 + 1));
        }
        // The two optionals are tested before they are read. A target must be above 0, because a
        // tier with target 0 would be reached without any progress; a reward of 0 is accepted.
        if (!reward || !target || *target <= 0 || *reward < 0) {
            // A broken line would shift every tier after it: the table is read up to the last
            // whole achievement before it.
            engine::Log::Error("The achievement table \"{}\" has a broken line {}: it is read up to achievement {}", TABLE,
                               line + 1, line / TIERS);
            break;
        }
        content.emplace_back(row.substr(0, tab1));
        ids.push_back(Id(line / TIERS));
        crystals.push_back(*reward);
        targets.push_back(*target);
        ++line;
    }
    // Integer division drops the incomplete rest: 20 lines give 20 / 6 * 6 = 18, so three
    // achievements remain.
    size_t whole = content.size() / TIERS * TIERS;
    if (whole != content.size())
        engine::Log::Error("The achievement table \"{}\" ends inside an achievement: its last {} lines are left out", TABLE,
                           content.size() - whole);
    content.resize(whole);
    ids.resize(whole);
    crystals.resize(whole);
    targets.resize(whole);
    listContent = std::move(content);
    idsAchivement = std::move(ids);
    goldMake = std::move(crystals);
    checkNum = std::move(targets);
}

void AchivermentManager::UpdateData() {
    if (!GameContext::Instance()->isTutorial) {
        // Whatever wrote "Level" since the counter last met it stands; the counter keeps only the
        // levels it gained since.
        int stored = Prefs::GetInt("Level", 1) - 1;
        // Example: the counter went from 7 to 8 since the last sync while something else set
        // "Level" to 11. The store then stands for 10 levels passed, the gain is 1, the counter
        // becomes 11 and "Level" is written as 12.
        int gained = levelPassCampaignMode - syncedLevel;
        levelPassCampaignMode = std::max(0, stored + gained);
        int level = std::min(levelPassCampaignMode + 1, static_cast<int>(SyncDataUtil::MAX_LEVEL));
        // The counter is derived again from the capped level, so it cannot run past the limit and
        // the next gain is measured from what was really stored.
        levelPassCampaignMode = level - 1;
        syncedLevel = levelPassCampaignMode;
        Prefs::SetInt("Level", level);
    }
    // Outside the tutorial check, so these counters are stored during the tutorial too. A campaign
    // gain made then stays as the gap to syncedLevel and is added by the first call afterwards.
    for (const Counter& c : STORED) Prefs::SetInt(c.key, *c.value);
}

void AchivermentManager::UpdateCampaignStar() {
    // The store's keys as ItemManager reads them: the counters load before any scene is up.
    levelComplete3Star = 0;
    int stars = 0;
    for (int n = 0; n <= 10; ++n)
        stars += Prefs::GetInt(fmt::format("PassLevelSpecial{}", n), 0) + Prefs::GetInt(fmt::format("PassSkinSpecial{}", n), 0);
    // Uses the stored "Level", not the counter, so levels gained since the last UpdateData are not
    // counted yet.
    int last = Prefs::GetInt("Level", 1);
    for (int n = 1; n <= last; ++n) {
        // A level without an entry counts as one star. With "Level" at 3 and only level 2 stored,
        // with 3 stars, the campaign part is 1 + 3 + 1 = 5 and one level has three stars.
        int passed = Prefs::GetInt(fmt::format("PassCampaign{}", n), 1);
        stars += passed;
        if (passed == 3) ++levelComplete3Star;
    }
    totalStarCampain = stars;
}

// The key joins ship and skin: ship 2, skin 3 is "Skin23" and ship 10, skin 1 is "Skin101". The
// skin is a single digit, so no two pairs share a key. Only a stored 1 counts as owned.
int AchivermentManager::CheckSkinShip(int typeShip) {
    int owned = 0;
    for (int skin = 1; skin <= 4; ++skin)
        if (Prefs::GetInt(fmt::format("Skin{}{}", typeShip, skin), 0) == 1) ++owned;
    return owned;
}

void AchivermentManager::UpdateOwnSkin() {
    int owned = 0;
    for (int ship = 1; ship <= 10; ++ship) owned += CheckSkinShip(ship);
    ownSkinSpaceship = owned;
}

void AchivermentManager::UpdateOwnDrone() {
    int owned = 0;
    for (int m = 1; m <= 7; ++m)
        if (Prefs::GetInt(fmt::format("MiniShip{}", m), 0) == 1) ++owned;
    ownDrone = owned;
}

void AchivermentManager::CheckLevelPVPRank() {
    getPVPRankLevel = PVPPointCalculator::GetLevelPvP(Prefs::GetInt(PVPPointCalculator::PREF_RANK_POINT, 0));
}

// Takes one snapshot of the progress values. Achievements without a counter get their negated
// index, and Claimable tells them apart by the sign; this works for 1 to 3 but could not mark
// achievement 0, since -0 is not negative.
std::array<int, AchivermentManager::ACHIEVEMENTS> AchivermentManager::DataPerform() {
    std::array<int, ACHIEVEMENTS> perform{};
    for (int a = 0; a < ACHIEVEMENTS; ++a) perform[static_cast<size_t>(a)] = PROGRESS[static_cast<size_t>(a)] ? *PROGRESS[static_cast<size_t>(a)] : -a;
    return perform;
}

int AchivermentManager::Claimed(int a) {
    if (a < 0 || a >= ACHIEVEMENTS) return 0;
    // The clamp keeps an odd stored value from leading to a line outside the achievement: 9 reads
    // as 6 and -1 as 0.
    return std::clamp(Prefs::GetInt(Id(a), 0), 0, TIERS);
}

bool AchivermentManager::Claimable(int a, const std::array<int, ACHIEVEMENTS>& perform) {
    // Must come first: it guards the index into the targets and, through Claimed below, a full
    // achievement is turned away before c could point at the next one's first line.
    if (!InTable(a)) return false;
    int c = Claimed(a);
    if (c >= TIERS) return false;
    int target = GetNumMax()[static_cast<size_t>(a * TIERS + c)];
    int p = perform[static_cast<size_t>(a)];
    if (p >= 0) return p >= target;
    // A negative p carries the number of stars needed. Achievement 2 gives p = -2; with a target
    // of 5 it asks for at least 2 under "StarBoss20".
    return Prefs::GetInt(fmt::format("StarBoss{}", 4 * target), 0) >= -p;
}

bool AchivermentManager::AnyClaimable() {
    auto perform = DataPerform();
    for (int a = 0; a < ACHIEVEMENTS; ++a)
        if (Claimable(a, perform)) return true;
    return false;
}

int AchivermentManager::Claim(int a) {
    if (!InTable(a)) {
        engine::Log::Error("No achievement {} in the table: nothing is claimed", a);
        return 0;
    }
    // Checked again on fresh counters, so a button drawn from older values or a repeated call pays
    // nothing unless another tier has been reached.
    if (!Claimable(a, DataPerform())) return 0;
    int c = Claimed(a);
    int reward = GetGoldSuccess()[static_cast<size_t>(a * TIERS + c)];
    // From vip 6 on a tier pays one crystal more, 5 becoming 6. The extra is in the returned sum
    // too, so the reward window shows what was credited.
    if (ItemManager::vip > 5) ++reward;
    // The tier and its crystals land in the same saved frame: paid once, even if the game dies.
    Prefs::SetInt(Id(a), c + 1);
    GoldInapp::UpdateCrystal(reward, CollectCrystal::Achievement);
    engine::Log::Info("achievement {} tier {} paid {} crystals", a, c + 1, reward);
    return reward;
}
