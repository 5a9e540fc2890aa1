// The shipped demo animation and sounds load and play as the demo expects.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// The shipped assets (an earlier test may have pointed the engine elsewhere).
EngineOptions Shipped() {
    EngineOptions o;
    o.assetsDir = THC_ASSETS_DIR;
    return o;
}

TEST(DemoAssets, TheFigurePopsOnItsTriggerAndBouncesAgain) {
    Engine engine{Shipped()};
    auto controller = Assets::Load<AnimatorController>("anim/demo/demo_controller");
    ASSERT_TRUE(controller);
    auto* animator = GameObject::Create("Figure")->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
    animator->Update(0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Bounce"));
    animator->SetTrigger("Pop");
    engine.Step(1.0 / 60);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Pop"));
    for (int i = 0; i < 30; ++i) engine.Step(1.0 / 60);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Bounce"));
    for (const char* sound : {"audio/demo/pop", "audio/demo/chime"}) {
        auto clip = Assets::Load<AudioClip>(sound);
        ASSERT_TRUE(clip) << sound;
        EXPECT_GT(clip->length(), 0.1f) << sound;
    }
}

}  // namespace
