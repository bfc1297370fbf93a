#pragma once
// A fresh engine, and with it fresh framework services (settings, the simulated ad network, the
// attribution stand-in, the device and the clocks), with the web on a fake transport that records
// every request and answers "offline" unless a test says otherwise.
#include "helpers/EngineTest.h"

#include "core/AdvertisementData.h"
#include "core/AttributionService.h"
#include "core/GameSettings.h"
#include "core/SimulatedAdNetwork.h"
#include "core/TimeFromToGoogle.h"
#include "core/UnbiasedTime.h"

#include "engine/DateTime.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Web.h"

#include <spdlog/sinks/ringbuffer_sink.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

class CoreTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        answer = [](const engine::WebRequest&) { return engine::WebResponse::NetworkError("offline in tests"); };
        engine::Web::SetTransport([this](const engine::WebRequest& r) {
            requests.push_back(r);
            return answer(r);
        });
        logSink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(512);
        logSink->set_pattern("%v");
        engine::Log::Get().sinks().push_back(logSink);
    }
    void TearDown() override {
        auto& sinks = engine::Log::Get().sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), logSink), sinks.end());
        EngineTest::TearDown();
    }

    // Fixes the device clock at a UTC instant (and lets the test move it).
    void SetDeviceUtc(const engine::DateTime& utc) {
        deviceUtc = utc.Ticks();
        engine::DateTime::SetClockOverride([this] { return deviceUtc; });
    }
    // A device clock that starts at utc and runs with the game's real time, in whole frames (60
    // frames are exactly one second).
    void SetDeviceUtcRunning(const engine::DateTime& utc) {
        deviceUtc = utc.Ticks();
        engine::DateTime::SetClockOverride([this] {
            int64_t frames = std::llround(engine::Time::RealTime() * 60.0);
            return deviceUtc + frames * engine::TimeSpan::TICKS_PER_SECOND / 60;
        });
    }
    void AdvanceDevice(double seconds) { deviceUtc += static_cast<int64_t>(seconds * engine::TimeSpan::TICKS_PER_SECOND); }

    static engine::WebResponse DateAnswer(const std::string& date) {
        engine::WebResponse r;
        r.status = 200;
        r.headers.push_back({"date", date});
        return r;
    }

    bool Logged(const std::string& part) const {
        for (const auto& line : logSink->last_formatted())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::function<engine::WebResponse(const engine::WebRequest&)> answer;
    std::vector<engine::WebRequest> requests;
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> logSink;
    int64_t deviceUtc = 0;
};
