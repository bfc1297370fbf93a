#pragma once
// Base of the database records that rank themselves (the tournament's players, its all-time board,
// the arena's players): each orders itself against another record of its own kind and reads and
// writes its map form, the shape the realtime database keeps.
#include "engine/DataCheck.h"

class UserBase {
public:
    virtual ~UserBase() = default;
    // Negative when this record ranks before the other; the base ranks nothing.
    virtual int CompareTo(const UserBase* /*other*/) const { return 0; }
    // Fills the record from its map form; the base reads nothing.
    virtual UserBase& Parse(const engine::Json& /*userDict*/) { return *this; }
    // The map form; the base has none.
    virtual engine::Json ToDictionary() const { return engine::Json(); }
};
