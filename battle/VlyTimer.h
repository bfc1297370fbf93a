#pragma once
// The clock of the enemies' bullet patterns. The run pauses it while the revive screen is up so
// enemy fire stands still; the patterns that read it come with the bullet patterns.
class VlyTimer {
public:
    static void Pause() { paused_ = true; }
    static void Resume() { paused_ = false; }
    static bool IsPaused() { return paused_; }

private:
    static inline bool paused_ = false;
};
