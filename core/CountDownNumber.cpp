/*
 * Hands a falling number to a callback at a fixed real-time interval. StartCount stores the
 * settings and raises isStarted; Update does the rest, and pausing merely lowers that flag, so the
 * number is kept for ResumeCount.
 */
#include "core/CountDownNumber.h"

#include "engine/SceneObject.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/World.h"

NR_COMPONENT(CountDownNumber) {
    type.Field("tick", &CountDownNumber::tick).Field("seconds", &CountDownNumber::seconds).Field("isStarted", &CountDownNumber::isStarted);
}

CountDownNumber* CountDownNumber::CreateClockInstance(bool dontDestroy) {
    engine::SceneObject* go = engine::SceneObject::Create("[CountDownNumber]");
    if (dontDestroy) engine::KeepAcrossScenes(go);
    return go->AddComponent<CountDownNumber>();
}

void CountDownNumber::StartCount(float tickSeconds, int startSeconds, CountDownEvent callback) {
    tick = tickSeconds;
    seconds = startSeconds;
    callbackEvent = std::move(callback);
    isStarted = true;
}

void CountDownNumber::Update() {
    if (!isStarted) return;
    float now = engine::Time::realTime();
    if (now - lastTimeTick < tick) return;
    lastTimeTick = now;
    // Called through a copy: the callback may replace itself.
    if (CountDownEvent cb = callbackEvent) cb(seconds);
    --seconds;
    // Tested after the decrement: a start of 1 reports 1, 0 and -1, then reaches -2 and stops.
    if (seconds <= -2) isStarted = false;
}
