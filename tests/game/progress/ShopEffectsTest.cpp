// What a bought upgrade changes: the objects below its effect, nothing else,
// and only at the difficulty it was bought at.
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "game/level/visits/ClientPlace.h"
#include "game/upgrades/UpgradeEffects.h"

using engine::GameObject;
using game::DIFFICULTY_NAMES;
using game::ProfileManager;

namespace {

// Each case builds a small tree of places, buys the upgrade in the profile at one difficulty,
// applies it at NORMAL and reads the places' rates back.
class ShopEffectsTest : public ProfileFixture {
  protected:
    // A null parent makes the place a root object, which puts it outside the upgraded tree.
    static game::ClientPlace* Place(GameObject* parent, const char* name, float ownRate) {
        auto* place = GameObject::Create(name, parent)->AddComponent<game::ClientPlace>();
        place->timeScaleMultiplyer = ownRate;
        return place;
    }
};

TEST_F(ShopEffectsTest, PatienceUpgradeSetsThePlacesBelowItOnceBought) {
    struct Case {
        DIFFICULTY_NAMES boughtAt;
        bool applies;
    } cases[] = {{DIFFICULTY_NAMES::NORMAL, true}, {DIFFICULTY_NAMES::EASY, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(game::DifficultyName(c.boughtAt));
        Start();
        GameObject* tables = GameObject::Create("Tables");
        auto* upgrade = tables->AddComponent<game::WaitTimeUpgrade>();
        upgrade->key = "cushions";
        game::ClientPlace* own = Place(tables, "Round", 1);
        // Its own rate of 0.8 tells setting from multiplying: the upgrade must leave 0.9, where
        // multiplying would give 0.72.
        game::ClientPlace* deeper = Place(GameObject::Create("Corner", tables), "Long", 0.8f);
        game::ClientPlace* hidden = Place(tables, "Terrace", 1);
        hidden->gameObject()->SetActive(false);
        game::ClientPlace* outside = Place(nullptr, "Bar", 1);

        // A property is filed under the difficulty current when it is written, so the purchase is
        // made at boughtAt and NORMAL is restored before Upgrade looks for it. Bought at EASY, the
        // upgrade finds nothing at NORMAL.
        ProfileManager::SetCurrentProfileDifficulty(c.boughtAt);
        ProfileManager::SetProperty("cushions", 1);
        ProfileManager::SetCurrentProfileDifficulty(DIFFICULTY_NAMES::NORMAL);
        upgrade->Upgrade();
        upgrade->Upgrade();  // applying it again changes nothing more

        EXPECT_FLOAT_EQ(own->timeScaleMultiplyer, c.applies ? 0.9f : 1.f);
        EXPECT_FLOAT_EQ(deeper->timeScaleMultiplyer, c.applies ? 0.9f : 0.8f);
        EXPECT_FLOAT_EQ(hidden->timeScaleMultiplyer, 1) << "a place out of play keeps its own rate";
        EXPECT_FLOAT_EQ(outside->timeScaleMultiplyer, 1);
    }
}

}  // namespace
