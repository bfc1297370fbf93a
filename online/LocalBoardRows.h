#pragma once
// The computer players of the local realtime database's boards: who they are and the rows they
// hold on the social boards (global and by country) and on the versus boards (global and by badge).
// Each node draws from a stream of its own, so it always holds the same players.
#include "engine/DataCheck.h"
#include "engine/Random.h"

#include <optional>
#include <string>
#include <vector>

namespace LocalBoardRows {

inline constexpr int SOCIAL_GLOBAL_PLAYERS = 40; // besides the social network's computer friends
inline constexpr int SOCIAL_COUNTRY_PLAYERS = 55;
inline constexpr int PVP_GLOBAL_PLAYERS = 60;
inline constexpr int PVP_BADGE_PLAYERS = 55;

// The stream of a node: the same text always gives the same draws.
uint32_t Seed(const std::string& text);
// The i-th computer player's name; past the list a number follows ("StarHawk2").
std::string Name(int i);
// "cpu" and seven digits.
std::string ComputerId(engine::RandomGenerator& rng);

// True for the node of a board's rows (the path split at its slashes).
bool IsBoard(const std::vector<std::string>& segments);
// The rows a board node starts with; nothing for any other path.
std::optional<engine::Json> Make(const std::vector<std::string>& segments);

} // namespace LocalBoardRows
