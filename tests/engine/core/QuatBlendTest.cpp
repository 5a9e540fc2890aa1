// Quaternion dot product and spherical blend, which turn cards over.
#include <gtest/gtest.h>

#include "engine/core/Math.h"

using engine::Quat;
using engine::Vec3;

namespace {

// Same rotation, either sign.
void ExpectSameRotation(Quat a, Quat b, const char* what) {
    EXPECT_NEAR(std::fabs(Quat::Dot(a, b)), 1.f, 1e-5f) << what;
}

TEST(QuatBlendTest, DotTellsEqualOppositeAndHalfTurnApart) {
    const Quat q = Quat::AngleAxis(70, {0, 1, 0});
    EXPECT_NEAR(Quat::Dot(q, q), 1.f, 1e-6f);
    EXPECT_NEAR(Quat::Dot(q, {-q.x, -q.y, -q.z, -q.w}), -1.f, 1e-6f);
    EXPECT_NEAR(Quat::Dot(Quat{}, Quat::AngleAxis(180, {0, 1, 0})), 0.f, 1e-6f);
    EXPECT_NEAR(Quat::Dot(Quat{}, Quat::AngleAxis(90, {0, 1, 0})), std::cos(engine::kPi / 4), 1e-6f);
}

TEST(QuatBlendTest, HalfTurnAboutTheVerticalTurnsAtAnEvenSpeed) {
    const Quat close{}, open = Quat::AngleAxis(180, {0, 1, 0});
    struct Case {
        float t, degrees;
    } cases[] = {{0, 0}, {0.25f, 45}, {0.5f, 90}, {0.75f, 135}, {1, 180}, {-1, 0}, {2, 180}};
    for (const Case& c : cases) {
        const Quat q = Quat::Slerp(close, open, c.t);
        // A half turn is as short one way round as the other: either way, the
        // blend turns about the vertical axis by the fraction of the angle.
        EXPECT_NEAR(std::fabs(Quat::Dot(q, close)), std::cos(c.degrees * engine::kDeg2Rad / 2), 1e-5f) << c.t;
        EXPECT_NEAR(q.x, 0.f, 1e-6f);
        EXPECT_NEAR(q.z, 0.f, 1e-6f);
        EXPECT_NEAR(Quat::Dot(q, q), 1.f, 1e-5f) << "unit length at t " << c.t;
    }
    // Halfway the card stands edge on: its right edge points at the viewer or away.
    const Vec3 edge = Quat::Slerp(close, open, 0.5f) * Vec3{1, 0, 0};
    EXPECT_NEAR(edge.x, 0.f, 1e-5f);
    EXPECT_NEAR(std::fabs(edge.z), 1.f, 1e-5f);
}

TEST(QuatBlendTest, BlendTakesTheShorterArc) {
    // 10 and 350 degrees are 20 apart: the middle is 0, not 180.
    ExpectSameRotation(Quat::Slerp(Quat::AngleAxis(10, {0, 0, 1}), Quat::AngleAxis(350, {0, 0, 1}), 0.5f),
                       Quat{}, "short way");
    // Nearly equal rotations blend without dividing by a vanishing sine.
    const Quat a = Quat::AngleAxis(30, {0, 0, 1}), b = Quat::AngleAxis(30.01f, {0, 0, 1});
    const Quat mid = Quat::Slerp(a, b, 0.5f);
    EXPECT_FALSE(std::isnan(mid.w));
    ExpectSameRotation(mid, Quat::AngleAxis(30.005f, {0, 0, 1}), "near");
    ExpectSameRotation(Quat::Slerp(a, a, 0.3f), a, "equal");
}

}  // namespace
