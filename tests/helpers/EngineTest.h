#pragma once
#include "BuildPaths.h"
// A fresh engine for each test: empty world, time at zero, preferences in memory, test resources,
// and the game's static fields as the game starts with them. The test ends with the engine torn
// down again, while the fixture's own members still live.
#include "engine/EngineContext.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/SceneLoader.h"
#include "engine/Time.h"
#include "engine/World.h"

#include <gtest/gtest.h>

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineContext::Restart();
        engine::Resources::SetDataDir(NR_TEST_DIR "/data");
        engine::Prefs::OpenInMemory();
    }
    void TearDown() override { engine::EngineContext::Restart(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::World::Instance().Step();
    }
    static void Seconds(double s) {
        double end = engine::Time::timeAsDouble() + s;
        while (engine::Time::timeAsDouble() + 1e-9 < end) engine::World::Instance().Step();
    }
};
