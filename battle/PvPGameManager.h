#pragma once
// The versus match's run manager. The match rules come with the online modes; the ship already
// counts its lives in a match here.
#include "battle/GameManager.h"

#include "engine/StaticReset.h"

class PvPGameManager : public GameManager {
public:
    // The local player's state in the match.
    static inline PvPPlayerData playerData;
    static inline engine::StaticReset statics_{playerData};
};
