#pragma once
#include "BuildPaths.h"
// The game's own resources (scenes, popup templates, animations) on a fresh engine, with the
// finger and the back key driven the way the backend would.
#include "helpers/EngineTest.h"

#include "core/GameSettings.h"

#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"

#include <spdlog/sinks/ringbuffer_sink.h>

#include <algorithm>
#include <string>
#include <vector>

class FrameworkTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetDataDir(NR_SOURCE_DIR "/resources");
        engine::Device::SetOpenUrlHandler([this](const std::string& url) { opened.push_back(url); });
        engine::Ui::Init();
        logSink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(512);
        logSink->set_pattern("%v");
        engine::Log::Get().sinks().push_back(logSink);
        engine::World::Instance().BeginScene("Test");
    }
    void TearDown() override {
        auto& sinks = engine::Log::Get().sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), logSink), sinks.end());
        EngineTest::TearDown();
    }

    // One frame with the finger (and keys) as set.
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Input::BeginFrame();
            engine::World::Instance().Step();
        }
    }
    static void StepSeconds(double unscaledSeconds) {
        double end = engine::Time::unscaledTimeAsDouble() + unscaledSeconds;
        while (engine::Time::unscaledTimeAsDouble() + 1e-9 < end) Step();
    }
    // Finger down and up on the centre of an interface object.
    static bool Tap(engine::SceneObject* go) {
        auto point = go ? engine::Ui::ScreenPointOf(go) : std::nullopt;
        if (!point) return false;
        engine::Input::BeginFrame();
        engine::Input::SetPointer(*point, true);
        engine::World::Instance().Step();
        engine::Input::BeginFrame();
        engine::Input::SetPointer(*point, false);
        engine::World::Instance().Step();
        return true;
    }
    static void PressBack() {
        engine::Input::BeginFrame();
        engine::Input::SetKey(engine::Key::Escape, true);
        engine::World::Instance().Step();
        engine::Input::BeginFrame();
        engine::Input::SetKey(engine::Key::Escape, false);
        engine::World::Instance().Step();
    }
    bool Logged(const std::string& part) const {
        for (const auto& line : logSink->last_formatted())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> opened;
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> logSink;
};
