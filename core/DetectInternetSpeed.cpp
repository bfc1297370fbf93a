/*
 * Times a single web request from start to finish and logs the result. Start launches the Measure
 * routine, or does nothing when the address setting is empty.
 */
#include "core/DetectInternetSpeed.h"

#include "core/GameSettings.h"

#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Web.h"

NR_COMPONENT(DetectInternetSpeed) {}

void DetectInternetSpeed::Start() {
    std::string url = GameSettings::Get(GameSettings::SPEED_TEST_URL);
    if (!url.empty()) StartRoutine(Measure(url));
}

// The address is taken by value because the routine outlives the local string in Start.
engine::Routine DetectInternetSpeed::Measure(std::string url) {
    engine::DateTime before = engine::DateTime::Now();
    auto op = engine::Web::Get(url);
    while (!op->isDone()) co_await engine::NextFrame(); // no capturing lambda in a co_await (GCC 12 destroys it twice)
    // Completion is noticed once per frame, so the figure includes up to a frame of waiting.
    double seconds = (engine::DateTime::Now() - before).TotalSeconds();
    if (op->response().networkError) engine::Log::Info("speed check failed: {}", op->response().error);
    else engine::Log::Info("speed check: {} bytes in {:.2f} s", op->response().body.size(), seconds);
}
