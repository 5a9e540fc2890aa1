/*
 * Fills one award entry and tints its picture. The picture's colour is also the state: white means
 * won, and the pointer handlers test it through TintUnlessWon. ParentStart therefore has to come
 * before SetFullTipText, as it sets the grey tint again.
 */
#include "game/progress/Achivment.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace game {

engine::Image* Achivment::Picture() {
    if (self) return self;
    std::vector<engine::Image*> images;
    gameObject()->GetComponentsInChildren(images, false);
    // A failed search is not remembered, so the next call searches and warns again.
    if (images.size() < 2) {
        engine::Log::Warning(gameObject()->name() + " has no picture (a second image)");
        return nullptr;
    }
    self = images[1];
    return self;
}

void Achivment::ParentStart(const std::shared_ptr<engine::Sprite>& mainSprite) {
    if (engine::Image* picture = Picture()) {
        picture->sprite = mainSprite;
        picture->color = shadowColor;
    }
}

void Achivment::SetChildText(const char* child, const std::string& text) {
    engine::GameObject* obj = gameObject()->FindChild(child);
    engine::Text* label = obj ? obj->GetComponent<engine::Text>() : nullptr;
    if (!label) {
        engine::Log::Warning(gameObject()->name() + " has no text \"" + child + "\"");
        return;
    }
    label->text = text;
}

void Achivment::SetFullTipText(const std::string& tipText, const std::string& tipResult) {
    SetChildText("text", tipText);
    SetChildText("result", tipResult);
    // Only the won case sets a colour; otherwise the tint from ParentStart stays.
    if (tipResult.empty())
        if (engine::Image* picture = Picture()) picture->color = engine::Color::White();
}

void Achivment::TintUnlessWon(engine::Color c) {
    engine::Image* picture = Picture();
    // Exact white is the won mark, so a shadowColor or startAlphaColor of pure white would end the
    // tinting once applied.
    if (picture && picture->color != engine::Color::White()) picture->color = c;
}

void Achivment::OnPointerEnter(const engine::PointerEventData&) {
    TintUnlessWon(startAlphaColor);
}

void Achivment::OnPointerExit(const engine::PointerEventData&) {
    TintUnlessWon(shadowColor);
}

}  // namespace game

THC_REGISTER_COMPONENT(game::Achivment)
