#pragma once
// The campaign's stars as the map, its nodes and the loadout read them: "PassCampaign" + level
// holds 0..3 (a missing key reads 1), and the medium and hard difficulties ask for a total.
namespace CampaignStars {

// The stored stars of a level; 1 when the key is missing.
int OfLevel(int level);
void Store(int level, int stars);
// "PassCampaign" of levels 1..upTo added up (the current level included).
int Total(int upTo);
// Stars needed to play a level at a difficulty (0 easy, 1 medium, 2 hard):
// (level / (8 - 2 d) + d / 2) x 10 + 10, whole-number divisions.
int Need(int level, int difficulty);
// The difficulty a level's stars suggest: its stars, at most hard.
int SuggestedDifficulty(int level);
// The stored campaign level ("Level"), with the default the caller reads it with.
int StoredLevel(int defaultValue);

// The refusal of a start at this difficulty, as a text key; empty when the start may go on. Easy
// always may; medium needs the level cleared on easy, hard on medium, and both the star total.
const char* RefusalOf(int level, int difficulty, int starTotal);

} // namespace CampaignStars
