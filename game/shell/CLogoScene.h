#pragma once
// The logo scene, the game's first: each logo fades in over timeToHide
// seconds, stays, and fades out again; a key or a click skips to the next.
// After the last one the game goes on to the privacy notice (publisher
// edition, until it is accepted) or to the main menu.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Image.h"

namespace game {

class CLogoScene : public engine::Component {
    THC_COMPONENT(CLogoScene, engine::Component)
  public:
    // The first scene every run of the game opens.
    static constexpr const char* kSceneName = "LogoScene";
    // Fade-in and fade-out time of every logo, in seconds.
    static inline float timeToHide = 1.0f;

    // The logos in the order they are shown, each an image of its own (the
    // game's sign picks its language itself); only one is up at a time.
    std::vector<engine::Ref<engine::Image>> _sprites;
    // The logo on screen, the one that fades.
    engine::Ref<engine::Image> mainImage;
    float _middleTime = 0;
    float _fullTime = 0;
    int _currentIndex = -1;
    bool _currentSkippable = true;
    engine::Color _fadeColor{1, 1, 1, 0};

    // The alpha of a logo with fullTime of 2 × middleTime seconds left: a
    // linear fade-in, full display, a linear fade-out (above 1 is opaque).
    static float Alpha(float fullTime, float middleTime);

    static void Reflect(engine::TypeBuilder<CLogoScene>& t) {
        t.Field("_sprites", &CLogoScene::_sprites).Field("_currentSkippable", &CLogoScene::_currentSkippable);
    }

  protected:
    void Start() override;
    void Update() override;

  private:
    void Next();
    void StartLogo(int i);
    void Leave();
    void ApplyAlpha(float alpha);
    bool left_ = false;
};

// A logo in the player's language: "Logos/logo_<language>", the English one
// when the language has none.
class CLogoChange : public engine::Component {
    THC_COMPONENT(CLogoChange, engine::Component)
  public:
    static void Reflect(engine::TypeBuilder<CLogoChange>&) {}

  protected:
    void Start() override;
};

}  // namespace game
