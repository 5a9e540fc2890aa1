#pragma once
// Objects that belong to one edition only switch themselves off in the
// others, once, when they are first woken.
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "game/common/BuildTypes.h"

namespace game {

class Disabler : public engine::Component {
    THC_COMPONENT(Disabler, engine::Component)
  public:
    // The object goes when the build's flag is set exactly when this is.
    bool IsFlagActive = false;

    // Deactivates the object when GameController::IsTypeActive(flag) equals
    // IsFlagActive.
    void TryDisable(BUILDS_TYPE flag);

    static void Reflect(engine::TypeBuilder<Disabler>& t) {
        t.Field("IsFlagActive", &Disabler::IsFlagActive);
    }
};

// Exists only in the collector's edition (with the default IsFlagActive).
class DisableIfNotCE : public Disabler {
    THC_COMPONENT(DisableIfNotCE, Disabler)

  protected:
    void Awake() override { TryDisable(BUILDS_TYPE::COLLECTION); }
};

// Exists only in the publisher's edition (with the default IsFlagActive).
class DisableIfNotMV : public Disabler {
    THC_COMPONENT(DisableIfNotMV, Disabler)

  protected:
    void Awake() override { TryDisable(BUILDS_TYPE::MARVOLY); }
};

// Goes away in the collector's edition.
class DisableIfCE : public engine::Component {
    THC_COMPONENT(DisableIfCE, engine::Component)

  protected:
    void Awake() override;
};

}  // namespace game
