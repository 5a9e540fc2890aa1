// Edition-only objects: each switch keeps its object in its own edition and
// removes it elsewhere; IsFlagActive turns the rule round.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/shell/Disabler.h"
#include "game/shell/GameController.h"

using namespace game;

namespace {

class DisablerTest : public ::testing::Test {
  protected:
    static engine::EngineOptions ShippedAssets() {
        engine::EngineOptions o;
        o.assetsDir = THC_ASSETS_DIR;
        return o;
    }
    // Whether an object carrying component T survives its first wake-up in
    // a build with these flags.
    template <class T>
    bool Survives(BUILDS_TYPE flags, bool isFlagActive = false) {
        GameController::Instance->_config->_buildsType = flags;
        auto* o = engine::GameObject::Create("edition_only");
        o->SetActive(false);
        auto* c = o->AddComponent<T>();
        if constexpr (std::is_base_of_v<Disabler, T>) c->IsFlagActive = isFlagActive;
        o->SetActive(true);
        engine.Step(1.0 / 60);
        return o->activeSelf();
    }
    void SetUp() override {
        GameController::Initialize();
        ASSERT_TRUE(GameController::Instance && GameController::Instance->_config);
    }
    engine::Engine engine{ShippedAssets()};
};

TEST_F(DisablerTest, EachSwitchKeepsItsObjectOnlyInItsEdition) {
    const BUILDS_TYPE standard = BUILDS_TYPE::STANDART, collector = BUILDS_TYPE::COLLECTION,
                      publisher = BUILDS_TYPE::MARVOLY;
    EXPECT_FALSE(Survives<DisableIfNotCE>(standard));
    EXPECT_TRUE(Survives<DisableIfNotCE>(collector | BUILDS_TYPE::DEBUG_BUILD));
    EXPECT_FALSE(Survives<DisableIfNotCE>(publisher));
    EXPECT_TRUE(Survives<DisableIfNotMV>(publisher));
    EXPECT_FALSE(Survives<DisableIfNotMV>(collector));
    EXPECT_TRUE(Survives<DisableIfCE>(standard));
    EXPECT_FALSE(Survives<DisableIfCE>(collector));
    // With the flag set the rule turns round: gone exactly in the collector's edition.
    EXPECT_FALSE(Survives<DisableIfNotCE>(collector, true));
    EXPECT_TRUE(Survives<DisableIfNotCE>(standard, true));
}

TEST_F(DisablerTest, ActsOnlyOnceAtTheFirstWakeUp) {
    GameController::Instance->_config->_buildsType = BUILDS_TYPE::COLLECTION;
    auto* o = engine::GameObject::Create("extras_button");
    o->AddComponent<DisableIfNotCE>();
    engine.Step(1.0 / 60);
    ASSERT_TRUE(o->activeSelf());
    // A later change of flags does not reach an object that is already awake.
    GameController::Instance->_config->_buildsType = BUILDS_TYPE::STANDART;
    o->SetActive(false);
    o->SetActive(true);
    engine.Step(1.0 / 60);
    EXPECT_TRUE(o->activeSelf());
}

}  // namespace
