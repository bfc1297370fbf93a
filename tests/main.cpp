// Every test starts on a fresh engine and a fresh game, whether the suite runs one test per
// process (ctest) or all of them in one (tests/nr_tests alone, as CI also does). The component
// types are code, not state: they are registered once, before the first test.
#include "app/GameApp.h"
#include "engine/EngineContext.h"
#include "helpers/TestComponents.h"

#include <gtest/gtest.h>

namespace {
class FreshEngine : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { engine::EngineContext::Restart(); }
};
} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    app::RegisterGameComponents();
    RegisterTestComponents();
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshEngine);
    return RUN_ALL_TESTS();
}
