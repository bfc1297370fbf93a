/*
 * Builds the wave sequence of an endless milestone and keeps the player's progress through it. The
 * constructor spreads the milestone rows over parallel tables. GenerateLevel draws and sorts
 * normal waves, places bosses among them, and then replaces or drops waves whose templates are not
 * on disk. GetNextWave hands out the result and records the position that saving, the milestone
 * test and the boss list read.
 */
#include "battle/EndlessLevelGenerator.h"

#include "state/SyncDataUtil.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Resources.h"

#include <algorithm>
#include <filesystem>
#include <set>

using namespace engine;

NR_COMPONENT(EndlessLevelGenerator) {}

namespace {

// Progress is stored under these names, so renaming one loses what players have saved.
constexpr const char* KEY_MILESTONE = "mileStoneWave";
constexpr const char* KEY_HIGHEST = "highestEndlessWave";
constexpr const char* KEY_WAVE_INDEX = "EndlessWaveIndex";

// In each row waves equals normal plus the number of bosses, and the last boss wave equals waves.
// The points are the running total of waves down the table: 10, 10 + 15 = 25, 25 + 20 = 45.
struct MilestoneRow {
    int waves, minLevel, maxLevel, normal, points;
    EndlessRewardType reward;
    int quality;
    std::vector<int> bossWaves;  // places in the run, from 1
    std::vector<int> bossLevels; // campaign levels of those bosses (4 x the boss number)
};

using R = EndlessRewardType;
const std::vector<MilestoneRow>& Rows() {
    // Built on the first call and shared afterwards.
    static const std::vector<MilestoneRow> rows{
        {10, 4, 8, 9, 10, R::Gold, 3000, {10}, {8}},
        {15, 6, 12, 13, 25, R::Crystal, 1, {5, 15}, {4, 12}},
        {20, 8, 16, 18, 45, R::Gold, 5000, {10, 20}, {8, 16}},
        {25, 11, 21, 22, 70, R::Normal, 1, {5, 15, 25}, {12, 20, 28}},
        {30, 13, 26, 27, 100, R::Gold, 10000, {10, 20, 30}, {16, 24, 32}},
        {35, 16, 31, 31, 135, R::Crystal, 1, {5, 15, 25, 35}, {12, 20, 28, 36}},
        {40, 19, 36, 36, 175, R::Crystal, 1, {10, 20, 30, 40}, {16, 24, 32, 40}},
        {45, 23, 42, 40, 220, R::Normal, 1, {5, 15, 25, 35, 45}, {20, 28, 36, 44, 52}},
        {50, 26, 48, 45, 270, R::Epic, 1, {10, 20, 30, 40, 50}, {24, 32, 40, 48, 56}},
        {60, 28, 54, 54, 330, R::Crystal, 2, {10, 20, 30, 40, 50, 60}, {12, 20, 36, 52, 60, 68}},
        {70, 29, 60, 64, 400, R::Normal, 2, {10, 20, 30, 40, 55, 70}, {16, 24, 40, 56, 64, 72}},
        {80, 31, 67, 73, 480, R::Epic, 1, {10, 20, 30, 40, 50, 65, 80}, {20, 28, 36, 44, 60, 76, 84}},
        {90, 33, 74, 83, 570, R::Crystal, 2, {10, 20, 30, 45, 60, 75, 90}, {24, 32, 48, 64, 72, 80, 88}},
        {100, 36, 81, 92, 670, R::Normal, 2, {10, 20, 30, 40, 55, 70, 85, 100}, {28, 44, 52, 60, 68, 84, 92, 100}},
        {110, 38, 88, 102, 780, R::Epic, 1, {10, 20, 35, 50, 65, 80, 95, 110}, {32, 40, 48, 56, 64, 72, 88, 104}},
        {120, 41, 96, 111, 900, R::Epic, 1, {10, 20, 30, 45, 60, 75, 90, 105, 120}, {36, 44, 52, 60, 68, 76, 84, 92, 108}},
        {130, 44, 104, 121, 1030, R::Epic, 1, {10, 20, 40, 55, 70, 85, 100, 115, 130},
         {40, 48, 56, 64, 72, 80, 88, 96, 112}},
        {140, 48, 112, 130, 1170, R::Epic, 2, {10, 20, 35, 50, 65, 80, 95, 110, 125, 140},
         {44, 52, 60, 68, 76, 84, 92, 100, 108, 116}},
        {150, 51, 120, 140, 1320, R::Epic, 2, {15, 30, 45, 60, 75, 90, 105, 120, 135, 150},
         {48, 56, 64, 72, 80, 88, 96, 104, 112, 120}},
        {160, 50, 124, 150, 1480, R::Epic, 2, {20, 40, 55, 70, 85, 100, 115, 130, 145, 160},
         {68, 76, 84, 92, 100, 108, 116, 120, 124, 128}},
        {180, 44, 128, 169, 1660, R::Epic, 2, {20, 40, 60, 75, 90, 105, 120, 135, 150, 165, 180},
         {80, 88, 96, 100, 104, 108, 112, 116, 120, 124, 128}},
    };
    return rows;
}

bool TemplateShipped(const std::string& name) {
    // An empty result from SafeJoin counts as not shipped. The error_code overload makes a failed
    // file check return false instead of throwing.
    std::string file = Resources::SafeJoin(Resources::DataDir() + "/templates", name);
    std::error_code ec;
    return !file.empty() && std::filesystem::is_regular_file(file + ".json", ec);
}

// The campaign's ordinary waves that ship, easiest first (a boss level's last wave is its boss).
std::vector<EndlessWave> ShippedCampaignWaves() {
    std::vector<EndlessWave> out;
    for (int level = 1; level <= SyncDataUtil::MAX_LEVEL; ++level) {
        int last = level % 4 == 0 ? 9 : 10;
        for (int wave = 1; wave <= last; ++wave) {
            EndlessWave w = EndlessLevelGenerator::CreateEndlessWave(wave, level);
            if (TemplateShipped(w.LevelName())) out.push_back(w);
        }
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const EndlessWave& a, const EndlessWave& b) { return a.SumWaveLevel() < b.SumWaveLevel(); });
    return out;
}

} // namespace

// --- One wave of the sequence ---------------------------------------------------------------------

std::string EndlessWave::LevelName() const {
    // Level 12, wave 1 as a boss is "DataBossCampaign/LevelBoss12-1"; a normal level 7, wave 5 is
    // "Level7-5".
    if (isBossWave) return "DataBossCampaign/LevelBoss" + std::to_string(level) + "-" + std::to_string(wave);
    return "Level" + std::to_string(level) + "-" + std::to_string(wave);
}

EndlessWave& EndlessWave::ParseBossWave(int bossNumber) {
    isBossWave = true;
    wave = 1;
    // Boss 3 belongs to campaign level 12; every fourth level is a boss level.
    level = 4 * bossNumber;
    return *this;
}

int EndlessWave::CompareTo(const EndlessWave* other) const {
    if (!other) return 1;
    // The operands are swapped on purpose for a descending order: a sum of 9 compared with 5
    // returns -1, so the larger one sorts first. RandomAndSortNormalLevel relies on this and
    // reverses the list afterwards.
    int a = other->SumWaveLevel(), b = SumWaveLevel();
    return a < b ? -1 : a > b ? 1 : 0;
}

// --- Tables and saved values ----------------------------------------------------------------------

EndlessLevelGenerator::EndlessLevelGenerator() {
    const auto& rows = Rows();
    for (int m = 0; m < MILESTONES; ++m) {
        // The row is read without a bounds check, so the table needs at least MILESTONES rows.
        const MilestoneRow& r = rows[static_cast<size_t>(m)];
        stageMileStones[m] = r.waves;
        minLevel[m] = r.minLevel;
        maxLevel[m] = r.maxLevel;
        normalWaveCount[m] = r.normal;
        mileStonePoints[m] = r.points;
        rewardType[m] = r.reward;
        rewardQuality[m] = r.quality;
        for (size_t i = 0; i < r.bossWaves.size(); ++i) bossWaves[m][i] = r.bossWaves[i];
        // Turns a level into a zero-based boss slot: level 12 sets slot 2. The flags lose the
        // order of the row's list, so its levels must rise along with its boss waves to stay
        // paired.
        for (int level : r.bossLevels) bossConfig[m][static_cast<size_t>(level / 4 - 1)] = 1;
    }
}

int EndlessLevelGenerator::GetSaveMileStone() {
    int stored = Prefs::GetInt(KEY_MILESTONE, 1);
    // Milestones count from 1, so a stored 0 is read as the first one.
    return stored == 0 ? 1 : stored;
}

void EndlessLevelGenerator::SaveMileStone() {
    int stored = Prefs::GetInt(KEY_MILESTONE, 1);
    // Missing, 0 and 1 all mean the first milestone, so finishing it stores 2; later calls add
    // one.
    Prefs::SetInt(KEY_MILESTONE, stored < 2 ? 2 : stored + 1);
}

int EndlessLevelGenerator::GetHighestWave() { return Prefs::GetInt(KEY_HIGHEST, 0); }

void EndlessLevelGenerator::SaveHighestWave(int passWave) {
    // The record only rises here; lowering it takes ResetHighestWave.
    if (passWave > GetHighestWave()) Prefs::SetInt(KEY_HIGHEST, passWave);
}

void EndlessLevelGenerator::ResetHighestWave() { Prefs::SetInt(KEY_HIGHEST, 0); }

void EndlessLevelGenerator::SaveEndless() const { Prefs::SetInt(KEY_WAVE_INDEX, waveIndex); }

// Clears the stored index only; waveIndex in memory keeps its value.
void EndlessLevelGenerator::ResetWaveIndex() { Prefs::SetInt(KEY_WAVE_INDEX, 0); }

int EndlessLevelGenerator::GetTotalPoints(int mileStone) const {
    int points = GetHighestWave();
    if (mileStone >= 2) {
        // The milestone before the current one holds the total of all finished ones. At milestone
        // 3 with a highest wave of 7, the result is 25 + 7 = 32. Milestones past the table use its
        // last row.
        int index = std::min(mileStone - 2, MILESTONES - 1);
        points += mileStonePoints[static_cast<size_t>(index)];
    }
    return points;
}

int EndlessLevelGenerator::GetTargetMileStone(int mileStone) const {
    // The argument counts from 1 while the tables count from 0, so milestone 1 reads entry 0, a
    // target of 10 waves.
    if (!InTables(mileStone - 1)) {
        Log::Warn("endless milestone {} has no target (the tables have {})", mileStone, MILESTONES);
        return 0;
    }
    return stageMileStones[static_cast<size_t>(mileStone - 1)];
}

float EndlessLevelGenerator::GetStageProgress(int mileStone) const {
    int target = GetTargetMileStone(mileStone);
    // A target of 0 marks a milestone outside the tables and must not be divided by. The result is
    // not capped at 1.
    return target > 0 ? static_cast<float>(GetHighestWave()) / static_cast<float>(target) : 0.0f;
}

EndlessRewardInfo EndlessLevelGenerator::GetRewardInfo(int mileStoneIndex) const {
    // Unlike GetTargetMileStone, this takes an index from 0. Outside the tables the answer is gold
    // of quality 0.
    if (!InTables(mileStoneIndex)) {
        Log::Warn("endless milestone index {} has no reward", mileStoneIndex);
        return {EndlessRewardType::Gold, 0};
    }
    return {rewardType[static_cast<size_t>(mileStoneIndex)], rewardQuality[static_cast<size_t>(mileStoneIndex)]};
}

// --- Generation -----------------------------------------------------------------------------------

std::array<int, 2> EndlessLevelGenerator::RandomWaveAboveThree(int level) {
    int top = level % 4 == 0 ? 10 : 11; // a boss level's wave 10 is its boss
    // The upper bound is excluded, so ordinary levels draw from 4 to 10 and boss levels from 4 to
    // 9. That leaves at least six values, enough for the redraw below to find a different second
    // wave.
    int first = Random::Range(4, top);
    int second = Random::Range(4, top);
    while (second == first) second = Random::Range(4, top);
    return {first, second};
}

EndlessWave EndlessLevelGenerator::CreateEndlessWave(int wave, int level) { return EndlessWave{wave, level, false}; }

int EndlessLevelGenerator::RandomLevelFirstToThirdWave(int mileStoneIndex) const {
    int lo = minLevel[static_cast<size_t>(mileStoneIndex)];
    // The upper bound is excluded here too: the first milestone, with levels 4 to 8, draws from 4
    // to 7, and the last one, starting at 44, draws from 44 to 53.
    return Random::Range(lo, std::min(lo + 10, maxLevel[static_cast<size_t>(mileStoneIndex)]));
}

std::vector<EndlessWave> EndlessLevelGenerator::RandomAndSortNormalLevel(int mileStoneIndex) {
    size_t m = static_cast<size_t>(mileStoneIndex);
    std::vector<EndlessWave> normal;
    // Two waves per level, plus three openers: levels 4 to 8 give 10 + 3 = 13 waves.
    for (int level = minLevel[m]; level <= maxLevel[m]; ++level) {
        std::array<int, 2> waves = RandomWaveAboveThree(level);
        normal.push_back(CreateEndlessWave(waves[0], level));
        normal.push_back(CreateEndlessWave(waves[1], level));
    }
    // Larger sums first, then reversed. Equal sums keep a fixed order (the stable sort's, reversed),
    // so one seed always gives one sequence.
    std::stable_sort(normal.begin(), normal.end(),
                     [](const EndlessWave& a, const EndlessWave& b) { return a.CompareTo(&b) < 0; });
    std::reverse(normal.begin(), normal.end());
    std::vector<EndlessWave> openers;
    for (int wave = 1; wave <= 3; ++wave) openers.push_back(CreateEndlessWave(wave, RandomLevelFirstToThirdWave(mileStoneIndex)));
    // The openers go in after the sort, so waves 1, 2 and 3 always lead, whatever their levels.
    normal.insert(normal.begin(), openers.begin(), openers.end());
    return normal;
}

std::vector<int> EndlessLevelGenerator::GetBossNumber(int mileStoneIndex) const {
    std::vector<int> out;
    // Returns boss numbers in rising order; GenerateLevel pairs the first with the first boss
    // place, and so on.
    for (int j = 0; j < BOSSES; ++j)
        if (bossConfig[static_cast<size_t>(mileStoneIndex)][static_cast<size_t>(j)] == 1) out.push_back(j + 1);
    return out;
}

std::vector<int> EndlessLevelGenerator::GetBossWave(int mileStoneIndex) const {
    std::vector<int> out;
    // Zero marks an unused slot, as places in a run count from 1.
    for (int place : bossWaves[static_cast<size_t>(mileStoneIndex)])
        if (place != 0) out.push_back(place);
    return out;
}

void EndlessLevelGenerator::GenerateLevel(int mileStoneIndex, bool fromLastSave) {
    // A second call keeps the existing sequence instead of appending another to levels.
    if (isGenerated) return;
    if (!InTables(mileStoneIndex)) {
        // Past the last milestone there is no run to generate.
        Log::Error("endless milestone index {} is past the {} milestones; no waves generated", mileStoneIndex, MILESTONES);
        return;
    }
    // Set only after the index has passed the check, so a refused call does not block a later
    // valid one.
    isGenerated = true;
    std::vector<EndlessWave> normal = RandomAndSortNormalLevel(mileStoneIndex);
    bossNumber = GetBossNumber(mileStoneIndex);
    std::vector<int> bosses = GetBossWave(mileStoneIndex);
    int last = stageMileStones[static_cast<size_t>(mileStoneIndex)];
    size_t nextBoss = 0, nextNormal = 0;
    // More normal waves are drawn than needed. In the first milestone 13 waves and 1 boss allow 14
    // places, but the boss at place 10 ends the loop, leaving the four highest-sorted waves
    // unused.
    for (int place = 1; place <= static_cast<int>(normal.size() + bosses.size()); ++place) {
        if (nextBoss < bosses.size() && place == bosses[nextBoss]) {
            EndlessWave boss;
            levels.push_back(boss.ParseBossWave(bossNumber[nextBoss]));
            if (place == last) break;
            ++nextBoss;
        } else if (nextNormal < normal.size()) {
            levels.push_back(normal[nextNormal++]);
        }
    }
    // May shorten levels, so from here on the sequence's own size counts, not the milestone's
    // target.
    KeepPlayableWaves(mileStoneIndex);
    // The saved position is taken over only once, so it cannot overwrite later progress.
    if (fromLastSave && !fromLastSaveSet) {
        fromLastSaveSet = true;
        waveIndex = Prefs::GetInt(KEY_WAVE_INDEX, 0);
    }
}

void EndlessLevelGenerator::KeepPlayableWaves(int mileStoneIndex) {
    std::vector<EndlessWave> shipped;
    // Listing the shipped waves checks a file for every campaign wave, so it waits until the first
    // normal wave is found missing.
    bool shippedKnown = false;
    std::vector<EndlessWave> kept;
    std::set<int> replacedLevels, droppedBosses;
    int replaced = 0;
    size_t next = 0; // the next shipped wave to stand in
    for (const EndlessWave& w : levels) {
        if (TemplateShipped(w.LevelName())) {
            kept.push_back(w);
            continue;
        }
        if (w.isBossWave) {
            droppedBosses.insert(w.level);
            continue;
        }
        if (!shippedKnown) {
            shipped = ShippedCampaignWaves();
            shippedKnown = true;
        }
        replacedLevels.insert(w.level);
        if (shipped.empty()) continue;
        // Stand-ins rise with the milestone: the next shipped wave not easier than the wave before
        // it, and the hardest one once the shipped waves run out.
        int before = 0;
        // Bosses are skipped in this search, since their wave number is always 1 and their level
        // does not follow the rise of the normal waves.
        for (auto k = kept.rbegin(); k != kept.rend(); ++k)
            if (!k->isBossWave) {
                before = k->SumWaveLevel();
                break;
            }
        while (next < shipped.size() && shipped[next].SumWaveLevel() < before) ++next;
        kept.push_back(shipped[std::min(next, shipped.size() - 1)]);
        ++next;
        ++replaced;
    }
    // Gathered into one warning per milestone; the sets are ordered, so their first and last
    // entries give the range of levels.
    if (!replacedLevels.empty())
        Log::Warn("endless milestone {}: {} waves of levels {}..{} are not in the game yet; {}", mileStoneIndex + 1,
                  replaced, *replacedLevels.begin(), *replacedLevels.rbegin(),
                  shipped.empty() ? "no campaign wave ships to stand in for them, so they are left out"
                                  : "campaign waves that ship stand in for them");
    if (!droppedBosses.empty()) {
        std::string list;
        for (int level : droppedBosses) list += (list.empty() ? "" : ", ") + std::to_string(level);
        Log::Warn("endless milestone {}: the boss waves of levels {} are not in the game yet and are left out",
                  mileStoneIndex + 1, list);
    }
    levels = std::move(kept);
}

// --- Handing out waves ----------------------------------------------------------------------------

EndlessWave EndlessLevelGenerator::GetNextWave(int index) {
    if (index < 0 || index >= WaveCount()) {
        Log::Error("endless wave {} asked for; the sequence has {}", index + 1, WaveCount());
        return {};
    }
    // Asking for a wave also moves the run to it. A refused index returns above and leaves the
    // position as it was.
    waveIndex = index;
    return levels[static_cast<size_t>(index)];
}

EndlessWave EndlessLevelGenerator::WaveAt(int index) const {
    // Looks a wave up without moving the run; an index outside the sequence quietly gives a
    // default wave.
    if (index < 0 || index >= WaveCount()) return {};
    return levels[static_cast<size_t>(index)];
}

bool EndlessLevelGenerator::IsReachMileStone(int) const {
    // True while the last wave is the current one, so a sequence of 10 waves answers at index 9.
    // The argument is ignored, and an empty sequence never counts as reached.
    return !levels.empty() && static_cast<int>(levels.size()) == waveIndex + 1;
}

std::vector<EndlessWave> EndlessLevelGenerator::PassedBosses() const {
    std::vector<EndlessWave> out;
    // Includes the current wave, so a boss counts from the moment its wave is handed out. The
    // second bound matters when a restored index lies beyond a shortened sequence.
    for (int i = 0; i <= waveIndex && i < WaveCount(); ++i)
        if (levels[static_cast<size_t>(i)].isBossWave) out.push_back(levels[static_cast<size_t>(i)]);
    return out;
}
