// Local Euler angles: given angles read back exactly as given, a rotation set
// any other way reads back from the quaternion.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

TEST(TransformEulerTest, GivenAnglesReadBackAsGiven) {
    Engine engine;
    Transform& t = GameObject::Create("arm")->transform();
    for (Vec3 e : {Vec3(0, 0, 270), Vec3(0, 0, -30), Vec3(10, 20, 390), Vec3(0, 0, 0)}) {
        t.SetLocalEulerAngles(e);
        EXPECT_EQ(t.localEulerAngles(), e);
        EXPECT_EQ(t.localRotation(), Quat::Euler(e));
    }
}

TEST(TransformEulerTest, OtherRotationWritesReadBackFromTheQuaternion) {
    Engine engine;
    auto* parent = GameObject::Create("body");
    Transform& t = GameObject::Create("arm", parent)->transform();
    parent->transform().SetLocalEulerAngles({0, 0, 30});

    t.SetLocalEulerAngles({0, 0, -90});
    t.SetLocalRotation(Quat::AngleAxis(45, {0, 0, 1}));
    EXPECT_NEAR(t.localEulerAngles().z, 45, 1e-4);

    // The same quaternion again: the angles now come from it (0 ... 360).
    t.SetLocalEulerAngles({0, 0, -90});
    t.SetLocalRotation(t.localRotation());
    EXPECT_NEAR(t.localEulerAngles().z, 270, 1e-4);

    t.SetLocalEulerAngles({0, 0, -90});
    t.SetRotation(Quat::AngleAxis(90, {0, 0, 1}));  // world rotation: 60 locally
    EXPECT_NEAR(t.localEulerAngles().z, 60, 1e-4);
    EXPECT_NEAR(t.eulerAngles().z, 90, 1e-4);
}

TEST(TransformEulerTest, UntouchedAndConvertedTransformsReadTheirQuaternion) {
    Engine engine;
    auto* o = GameObject::Create("panel");
    EXPECT_EQ(o->transform().localEulerAngles(), Vec3(0, 0, 0));
    o->transform().SetLocalEulerAngles({0, 0, -90});
    o->MakeRectTransform();
    EXPECT_NEAR(o->transform().localEulerAngles().z, 270, 1e-4);
    EXPECT_EQ(o->transform().localRotation(), Quat::Euler(0, 0, -90));
}

}  // namespace
