#pragma once
// The privacy notice of the publisher's edition: it stays up until the player
// accepts it (once; the acceptance is remembered) or quits. Accepting starts
// the publisher layer, whose consent flow calls back before the menu opens.
// Other editions, and a notice accepted before, go straight to the menu.
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace game {

class PrivacyPolicyScene : public engine::Component {
    THC_COMPONENT(PrivacyPolicyScene, engine::Component)
  public:
    // The stored string that remembers the acceptance ("1").
    static constexpr const char* kAcceptedKey = "PrivacyPolicyAccepte";

    void OpenPrivacyPolicyLink();
    void OpenTermsOfServicesLink();
    // The accept button.
    void MoveToNextScene();
    void QuitGame();

    static void Reflect(engine::TypeBuilder<PrivacyPolicyScene>& t) {
        t.Method("OpenPrivacyPolicyLink", &PrivacyPolicyScene::OpenPrivacyPolicyLink)
            .Method("OpenTermsOfServicesLink", &PrivacyPolicyScene::OpenTermsOfServicesLink)
            .Method("MoveToNextScene", &PrivacyPolicyScene::MoveToNextScene)
            .Method("QuitGame", &PrivacyPolicyScene::QuitGame);
    }

  protected:
    void Awake() override;
    void Update() override;

  private:
    engine::Routine Accept();
    // Set once the consent is given: the way to the menu has begun.
    bool accepting_ = false;
};

}  // namespace game
