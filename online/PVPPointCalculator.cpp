/*
 * Turns rank points into levels and prices a match from the level gap, the league and, in
 * two-player matches, how often the opponent stands in the stored history. The player's own level
 * is read from the preferences at each call, so it follows the saved points. Call order matters:
 * an opponent added before the points are asked for already counts as met.
 */
#include "online/PVPPointCalculator.h"

#include "engine/DataCheck.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

#include <algorithm>

using engine::Json;

void PVPPointCalculator::LoadLastOpponents() {
    // Cleared first, so an empty or damaged preference leaves no old entries behind.
    mLastOpponentId.opponents.clear();
    std::string text = engine::Prefs::GetString(PREF_LAST_OPPONENT, "");
    if (text.empty()) return;
    Json j = Json::parse(text, nullptr, false);
    auto it = j.is_object() ? j.find("opponents") : j.end();
    if (j.is_object() && it != j.end() && it->is_array()) {
        std::vector<std::string> ids;
        bool allTexts = std::all_of(it->begin(), it->end(), [](const Json& e) { return e.is_string(); });
        if (allTexts) {
            for (const Json& e : *it) ids.push_back(e.get<std::string>());
            // New ids go to the end, so trimming the front drops the oldest.
            if (ids.size() > MAX_OPPONENTS) ids.erase(ids.begin(), ids.end() - static_cast<long>(MAX_OPPONENTS));
            mLastOpponentId.opponents = std::move(ids);
            return;
        }
    }
    engine::Log::Error("the stored list of recent versus opponents ('{}') is damaged; starting without one", PREF_LAST_OPPONENT);
}

// Repeated ids are kept, because their number is what GetPlayCountThisOpponent returns.
void PVPPointCalculator::AddOpponents(const std::string& opponentId) {
    if (opponentId.empty()) return;
    auto& list = mLastOpponentId.opponents;
    list.push_back(opponentId);
    if (list.size() > MAX_OPPONENTS) list.erase(list.begin());
    engine::Prefs::SetString(PREF_LAST_OPPONENT, Json{{"opponents", list}}.dump());
}

int PVPPointCalculator::GetPlayCountThisOpponent(const std::string& opponentId) const {
    return static_cast<int>(std::count(mLastOpponentId.opponents.begin(), mLastOpponentId.opponents.end(), opponentId));
}

// Each threshold is the upper end of its level: 50 points are level 1, 51 are level 2, and
// anything above 70000 is level 15.
int PVPPointCalculator::GetLevelPvP(int point) {
    for (size_t i = 0; i < PointDatas.size(); ++i)
        if (PointDatas[i] >= point) return static_cast<int>(i);
    return MAX_LEVEL;
}

int PVPPointCalculator::GetBonusPointByLeage(CPRange cpRange) {
    return 4 * (std::clamp(static_cast<int>(cpRange), 1, 6) - 1);
}

int PVPPointCalculator::MyLevel() { return GetLevelPvP(engine::Prefs::GetInt(PREF_RANK_POINT, 0)); }

// Integer division by n(n+1): 20 points become 10 after one stored meeting, 3 after two and 1
// after three.
int PVPPointCalculator::Repeated(int points, const std::string& opponentId) const {
    int n = GetPlayCountThisOpponent(opponentId);
    return n > 0 ? points / (n * (n + 1)) : points;
}

// In league value 3, with 1000 points (level 5) against 200 (level 3), a first meeting gives 8 + 3
// - 5 + 20 = 26.
int PVPPointCalculator::GetPVP2WinPoint(bool isCreateRoom, CPRange myCPRange, const std::string& opponentId, int opponentPoint) const {
    if (isCreateRoom) return 0;
    return Repeated(GetBonusPointByLeage(myCPRange) + GetLevelPvP(opponentPoint) - MyLevel() + 20, opponentId);
}

int PVPPointCalculator::GetPVP2LosePoint(bool isCreateRoom, CPRange myCPRange, const std::string& opponentId, int opponentPoint) const {
    if (isCreateRoom) return 0;
    return Repeated(GetBonusPointByLeage(myCPRange) + MyLevel() - GetLevelPvP(opponentPoint) + 15, opponentId);
}

namespace {
// The sum is always divided by 3, as missing opponents enter at level 0. A level 5 win over levels
// 5, 3 and a missing one gives (20 + 18 + 15) / 3 = 17 plus the league bonus.
int FourPlayerPoints(CPRange range, const std::vector<int>& optPoint, bool win) {
    int me = PVPPointCalculator::GetLevelPvP(engine::Prefs::GetInt(PVPPointCalculator::PREF_RANK_POINT, 0));
    int sum = 0;
    for (size_t i = 0; i < 3; ++i) {
        int opp = PVPPointCalculator::GetLevelPvP(i < optPoint.size() ? optPoint[i] : 0);
        sum += win ? opp - me + 20 : me - opp + 15;
    }
    return PVPPointCalculator::GetBonusPointByLeage(range) + sum / 3;
}
} // namespace

int PVPPointCalculator::GetPVP4WinPoint(CPRange myCPRange, const std::vector<int>& optPoint) {
    return FourPlayerPoints(myCPRange, optPoint, true);
}

int PVPPointCalculator::GetPVP4LosePoint(CPRange myCPRange, const std::vector<int>& optPoint) {
    return FourPlayerPoints(myCPRange, optPoint, false);
}

// 350 points lie halfway between 200 and 500 and give 0.5; exactly 200 is still level 3 and reads
// full.
float PVPPointCalculator::LevelProgress(int point) {
    int level = GetLevelPvP(point);
    if (level <= 0) return 0;
    if (point > PointDatas.back()) return 1;
    int lo = PointDatas[static_cast<size_t>(level - 1)], hi = PointDatas[static_cast<size_t>(level)];
    if (hi <= lo) return 1;
    return std::clamp(static_cast<float>(point - lo) / static_cast<float>(hi - lo), 0.0f, 1.0f);
}
