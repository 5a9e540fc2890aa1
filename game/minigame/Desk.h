#pragma once
// The card table: deals the cards, judges each pair the player turns up and
// ends the game when the last pair has fallen. Its object lays its children
// out in a grid; once the cards lie in place the grid is switched off, so
// that cards falling away do not move the others.
//
// Dealing lays CardCount copies of the template in a random order and gives
// them the pictures of CardTypes two by two, in order and round again when
// there are fewer pictures than pairs; any two cards with the same picture
// match. The time bar and the result panel are found under the desk's
// grandparent (the table's whole screen).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "game/minigame/Card.h"

namespace MiniGame {

class TimeBar;

class Desk : public engine::Component {
    THC_COMPONENT(Desk, engine::Component)
  public:
    // After a matching pair clicks wait this long, after a wrong pair longer.
    static constexpr double kMatchLock = 0.4, kMissLock = 0.7;

    std::vector<std::shared_ptr<engine::Sprite>> CardTypes;
    engine::Ref<engine::GameObject> CardTemplate;
    int CardCount = 42;
    int CardLeft = 0;
    engine::Ref<Card> FirstCard;
    // Game time before which clicks on cards are lost.
    double LastTime = 0;
    // Shown while the dealt cards lie face up for the player to look at.
    engine::Ref<engine::GameObject> PreviewHint;

    // What keeps this table from being dealt (the field and why), if anything.
    struct Fault {
        std::string field, message;
    };
    std::optional<Fault> SetupFault() const;

    void CardClick(Card* nextCard);
    const std::shared_ptr<engine::Sprite>& GetCardTypes(int i) const;
    void FinishGame();
    // The cards dealt, in dealing order, fallen ones included until they are gone.
    const std::vector<engine::Ref<Card>>& cards() const { return cards_; }

    static void Reflect(engine::TypeBuilder<Desk>& t) {
        t.Field("CardTypes", &Desk::CardTypes)
            .Field("CardTemplate", &Desk::CardTemplate)
            .Field("CardCount", &Desk::CardCount)
            .Field("PreviewHint", &Desk::PreviewHint);
    }

  protected:
    void Start() override;

  private:
    engine::Routine Deal();
    template <class T>
    T* OnScreen() const;

    std::vector<engine::Ref<Card>> cards_;
};

}  // namespace MiniGame
