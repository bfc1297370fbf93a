/*
 * Keeps a clock corrected by a web server's date. AsynInternetTime starts a routine that fetches
 * the configured address, reads the date header and stores the difference to the device clock in
 * diffTime. From then on Update raises ticks, and Now applies the same offset. One shared instance
 * does this work; a second copy marks itself as duplicate and destroys its object.
 */
#include "core/AsynDateTime.h"

#include "core/GameSettings.h"
#include "core/Singleton.h"
#include "core/TimeFromToGoogle.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/Web.h"

using engine::DateTime;

NR_COMPONENT(AsynDateTime) {}

AsynDateTime* AsynDateTime::Instance() {
    // An instance already queued for destruction is passed over, so callers don't subscribe to a
    // ticker that is about to vanish.
    if (AsynDateTime* existing = mInstance.Get(); existing && !existing->object()->IsDestroyPending()) return existing;
    if (AsynDateTime* found = singleton_detail::FindFirst<AsynDateTime>()) {
        mInstance = found;
        return found;
    }
    engine::SceneObject* go = engine::SceneObject::Create("[AsynDateTime]");
    engine::KeepAcrossScenes(go);
    return go->AddComponent<AsynDateTime>();
}

DateTime AsynDateTime::Now() {
    engine::TimeSpan diff = mInstance ? mInstance->diffTime : engine::TimeSpan::Zero();
    return DateTime::UtcNow() + diff;
}

void AsynDateTime::OnCreate() {
    AsynDateTime* current = mInstance.Get();
    if (current && current != this && !current->object()->IsDestroyPending()) {
        // One ticker per run: a second copy would tick every countdown twice.
        duplicate = true;
        engine::Log::Info("AsynDateTime: a ticker already runs; removing the copy on '{}'", object()->name());
        engine::Destroy(object());
        return;
    }
    mInstance = this;
}

void AsynDateTime::OnDestroy() {
    OnTick.Clear();
    if (request_) request_->Abort();
}

void AsynDateTime::AsynInternetTime() {
    if (syncTimeSuccess || duplicate) return;
    // The routine has to stop before request_ is reset, because its wait loop dereferences
    // request_ on every frame.
    StopRoutine(mISycnWorldDateTime);
    if (request_) request_->Abort();
    request_.reset();
    mISycnWorldDateTime = StartRoutine(SycnWorldDateTime());
}

engine::Routine AsynDateTime::SycnWorldDateTime() {
    std::string url = GameSettings::Get(GameSettings::TIME_SERVER_URL);
    engine::WebResponse response;
    // A missing or non-https address becomes a network error response, so it shares the fallback
    // path of a failed fetch.
    if (url.empty()) response = engine::WebResponse::NetworkError("no time server set");
    else if (!engine::Web::IsHttpsUrl(url)) response = engine::WebResponse::NetworkError("the time server must be an https URL");
    else {
        // Awaited across frames: a time server that never answers must not hold the game.
        request_ = engine::Web::Get(url);
        while (!request_->isDone()) co_await engine::NextFrame();
        response = request_->response();
        request_.reset();
    }

    const std::string* header = response.networkError ? nullptr : response.Header("date");
    // parsed is empty both for a missing header and for an unreadable date.
    auto parsed = header ? TimeFromToGoogle::ParseDateHeader(*header) : std::nullopt;
    if (response.networkError) {
        engine::Log::Warn("Get date time error. {}", response.error);
        now = DateTime::UtcNow();
        // syncTimeSuccess stays false here, so a later AsynInternetTime call can try again.
        diffTime = engine::TimeSpan::Zero();
    } else if (parsed) {
        now = *parsed;
        syncTimeSuccess = true;
        lastTickTime = engine::Time::realTime();
        // With a server time of 12:00:05 and a device time of 12:00:00 the offset is +5 s, which
        // Now and each tick add to the device time.
        diffTime = now - DateTime::UtcNow();
    } else {
        engine::Log::Warn("world time: the answer had no readable date");
    }
    co_await engine::NextFrame();
}

void AsynDateTime::Update() {
    if (!syncTimeSuccess) return;
    float real = engine::Time::realTime();
    if (real - lastTickTime < 1.0f) return;
    // Set to the current time, not advanced by one second, so missed ticks are not made up: a 3.4
    // s stall yields one tick. Listeners should rely on the time passed to them, not on counting
    // ticks.
    lastTickTime = real;
    now = DateTime::UtcNow() + diffTime;
    OnTick.Invoke(now);
}
