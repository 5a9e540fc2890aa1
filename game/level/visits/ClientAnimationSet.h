#pragma once
// A set of client looks: one animator controller per look. A queue hands its
// clients looks from its sets, so that a group never repeats a look before
// every look of the set has been used once in that group.
#include <memory>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Assets.h"
#include "engine/core/Random.h"

namespace game {

using ClientLook = std::shared_ptr<engine::AnimatorController>;

class ClientAnimationSet : public engine::ScriptableObject {
    THC_DATA_ASSET(ClientAnimationSet, engine::ScriptableObject)
  public:
    std::vector<ClientLook> CharacterAnimationControllers;

    // `count` looks: whole rounds of the set in list order, then the rest
    // drawn in a random order without repetition, looks worn by guests
    // already in the café (`inUse`) after all the others. The order is drawn
    // from `random`.
    std::vector<ClientLook> GetRandomAnimationControllers(
        int count, const std::vector<ClientLook>& inUse = {},
        engine::Pcg32& random = engine::Random::Game()) const;
    void Add(ClientLook clientAnimator) {
        CharacterAnimationControllers.push_back(std::move(clientAnimator));
    }

    static void Reflect(engine::TypeBuilder<ClientAnimationSet>& t) {
        t.Field("CharacterAnimationControllers", &ClientAnimationSet::CharacterAnimationControllers);
    }
};

}  // namespace game
