#pragma once
// One card of the memory game. It lies face up while the player looks at the
// table, then runs its own turning cycle: face down until clicked, a half
// turn about the vertical axis to show its picture (the face replaces the
// back halfway through the turn), and then whatever the desk decides for the
// pair: back down again, or off the table.
//
// The first three images on the card's object and below it are, in order,
// the face background, the picture and the back. The card lies turned by
// half a turn while it shows its face, so the face's pictures are drawn
// mirrored in the template.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "game/minigame/CardState.h"

namespace MiniGame {

class Desk;

class Card : public engine::Component, public engine::IPointerClickHandler {
    THC_COMPONENT(Card, engine::Component)
  public:
    // Face up: half a turn about the vertical axis; face down: no turn.
    static inline const engine::Quat Open = engine::Quat::AngleAxis(180, {0, 1, 0});
    static inline const engine::Quat Close{};
    // The dealt look-at-everything time before the cards turn down.
    static constexpr float kPreviewTime = 5;

    // Played when the card is turned up.
    std::shared_ptr<engine::AudioClip> ClickClip;
    engine::Ref<engine::AudioSource> ClickSource;
    // Found on the card when it wakes.
    engine::Ref<engine::Image> AwersImage, FoodImage, ReversImage;
    CardState State = CardState::Open;
    engine::Ref<Desk> desk;
    // Seconds for a turn from face down to face up.
    float RotationTime = 0.5f;
    // How far a matched card falls in its two seconds, in interface units
    // (ten of the café's world units, at 100 to a unit).
    float DropDistance = 1000;
    // The pair's first card, which this card passes the verdict to.
    engine::Ref<Card> SincronizeCard;

    // Gives a dealt copy its picture and starts its cycle.
    void Instantiate(Desk* owner, const std::shared_ptr<engine::Sprite>& type);
    // Same picture asset.
    bool Equals(const Card& card) const;
    std::shared_ptr<engine::Sprite> Picture() const;
    void OpenCard();
    void CloseCard();
    void DropCard();
    void AnimateResult(bool isDrop, Card* sincronizeCard);
    // The face background and the picture when isAwers, else the back.
    void CheckSide(bool isAwers);

    void OnPointerClick(const engine::PointerEventData& e) override;

    static void Reflect(engine::TypeBuilder<Card>& t) {
        t.Field("ClickClip", &Card::ClickClip)
            .Field("State", &Card::State)
            .Field("RotationTime", &Card::RotationTime)
            .Field("DropDistance", &Card::DropDistance);
    }

  protected:
    void Awake() override;

  private:
    engine::Routine LiveCicle();
    engine::Routine Show();
    engine::Routine Hide();
    engine::Routine Rotate(engine::Quat from, engine::Quat to);
    engine::Routine DropDown();
};

}  // namespace MiniGame
