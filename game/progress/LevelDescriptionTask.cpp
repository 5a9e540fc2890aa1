/*
 * Fills one task slot and shows its tooltip while the pointer is over it; SetSprite keeps the name
 * in text, which goes to Bubble only when the pointer enters.
 */
#include "game/progress/LevelDescriptionTask.h"

#include "engine/ui/Image.h"
#include "game/text/TextReplaceController.h"

namespace game {

void LevelDescriptionTask::SetActive(bool isActive) {
    gameObject()->SetActive(isActive);
}

void LevelDescriptionTask::SetSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (auto* image = GetComponent<engine::Image>()) image->sprite = sprite;
    text = sprite ? TextReplaceController::GetTextByKey(sprite->name()) : std::string();
}

void LevelDescriptionTask::OnPointerEnter(const engine::PointerEventData&) {
    ShowTooltip(true);
    if (Bubble) Bubble->text = text;
}

void LevelDescriptionTask::OnPointerExit(const engine::PointerEventData&) {
    ShowTooltip(false);
}

void LevelDescriptionTask::OnDisable() {
    // A slot hidden under the pointer takes its tooltip down itself, without waiting for a pointer
    // exit.
    ShowTooltip(false);
}

void LevelDescriptionTask::ShowTooltip(bool isShown) {
    if (Bubble && Bubble->gameObject()->parent()) Bubble->gameObject()->parent()->SetActive(isShown);
}

}  // namespace game

THC_REGISTER_COMPONENT(game::LevelDescriptionTask)
