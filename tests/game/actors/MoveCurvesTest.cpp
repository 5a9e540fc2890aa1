// The hop and the straight move of objects that do not walk the graph.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/actors/TransformMoover.h"

using game::TransformMoover;

namespace {

constexpr float kEps = 1e-4f;

// The engine is declared first because the initialisers of target and mover create objects in it;
// members are built in this order and destroyed in reverse.
struct MoveCurvesTest : ::testing::Test {
    engine::Engine engine;
    engine::GameObject* target = engine::GameObject::Create("Target");
    TransformMoover* mover = engine::GameObject::Create("Mover")->AddComponent<TransformMoover>();
    engine::Vec3 Pos() const { return mover->transform().position(); }
};

TEST_F(MoveCurvesTest, HopPeaksAQuarterOfTheDistanceUpAndLandsExactlyOnTime) {
    target->transform().SetPosition({5, 1, 0});
    mover->transform().SetPosition({1, 1, 0});
    mover->Speed = 0.4f;  // the hop's duration
    mover->JumpTo(target);
    EXPECT_EQ(Pos(), (engine::Vec3{1, 1, 0}));
    engine.Step(0.1);
    engine.Step(0.1);  // half time: 1 unit off the line along the hop direction
    EXPECT_NEAR(Pos().x, 3, kEps);
    // The hop spans 4 units, so its peak is 1 unit off the line. That unit is split between y and
    // z: 0.8120834 squared plus 0.5835414 squared is about 1.
    EXPECT_NEAR(Pos().y, 1 + 0.8120834f, kEps);
    EXPECT_NEAR(Pos().z, -0.5835414f, kEps);
    engine.Step(0.1);
    EXPECT_GT(Pos().y, 1.1f);
    engine.Step(0.1);
    // Compared exactly, without kEps: the landing must give the target's own position, and the
    // further step checks that the mover stays there.
    EXPECT_EQ(Pos(), (engine::Vec3{5, 1, 0}));
    engine.Step(0.1);
    EXPECT_EQ(Pos(), (engine::Vec3{5, 1, 0}));
}

TEST_F(MoveCurvesTest, LineMovesAtItsSpeedAndNeverPassesTheEnd) {
    target->transform().SetPosition({1, 2, 0});
    mover->Speed = 3;
    // MoveTo moves by the current frame's time, so a frame of 1/60 s has to have run before it is
    // called.
    engine.Step(1.0 / 60);
    mover->MoveTo(target);  // the first step moves at once
    float x = Pos().x;
    // One frame covers 3 / 60 = 0.05 units along (1, 2), whose length is 2.236068, so x gains
    // about 0.0224.
    EXPECT_NEAR(x, 0.05f * 1 / 2.236068f * 1, 1e-3f);
    // Starts at 1 because MoveTo has already made the first move; the limit of 100 ends the loop
    // if the mover never arrives.
    int frames = 1;
    while (Pos() != target->transform().position() && frames < 100) {
        engine.Step(1.0 / 60);
        ++frames;
        ASSERT_LE(Pos().x, 1.0f);
        ASSERT_GE(Pos().x, x);
        x = Pos().x;
    }
    // sqrt(5) units at 3 per second: 0.745 s, 45 frames.
    EXPECT_EQ(frames, 45);
    EXPECT_EQ(Pos(), (engine::Vec3{1, 2, 0}));
}

TEST_F(MoveCurvesTest, MovesOfNoLengthOrNoTimeLandAtOnce) {
    target->transform().SetPosition({2, 0, 0});
    // Speed is a duration for JumpTo but a rate for MoveTo, so zero here means a hop that takes no
    // time and lands on the next frame.
    mover->Speed = 0;
    engine.Step(1.0 / 60);
    mover->JumpTo(target);
    engine.Step(1.0 / 60);
    EXPECT_EQ(Pos(), (engine::Vec3{2, 0, 0}));
    mover->Speed = 5;
    // The mover already stands on the target, so the distance is zero and no frame is needed.
    mover->MoveTo(target);
    EXPECT_EQ(Pos(), (engine::Vec3{2, 0, 0}));
}

}  // namespace
