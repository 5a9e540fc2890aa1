#pragma once
// The seated figure of one seat of a client place. While a client sits, the
// walking figure is hidden and this one plays on in the client's look.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "game/actors/Point.h"
#include "game/level/visits/ClientAnimationSet.h"

namespace game {

class SitClient : public engine::Component {
    THC_COMPONENT(SitClient, engine::Component)
  public:
    static constexpr const char* TriggerNextAnimation = "Next";
    static constexpr const char* FloatSitDirection = "SitDirection";
    static constexpr const char* ResetAnimation = "ResetAnimation";

    engine::Ref<engine::Animator> ClientAnimator;
    // The seat's facing: the designer mirrors a seat with an x scale of -1.
    float SitDirection = 1;

    // Sets the seat up once, at the waypoint beside it; the seat starts hidden.
    void Instantiate(Point* position);
    // Shows the seat in the client's look and plays its arrival.
    void Play(const ClientLook& clientAnimatorController, const std::string& arrivedAnimation);
    // The figure moves on (ordering, eating, leaving, as the look defines).
    void Next();
    // Back to the reset pose at once, and hidden.
    void Stop();
    Point* Position() const { return position_; }

    static void Reflect(engine::TypeBuilder<SitClient>& t) {
        t.Field("SitDirection", &SitClient::SitDirection);
    }

  private:
    Point* position_ = nullptr;
};

}  // namespace game
