#pragma once
// The realtime database on this machine: its nodes are one JSON document kept in the save (the
// preference "LocalRealtimeDatabase"), under the tournaments' node names and keys. A node the
// tournaments ask for that does not exist yet is made the way the service would have it: the day's
// configuration from the tournament defaults with its prize table, a running tournament with the
// computer players who entered it, the all-tournament board with theirs, and the boards with their
// computer players (LocalBoardRows). The game writes only the
// player's own rows (the local id, preference "id"); the computer players' rows are the database's.
#include "online/RealtimeDatabase.h"

#include "engine/DateTime.h"

#include <string>
#include <vector>

class LocalRealtimeDatabase : public RealtimeDatabase {
public:
    static constexpr const char* PREF_KEY = "LocalRealtimeDatabase";
    // Computer players in a running tournament of a league, and on the all-tournament board.
    static constexpr int MIN_COMPUTER_PLAYERS = 6, MAX_COMPUTER_PLAYERS = 9, BOARD_COMPUTER_PLAYERS = 20;
    // The house adds this many entry fees to every pool.
    static constexpr int HOUSE_FEES = 5;

    LocalRealtimeDatabase();

    void Read(const std::string& path, Answer answer) override;
    bool WriteOwnRow(const std::string& path, const std::string& rowId, const engine::Json& row) override;
    bool RemoveOwnRow(const std::string& path, const std::string& rowId) override;
    bool Increment(const std::string& path, int amount) override;

    // Paths of the tournament nodes: a day by its UTC date, a window by its start, a league by number.
    static std::string DayKey(const engine::DateTime& day);
    static std::string ConfigPath(const std::string& date);
    static std::string DetailPath(const std::string& date, const std::string& start, int league);
    // The day's configuration as the local service makes it: the tournament defaults, the fee in
    // gold on even days of the year and in crystals on odd ones, and the prize table.
    static engine::Json MakeConfig(const engine::DateTime& day);

private:
    engine::Json root_;

    // The node at path; created (as an empty map) when make is set.
    engine::Json* Find(const std::vector<std::string>& segments, bool make);
    // Makes a missing tournament node the service would have; false for any other path.
    bool MakeMissing(const std::vector<std::string>& segments);
    void Save() const;
};
