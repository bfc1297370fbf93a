#pragma once
// The clock of the enemies' bullet patterns. Every pattern bullet moves and every pattern pause
// counts by its time; the run pauses it from the ship's death to a revive, so enemy fire stands
// still on the revive screen while the rest of the scene keeps its time scale.
#include "battle/VlySingletonComponent.h"

class VlyTimer : public VlySingletonComponent<VlyTimer> {
public:
    float _LastTime = 0;
    float _DeltaTime = 0;
    float _FrameCount = 0;
    bool _Pausing = false;

    // Seconds of this frame on the pattern clock: 0 while paused.
    float DeltaTime() const { return _Pausing ? 0 : _DeltaTime; }
    // Frames counted while not paused.
    float FrameCount() const { return _FrameCount; }

    void Pause() { _Pausing = true; }
    // The first frame after a revive does not count the pause.
    void Resume();
    bool IsPaused() const { return _Pausing; }

    void OnCreate() override;
    // Takes the frame's time, then moves every pattern bullet by it.
    void Update() override;
};
