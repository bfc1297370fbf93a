#pragma once
// The social boards (global and country) as the realtime database keeps them: one row per player
// under the player's local id, in a map form of the board record. A request sends the player's own
// row, reads both boards back and fills the lists of GAMESTATE that the leaderboard screen, the world
// boards and the friend views show: the boards in board order with the player's row in its place,
// the player's record and ranks, and the friends' figures from their rows.
#include "state/SharedRecords.h"

#include "engine/DataCheck.h"

#include <functional>
#include <string>
#include <vector>

namespace SocialBoards {

inline constexpr const char* NODE_LEADERBOARD = "Leaderboard";
inline constexpr const char* NODE_GLOBAL = "Global";
inline constexpr const char* NODE_COUNTRY = "Country";

std::string GlobalPath();
std::string CountryPath(const std::string& country);
// The player's country: the one of the language the player reads ("US" for English).
std::string PlayerCountry();

// The map form of a row, under the row's id.
engine::Json ToDictionary(const User& user, const std::string& id);
// A row as a record; numbers that are missing or no number read 0, never below 0.
User Parse(const engine::Json& row);
// A board node as records in board order (score highest first, equal scores by the larger tie-break
// first). rankOfId is set to the 1-based place of the row with that id (0 when it is not there).
std::vector<User> ParseBoard(const engine::Json& node, const std::string& id = "", int* rankOfId = nullptr);
void Sort(std::vector<User>& board);

// The score a board ranks by: the campaign level, then the best endless wave.
int32_t Score(int32_t level, int32_t bestWave);
// The player's row made from the save: the nickname (or the network's name), campaign level, stars,
// best wave, combat power in thousands, best ship with its steps, rank points, VIP and clan.
User OwnRecord();

// Sends the player's row to both boards and reads them back; done runs once the lists are filled.
void Request(std::function<void()> done = nullptr);

} // namespace SocialBoards
