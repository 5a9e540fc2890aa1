/*
 * Plays a list of logo images one after another and then loads the next scene. Start hides them
 * all and calls Next, which steps the index and either hands a logo to StartLogo or, past the end
 * of the list, calls Leave. Update counts one timer down, turns it into an alpha, and calls Next
 * when the time runs out or a permitted skip comes. CLogoChange stands apart: it only swaps the
 * sprite of its own image by language.
 */
#include "game/shell/CLogoScene.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/progress/ProfileManager.h"
#include "game/shell/GameController.h"
#include "game/shell/SceneManager.h"
#include "game/text/TextReplaceController.h"

namespace game {

THC_REGISTER_COMPONENT(CLogoScene)
THC_REGISTER_COMPONENT(CLogoChange)

float CLogoScene::Alpha(float fullTime, float middleTime) {
    // The timer runs down, from 6 to 0 with timeToHide at 1 and the middle at 3. With 5.5 left
    // this gives 2 * 3 - 5.5 = 0.5 on the way in, with 3 left it gives 3, and with 0.5 left 0.5 on
    // the way out. ApplyAlpha clamps the surplus, which makes the four seconds of full display.
    return (fullTime > middleTime ? 2 * middleTime - fullTime : fullTime) / timeToHide;
}

void CLogoScene::Start() {
    for (auto& logo : _sprites)
        if (logo) logo->gameObject()->SetActive(false);
    Next();
}

void CLogoScene::Next() {
    ++_currentIndex;
    if (_currentIndex < static_cast<int>(_sprites.size()))
        StartLogo(_currentIndex);
    else
        Leave();
}

void CLogoScene::StartLogo(int i) {
    if (mainImage) mainImage->gameObject()->SetActive(false);
    mainImage = _sprites[static_cast<size_t>(i)];
    _fullTime = timeToHide * 2 + 4;
    _middleTime = _fullTime / 2;
    // The timer is already set, so a missing image still takes up its full turn with nothing on
    // screen.
    if (!mainImage) {
        engine::Log::Warning(gameObject()->name() + " CLogoScene has no image for logo " + std::to_string(i));
        return;
    }
    mainImage->color = _fadeColor;
    mainImage->gameObject()->SetActive(true);
    if (mainImage->sprite) mainImage->SetNativeSize();
}

void CLogoScene::ApplyAlpha(float alpha) {
    if (!mainImage) return;
    engine::Color c = _fadeColor;
    c.a = std::clamp(alpha, 0.0f, 1.0f);
    mainImage->color = c;
}

void CLogoScene::Update() {
    if (left_) return;
    if (_currentSkippable && engine::Input::anyKeyDown()) {
        // The next logo comes up from nothing, whatever is left of this one.
        Next();
        return;
    }
    _fullTime -= engine::Time::deltaTime();
    ApplyAlpha(Alpha(_fullTime, _middleTime));
    if (_fullTime < 0) Next();
}

void CLogoScene::Leave() {
    // Set before the check below: Update stops from here on, so the error is logged once and not
    // every frame.
    left_ = true;
    SceneManager* changer = SceneManager::Instance;
    if (!changer) {
        engine::Log::Error(gameObject()->name() + " CLogoScene ends without a scene changer");
        return;
    }
    if (GameController::IsTypeActive(BUILDS_TYPE::MARVOLY) &&
        ProfileManager::GetString("PrivacyPolicyAccepte", "").empty())
        changer->MoveToScene("PrivacyPolicyScene", true);
    else
        changer->MoveToScene("MainMenuScene", false);
}

void CLogoChange::Start() {
    auto* image = GetComponent<engine::Image>();
    if (!image) {
        engine::Log::Warning(gameObject()->name() + " CLogoChange has no image");
        return;
    }
    const std::string language = TextReplaceController::GetLastOrDefaultLanguage();
    const std::string path = "Logos/logo_" + language;
    // Only plain language codes name a file; anything else takes the English logo.
    const bool plain = std::all_of(language.begin(), language.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
    std::shared_ptr<engine::Sprite> logo;
    if (plain && !language.empty() && engine::Assets::Exists(path, engine::Sprite::Extensions()))
        logo = engine::Assets::Load<engine::Sprite>(path);
    if (!logo) logo = engine::Assets::Load<engine::Sprite>("Logos/logo_en");
    if (!logo) return;
    image->sprite = logo;
    image->SetNativeSize();
}

}  // namespace game
