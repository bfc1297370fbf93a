#pragma once
// The animation phase of the frame: animators, skeletons, particle systems and trails advance here,
// after Update, routines and delayed calls, and before LateUpdate. Participants join while they are
// enabled and are ticked in the order they joined, so a run stays deterministic.
#include "engine/FieldCodec.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AnimationTicker {
public:
    // Leaves the system if still in it, so no tick ever reaches a deleted participant.
    virtual ~AnimationTicker();
    virtual void AnimationTick() = 0;

private:
    friend class AnimationSystem;
    int tickSlot_ = -1;
};

class AnimationSystem {
public:
    // Joining is idempotent; leaving during a tick is safe (the slot is skipped).
    static void Join(AnimationTicker* ticker);
    static void Leave(AnimationTicker* ticker);
    // One step of every participant; the world calls it in FramePhase::Animation.
    static void Tick();
    static size_t Count();
};

// JSON files of the animation folders (anim/, anim/clips/, skeleton/) below the data folder,
// parsed once per path. Missing or malformed files are logged once and read as null.
const Json* LoadAnimationFile(const std::string& folder, const std::string& name);

} // namespace engine
