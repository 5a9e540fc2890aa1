// Hats by the level's setting.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/actors/HatsSetter.h"
#include "game/shell/GameController.h"

namespace game {
namespace {

// Builds a controller with Body as layer 0 and Hat as layer 1, the index the test reads. Each hat
// becomes an empty state, joined by commas after the first, as in
// {"name":"default_hat"},{"name":"cowboy_hat"}.
std::shared_ptr<engine::AnimatorController> HatController() {
    std::string states;
    for (const char* hat :
         {"default_hat", "cowboy_hat", "soloma_hat", "green_hat", "feska_hat", "flower_hat", "no_hat"})
        states += std::string(states.empty() ? "" : ",") + "{\"name\":\"" + hat + "\"}";
    std::string error;
    auto c = engine::AnimatorController::Parse(
        R"({"layers":[{"name":"Body","states":[{"name":"Idle"}]},{"name":"Hat","states":[)" + states + "]}]}",
        "hats", error);
    EXPECT_TRUE(c) << error;
    return c;
}

TEST(HatsSetter, PutsOnTheHatOfTheLevelsSettingOnce) {
    struct Case {
        int level;
        const char* hat;
    };
    for (Case c : {Case{3, "no_hat"}, Case{25, "soloma_hat"}, Case{61, "default_hat"}, Case{55, "flower_hat"},
                   Case{70, "no_hat"}, Case{110, "green_hat"}}) {
        // Each case gets a new engine, and the level number is set before the setter exists, so
        // its first frame already sees the right level.
        engine::Engine engine;
        GameController::CurrentLevelNumber = c.level;
        auto* worker = engine::GameObject::Create("Worker");
        auto* hat = engine::GameObject::Create("Hat", worker);
        auto* animator = hat->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(HatController());
        auto* setter = hat->AddComponent<HatsSetter>();
        engine.Step(1.0 / 60);
        setter->SetHat();
        // Updating by zero seconds lets the animator take up the requested state without moving
        // time on.
        animator->Update(0);
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName(c.hat)) << "level " << c.level;
        engine.Step(1.0 / 60);
        // The setter removes itself once the hat is on, so after one more frame the component can
        // no longer be found.
        EXPECT_EQ(hat->GetComponent<HatsSetter>(), nullptr) << "a hat is chosen once per level";
    }
    // The level number is static and outlives the engines, so it is put back to keep 110 from
    // leaking into later tests.
    GameController::CurrentLevelNumber = 1;
}

}  // namespace
}  // namespace game
