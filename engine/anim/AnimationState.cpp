/*
 * Moves a clock for each skeleton track entry and raises start, event, complete and end for the
 * time it crosses; no pose is computed here. SetAnimation and AddAnimation get an entry from Make
 * and install or queue it, then Update advances each current entry and hands the crossed interval
 * to Play. Handlers run in the middle of this and may change tracks, so tracks are looked up again
 * by index and the current entry is checked after handlers. Entries that leave a track wait in
 * retired_, which keeps the raw pointers handed out valid until the next Update.
 */
#include "engine/anim/AnimationState.h"

#include "engine/Log.h"

#include <cmath>

namespace engine {
namespace {
constexpr float EPS = 1e-5f;
constexpr int MAX_TRACKS = 16;
constexpr long MAX_LOOPS_PER_UPDATE = 1000;
} // namespace

const std::string& TrackEntry::animationName() const {
    static const std::string none;
    return animation ? animation->name : none;
}

float TrackEntry::AnimationTime() const {
    float d = duration();
    if (d <= 0) return 0;
    if (loop) return std::fmod(trackTime, d);
    return std::min(trackTime, d);
}

// The tracks are cleared first, so end handlers still run with the old data in place.
void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    ClearTracks();
    data_ = std::move(data);
}

// Growing the vector can move every track, so a Track reference taken earlier may dangle. Callers
// run Make first, which keeps the index below MAX_TRACKS.
AnimationState::Track& AnimationState::TrackAt(int track) {
    if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(track + 1);
    return tracks_[track];
}

std::shared_ptr<TrackEntry> AnimationState::Make(int track, const std::string& name, bool loop) {
    if (track < 0 || track >= MAX_TRACKS) {
        Log::ErrorOnce("skeleton track " + std::to_string(track) + " is out of range");
        return nullptr;
    }
    const SkeletonAnimationData* anim = data_ ? data_->FindAnimation(name) : nullptr;
    if (!anim) {
        Log::ErrorOnce("skeleton '" + (data_ ? data_->name : std::string("(none)")) + "' has no animation '" + name + "'");
        return nullptr;
    }
    auto e = std::make_shared<TrackEntry>();
    e->trackIndex = track;
    e->loop = loop;
    e->animation = anim;
    return e;
}

void AnimationState::Retire(std::shared_ptr<TrackEntry> entry) {
    if (!entry) return;
    retired_.push_back(entry);
    entry->end.Invoke(entry.get());
    end.Invoke(entry.get());
}

// The new entry is already current when the old one's end handlers run, and start follows end.
// Handlers may grow tracks_, so t must not be touched after Retire.
void AnimationState::Begin(Track& t, std::shared_ptr<TrackEntry> entry) {
    auto old = std::move(t.current);
    t.current = entry;
    Retire(std::move(old));
    start.Invoke(entry.get());
}

TrackEntry* AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    auto e = Make(track, name, loop);
    if (!e) return nullptr;
    Track& t = TrackAt(track);
    // Queued entries never started, so they are dropped without an end event, but retired to keep
    // pointers from AddAnimation valid.
    auto queue = std::move(t.queue);
    t.queue.clear();
    for (auto& q : queue) retired_.push_back(q);
    Begin(TrackAt(track), e);
    return e.get();
}

TrackEntry* AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    auto e = Make(track, name, loop);
    if (!e) return nullptr;
    Track& t = TrackAt(track);
    TrackEntry* last = !t.queue.empty() ? t.queue.back().get() : t.current.get();
    if (!last) {
        e->delay = std::max(0.0f, delay);
        Begin(t, e);
        return e.get();
    }
    // A delay of zero or less counts back from the end of the last entry. For a 2 second loop at
    // track time 5 the current loop ends at 2 * (1 + 2) = 6, so a delay of -0.5 becomes 5.5.
    if (delay <= 0) {
        float d = last->duration();
        if (d > 0) {
            if (last->loop) delay += d * (1 + std::floor(last->trackTime / d + EPS));
            else delay += std::max(d, last->trackTime);
        } else {
            delay = last->trackTime;
        }
    }
    e->delay = std::max(0.0f, delay);
    t.queue.push_back(e);
    return e.get();
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
    Track& t = tracks_[track];
    auto queue = std::move(t.queue);
    t.queue.clear();
    for (auto& q : queue) retired_.push_back(q);
    auto cur = std::move(t.current);
    t.current.reset();
    Retire(std::move(cur));
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[track].current.get();
}

std::string AnimationState::CurrentAnimationName(int track) const {
    TrackEntry* e = GetCurrent(track);
    return e ? e->animationName() : std::string();
}

size_t AnimationState::QueuedCount(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return 0;
    return tracks_[track].queue.size();
}

bool AnimationState::Play(int track, const std::shared_ptr<TrackEntry>& e, float from, float to) {
    // Must be asked after each handler and before anim is read again: SetData in a handler clears
    // the track and can release the data anim points into.
    auto still = [&] { return track < static_cast<int>(tracks_.size()) && tracks_[track].current == e; };
    const SkeletonAnimationData* anim = e->animation;
    float d = anim->duration;
    bool inclusive = !e->started_;
    e->started_ = true;
    // The start of the interval is left out because the previous call covered it; the first call
    // includes it, so events at time 0 fire.
    auto due = [&](float at) { return (inclusive ? at >= from - EPS : at > from + EPS) && at <= to + EPS; };
    auto fire = [&](const SkeletonEventData& ev) {
        SkeletonEvent se{ev.name, ev.intValue, ev.floatValue, ev.stringValue, ev.time};
        e->event.Invoke(e.get(), se);
        event.Invoke(e.get(), se);
    };
    auto completeAt = [&] {
        e->complete.Invoke(e.get());
        complete.Invoke(e.get());
    };
    // Without a duration the first call raises all events and one completion, and later calls
    // raise nothing.
    if (d <= 0) {
        for (const auto& ev : anim->events)
            if (inclusive) { fire(ev); if (!still()) return false; }
        if (inclusive) { completeAt(); if (!still()) return false; }
        return true;
    }
    if (e->loop) {
        long k0 = static_cast<long>(std::floor(from / d));
        long k1 = static_cast<long>(std::floor((to + EPS) / d));
        if (k1 - k0 > MAX_LOOPS_PER_UPDATE) k0 = k1 - MAX_LOOPS_PER_UPDATE;
        // Going from 0.9 to 2.1 in a 1 second loop visits k = 0, 1 and 2 and completes twice, at 1
        // and at 2.
        for (long k = k0; k <= k1; ++k) {
            for (const auto& ev : anim->events)
                if (due(k * d + ev.time)) { fire(ev); if (!still()) return false; }
            // The end of loop k.
            float endAt = (k + 1) * d;
            if (endAt > from + EPS && endAt <= to + EPS) { completeAt(); if (!still()) return false; }
        }
        return true;
    }
    for (const auto& ev : anim->events)
        if (due(ev.time)) { fire(ev); if (!still()) return false; }
    if (d > from + EPS && d <= to + EPS) { completeAt(); if (!still()) return false; }
    return true;
}

void AnimationState::Update(float dt) {
    // Done before any handler runs, so entries that end during this update last until the next
    // one.
    retired_.clear();
    dt *= timeScale;
    if (dt < 0) dt = 0;
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) {
        std::shared_ptr<TrackEntry> e = tracks_[i].current;
        if (!e) continue;
        float step = dt * e->timeScale;
        if (e->delay > 0) {
            e->delay -= step;
            if (e->delay > 0) continue;
            step = -e->delay;
            e->delay = 0;
        }
        float from = e->trackTime;
        e->trackTime += step;
        if (!Play(i, e, from, e->trackTime)) continue;
        // Queued entries take over once the current one has played their delay.
        for (int guard = 0; guard < 8 && !tracks_[i].queue.empty(); ++guard) {
            std::shared_ptr<TrackEntry> next = tracks_[i].queue.front();
            if (e->trackTime + EPS < next->delay) break;
            float carry = e->trackTime - next->delay;
            tracks_[i].queue.erase(tracks_[i].queue.begin());
            Begin(tracks_[i], next);
            if (tracks_[i].current != next) break;
            next->trackTime = std::max(0.0f, carry);
            if (!Play(i, next, 0, next->trackTime)) break;
            e = next;
        }
    }
}

} // namespace engine
