#pragma once
// Outputs that give hearts instead of goods: a decoration the player tends
// earns a heart (and award progress under the object's name), and may wake
// a next object `Count` seconds later. The seagull variant only shows its
// text and gives no heart.
#include <string>

#include "game/objects/Output.h"

namespace game {

class InteractableObject;

class HeartOutput : public Output {
    THC_COMPONENT(HeartOutput, Output)
  public:
    // Text key shown next to the heart.
    std::string HeartText;
    engine::Ref<InteractableObject> _interactableObject;

    void OnStartObject() override;
    bool Check() override;
    bool Activate() override;

    static void Reflect(engine::TypeBuilder<HeartOutput>& t) {
        t.Field("HeartText", &HeartOutput::HeartText);
    }
};

class SeagullOutput : public HeartOutput {
    THC_COMPONENT(SeagullOutput, HeartOutput)
  public:
    bool Activate() override;
};

}  // namespace game
