/*
 * Shows a seated client by switching one figure on and off and driving its animator. Instantiate
 * comes first, as it finds the animator that the other methods use.
 */
#include "game/level/visits/SitClient.h"

#include "engine/core/GameObject.h"

namespace game {

THC_REGISTER_COMPONENT(SitClient)

void SitClient::Instantiate(Point* position) {
    if (position_) return;
    position_ = position;
    ClientAnimator = GetComponent<engine::Animator>();
    // Read before the scale is reset to 1, or the mirroring would be lost.
    SitDirection = transform().localScale().x;
    transform().SetLocalScale({1, 1, 1});
    gameObject()->SetActive(false);
}

void SitClient::Play(const ClientLook& clientAnimatorController, const std::string& arrivedAnimation) {
    if (ClientAnimator) ClientAnimator->SetRuntimeAnimatorController(clientAnimatorController);
    gameObject()->SetActive(true);
    if (!ClientAnimator) return;
    ClientAnimator->SetTrigger(arrivedAnimation);
    ClientAnimator->SetFloat(FloatSitDirection, SitDirection);
}

void SitClient::Next() {
    if (ClientAnimator) ClientAnimator->SetTrigger(TriggerNextAnimation);
}

void SitClient::Stop() {
    if (ClientAnimator) {
        // The reset is applied while the figure is still active, before it is hidden.
        ClientAnimator->Play(ResetAnimation);
        ClientAnimator->Update(0);
        ClientAnimator->Update(0);
    }
    gameObject()->SetActive(false);
}

}  // namespace game
