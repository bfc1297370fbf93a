/*
 * Keeps the stars of campaign levels in Prefs and derives totals, the suggested difficulty and the
 * start gate from them. Nothing is cached, so a Store shows in the next read.
 */
#include "screens/map/CampaignStars.h"

#include "engine/Prefs.h"

#include <algorithm>
#include <string>

namespace CampaignStars {

namespace {
std::string Key(int level) { return "PassCampaign" + std::to_string(level); }
} // namespace

int OfLevel(int level) { return engine::Prefs::GetInt(Key(level), 1); }
void Store(int level, int stars) { engine::Prefs::SetInt(Key(level), stars); }

int Total(int upTo) {
    int sum = 0;
    for (int n = 1; n <= upTo; ++n) sum += OfLevel(n);
    return sum;
}

// Level 20 needs (20 / 6 + 0) x 10 + 10 = 40 on medium and (20 / 4 + 1) x 10 + 10 = 70 on hard. A
// difficulty of 4 would divide by zero.
int Need(int level, int difficulty) { return (level / (8 - 2 * difficulty) + difficulty / 2) * 10 + 10; }

int SuggestedDifficulty(int level) { return std::min(OfLevel(level), 2); }

int StoredLevel(int defaultValue) { return engine::Prefs::GetInt("Level", defaultValue); }

const char* RefusalOf(int level, int difficulty, int starTotal) {
    int stars = OfLevel(level);
    // Checked before the total, so a missing earlier difficulty is named first.
    if (difficulty == 2 && stars <= 1) return "msg_pass_hard_mode_first";
    if (difficulty == 1 && stars <= 0) return "msg_pass_medium";
    if (difficulty == 0 || starTotal >= Need(level, difficulty)) return "";
    return "msg_not_enough_star";
}

} // namespace CampaignStars
