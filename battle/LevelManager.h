#pragma once
// The wave sequencer of a level. So far it carries what the spawners read: the number of the
// wave being played and the tournament level record.
#include "battle/TourLevelInfo.h"
#include "core/Singleton.h"

#include <optional>

class LevelManager : public SingletonGame<LevelManager> {
public:
    int waveLength = 0;
    int level = 0;
    // 1-based number of the wave being played.
    int coutWave = 0;
    // Set only from scene data; the spawners read it when it is there.
    std::optional<::TourLevelInfo> mTourLevelInfo;

    const std::optional<::TourLevelInfo>& TourLevelInfo() const { return mTourLevelInfo; }
    int GetWave() const { return coutWave; }

    void Awake() override;
    bool WantsUpdate() const override { return false; }
};
