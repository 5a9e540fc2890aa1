// The delayed call and the timed interpolation, stepped at a fixed frame rate.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/common/CommonIncludes.h"
#include "game/publisher/MvController.h"

using namespace game;

namespace {

constexpr double kStep = 1.0 / 60;

struct RoutineFixture : ::testing::Test {
    engine::Engine engine;
    // Any component can own a routine; this one has no behaviour of its own.
    engine::Component* owner =
        engine::GameObject::Create("Owner")->AddComponent<mvsdkInterface::MvController>();
};

using DoAfterSecondsTest = RoutineFixture;
using UniversalTimeLerpTest = RoutineFixture;

TEST_F(DoAfterSecondsTest, ZeroWaitCallsAfterOneStep) {
    int calls = 0;
    owner->StartRoutine(DoAfterSeconds(0, [&] { ++calls; }));
    EXPECT_EQ(calls, 0);
    engine.Step(kStep);
    EXPECT_EQ(calls, 1);
    for (int i = 0; i < 10; ++i) engine.Step(kStep);
    EXPECT_EQ(calls, 1);
}

TEST_F(DoAfterSecondsTest, WaitsGameTimeAndNeverCallsForHugeWaits) {
    int calls = 0, never = 0;
    owner->StartRoutine(DoAfterSeconds(1.f, [&] { ++calls; }));
    auto huge = owner->StartRoutine(DoAfterSeconds(2e38f, [&] { ++never; }));
    EXPECT_FALSE(huge.running());
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 120; ++i) engine.Step(kStep);
    EXPECT_EQ(calls, 0);  // paused: no game time passes
    engine::Time::SetTimeScale(1);
    for (int i = 0; i < 59; ++i) engine.Step(kStep);
    EXPECT_EQ(calls, 0);
    engine.Step(kStep);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(never, 0);
}

TEST_F(UniversalTimeLerpTest, RisesOnRealTimeAndEndsExactlyOnceOnTheEndValue) {
    std::vector<float> values;
    engine::Time::SetTimeScale(0);  // it runs on while the game is paused
    auto h = owner->StartRoutine(UniversalTimeLerp(0, 1, 4, [&](float v) { values.push_back(v); }));
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0], 0.f);
    for (int i = 0; i < 300 && h.running(); ++i) engine.Step(kStep);
    EXPECT_FALSE(h.running());
    // 4 s at 60 frames a second: the start, about 240 steps, the end.
    ASSERT_GE(values.size(), 240u);
    ASSERT_LE(values.size(), 242u);
    EXPECT_NEAR(values[60], 0.25f, 1e-4f);
    for (size_t i = 1; i < values.size(); ++i) EXPECT_GT(values[i], values[i - 1]);
    EXPECT_EQ(values.back(), 1.f);
    EXPECT_EQ(std::count(values.begin(), values.end(), 1.f), 1);
    engine::Time::SetTimeScale(1);
}

}  // namespace
