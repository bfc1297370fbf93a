// The real-time tick counter: its values, its end, and that game time stopping does not stop it.
#include "CoreTest.h"

#include "core/CountDownNumber.h"

#include "engine/SceneObject.h"

#include <vector>

class CountDownNumberTest : public CoreTest {};

TEST_F(CountDownNumberTest, CountsDownToMinusOneOnRealTimeThenStops) {
    engine::Time::SetTimeScale(0); // a paused game still counts
    CountDownNumber* counter = CountDownNumber::CreateClockInstance(false);
    ASSERT_NE(engine::SceneObject::Find("[CountDownNumber]"), nullptr);
    std::vector<int> values;
    std::vector<float> times;
    counter->StartCount(1, 2, [&](int s) {
        values.push_back(s);
        times.push_back(engine::Time::realTime());
    });
    EXPECT_TRUE(counter->IsCounting());
    Frames(60 * 10);
    EXPECT_EQ(values, (std::vector<int>{2, 1, 0, -1}));
    EXPECT_FALSE(counter->IsCounting());
    ASSERT_EQ(times.size(), 4u);
    for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 1.0f, 0.02f);
}

TEST_F(CountDownNumberTest, PauseHoldsTheValueAndResumeRunsOn) {
    CountDownNumber* counter = CountDownNumber::CreateClockInstance(false);
    std::vector<int> values;
    counter->StartCount(0.5f, 5, [&](int s) { values.push_back(s); });
    Frames(65); // ticks at 0.5 s and 1.0 s
    ASSERT_EQ(values, (std::vector<int>{5, 4}));
    counter->PauseCount();
    Frames(120);
    EXPECT_EQ(values.size(), 2u);
    EXPECT_FALSE(counter->IsCounting());
    counter->ResumeCount();
    Frames(1); // long past the tick interval: the next value at once
    EXPECT_EQ(values, (std::vector<int>{5, 4, 3}));
}
