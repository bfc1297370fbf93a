#pragma once
// Tracks of a skeleton: each plays one animation (looping or once) and holds a queue of
// animations to follow. Higher tracks play over lower ones (their motions add up).
//
//   state.SetAnimation(0, "run", true);          // at once, dropping the track's queue
//   state.AddAnimation(0, "idle", true, 0);      // after the current one (delay <= 0: at its end)
//   state.complete.Add([](TrackEntry* e) {...}); // each time an entry reaches its end (every loop)
//
// An entry that is not looping stays current after it completes, holding its last pose, until
// something replaces it. Entries handed out stay valid until the next update after they end.
#include "engine/Event.h"
#include "engine/anim/SkeletonData.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct SkeletonEvent {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    float time = 0;
};

class TrackEntry {
public:
    int trackIndex = 0;
    bool loop = false;
    float delay = 0;       // seconds: for a queued entry, after the previous entry's start
    float trackTime = 0;   // seconds played
    float timeScale = 1;
    const SkeletonAnimationData* animation = nullptr;

    const std::string& animationName() const;
    float duration() const { return animation ? animation->duration : 0.0f; }
    // Time within the animation (wrapped when looping, held at the end otherwise).
    float AnimationTime() const;
    bool IsComplete() const { return trackTime >= duration(); }

    // Raised for this entry only.
    Event<TrackEntry*> complete;
    Event<TrackEntry*, const SkeletonEvent&> event;
    Event<TrackEntry*> end;

private:
    friend class AnimationState;
    bool started_ = false; // its events at time 0 fired
};

class AnimationState {
public:
    void SetData(std::shared_ptr<const SkeletonData> data); // clears every track
    const SkeletonData* Data() const { return data_.get(); }

    // Null (logged once) when the data has no animation of that name.
    TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
    TrackEntry* AddAnimation(int track, const std::string& name, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    TrackEntry* GetCurrent(int track) const;
    // The current animation's name on a track; empty when the track is empty.
    std::string CurrentAnimationName(int track = 0) const;
    int TrackCount() const { return static_cast<int>(tracks_.size()); }
    size_t QueuedCount(int track) const;

    float timeScale = 1;
    // Raised for every entry of every track.
    Event<TrackEntry*> start;
    Event<TrackEntry*> complete;
    Event<TrackEntry*> end;
    Event<TrackEntry*, const SkeletonEvent&> event;

    void Update(float dt);

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
    };
    std::shared_ptr<TrackEntry> Make(int track, const std::string& name, bool loop);
    Track& TrackAt(int track);
    void Begin(Track& t, std::shared_ptr<TrackEntry> entry);
    void Retire(std::shared_ptr<TrackEntry> entry);
    // Fires events and completions of an entry between two of its track times; false when a
    // handler replaced the entry or cleared its track.
    bool Play(int track, const std::shared_ptr<TrackEntry>& e, float from, float to);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    std::vector<std::shared_ptr<TrackEntry>> retired_;
};

} // namespace engine
