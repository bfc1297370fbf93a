#pragma once
// The realtime database of the boards and the tournaments, behind one interface: nodes named by
// paths ("TournamentInfo/20261230"), read whole and answered through a callback, and the player's
// own rows written into a node of rows. The game never rewrites another player's row; a networked
// service can stand behind the same calls. The default is the local database (LocalRealtimeDatabase).
#include "engine/DataCheck.h"
#include "engine/StaticReset.h"

#include <functional>
#include <memory>
#include <string>

class RealtimeDatabase {
public:
    // The node's value; null when the node does not exist.
    using Answer = std::function<void(const engine::Json& value)>;

    virtual ~RealtimeDatabase() = default;
    // Reads a node. The answer may come at once or later, and comes once.
    virtual void Read(const std::string& path, Answer answer) = 0;
    // Writes the player's own row rowId into the node of rows at path. False (and nothing written)
    // for another player's row.
    virtual bool WriteOwnRow(const std::string& path, const std::string& rowId, const engine::Json& row) = 0;
    // Takes the player's own row rowId off a board (a player who left a badge's board). False for
    // another player's row, or when the row is not there; a database without boards removes nothing.
    virtual bool RemoveOwnRow(const std::string& /*path*/, const std::string& /*rowId*/) { return false; }
    // Raises a counter of a node (a tournament's players or prize pool) by a positive amount.
    virtual bool Increment(const std::string& path, int amount) = 0;

    // The database in use: the local one unless another was put in place.
    static RealtimeDatabase& Current();
    static void Use(std::unique_ptr<RealtimeDatabase> database);

private:
    static inline std::unique_ptr<RealtimeDatabase> current_;
    static inline engine::StaticReset statics_{engine::StaticReset::Custom, [] { current_.reset(); }};
};
