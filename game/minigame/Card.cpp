/*
 * Runs a memory card as one long routine steered by State. The desk and the click methods only set
 * State; LiveCicle notices the change, plays the turn or the fall and sets the resting states
 * Close and Open itself. A verdict on a pair goes to one card, which passes it to the other once
 * its own turn is over.
 */
#include "game/minigame/Card.h"

#include <vector>

#include "engine/core/Time.h"
#include "game/minigame/Desk.h"
#include "game/sound/CSoundManager.h"

namespace MiniGame {

namespace {
// Rotations this close count as the same one.
constexpr float kSameRotation = 0.999999f;
}  // namespace

// The images are told apart by order alone. One that is not found stays null, and the other
// methods test for that.
void Card::Awake() {
    std::vector<engine::Image*> images;
    gameObject()->GetComponentsInChildren(images, true);
    AwersImage = images.size() > 0 ? images[0] : nullptr;
    FoodImage = images.size() > 1 ? images[1] : nullptr;
    ReversImage = images.size() > 2 ? images[2] : nullptr;
    ClickSource = gameObject()->AddComponent<engine::AudioSource>();
}

void Card::Instantiate(Desk* owner, const std::shared_ptr<engine::Sprite>& type) {
    if (FoodImage) {
        FoodImage->sprite = type;
        FoodImage->SetNativeSize();
    }
    desk = owner;
    StartRoutine(LiveCicle());
    // Closing during the preview keeps clicks out, since OnPointerClick only answers in Close.
    State = CardState::Closing;
}

// Compares the sprite pointers, and a card without a picture equals none.
bool Card::Equals(const Card& card) const {
    return Picture() && Picture() == card.Picture();
}

std::shared_ptr<engine::Sprite> Card::Picture() const {
    return FoodImage ? FoodImage->sprite : nullptr;
}

void Card::OpenCard() {
    State = CardState::Opening;
    game::CSoundManager::StartSound(this, ClickSource.get(), ClickClip, 0);
}

void Card::CloseCard() {
    State = CardState::Closing;
}

void Card::DropCard() {
    State = CardState::Drop;
}

// May be called while this card is still turning up: the state is set at once, but sincronizeCard
// learns of it only when LiveCicle gets there.
void Card::AnimateResult(bool isDrop, Card* sincronizeCard) {
    State = isDrop ? CardState::Drop : CardState::Closing;
    SincronizeCard = sincronizeCard;
}

void Card::CheckSide(bool isAwers) {
    if (AwersImage) AwersImage->SetEnabled(isAwers);
    if (FoodImage) FoodImage->SetEnabled(isAwers);
    if (ReversImage) ReversImage->SetEnabled(!isAwers);
}

void Card::OnPointerClick(const engine::PointerEventData&) {
    if (State == CardState::Close && desk) desk->CardClick(this);
}

engine::Routine Card::LiveCicle() {
    co_await engine::Seconds(kPreviewTime);
    for (;;) {
        if (State == CardState::Drop) {
            co_await DropDown();
            co_return;
        }
        co_await Hide();
        // Drop is the only state set during the turn down that survives it; any other is
        // overwritten with Close.
        if (State == CardState::Drop) {
            co_await DropDown();
            co_return;
        }
        State = CardState::Close;
        co_await engine::While([this] { return State == CardState::Close; });
        co_await Show();
        // A verdict given during the turn has already replaced Opening and must be kept. If it was
        // Drop, the wait below ends at once, the first card gets Drop too, and both fall only
        // after this picture has been fully shown.
        if (State == CardState::Opening) State = CardState::Open;
        co_await engine::While([this] { return State == CardState::Open; });
        // The second card of a pair hands the desk's verdict to the first.
        if (SincronizeCard) {
            SincronizeCard->State = State;
            SincronizeCard = nullptr;
        }
    }
}

engine::Routine Card::Show() {
    co_await Rotate(Close, Open);
}

engine::Routine Card::Hide() {
    co_await Rotate(Open, Close);
}

engine::Routine Card::Rotate(engine::Quat from, engine::Quat to) {
    engine::Transform& turn = transform();
    // Starting from Close the dot product is 1, starting from Open it is 0, so this tells which
    // side to show.
    const bool turningUp = engine::Quat::Dot(from, Close) > kSameRotation;
    float t = 0;
    bool switched = false;
    for (;;) {
        turn.SetLocalRotation(engine::Quat::Slerp(from, to, t));
        // With RotationTime 0.5 and frames of 0.1 seconds t grows by 0.2, so the sides switch on
        // the third pass, at 0.6. One very long frame still switches them, because that test comes
        // before the break.
        t += engine::Time::deltaTime() / RotationTime;
        // Edge on: the other side comes into view.
        if (!switched && t >= 0.5f) {
            CheckSide(turningUp);
            switched = true;
        }
        if (t >= 1) break;
        co_await engine::NextFrame();
    }
    // The last pass turned the card by a t below 1, so the exact end is set here.
    turn.SetLocalRotation(to);
}

engine::Routine Card::DropDown() {
    // Last among its siblings, the card is drawn over the others as it falls.
    gameObject()->SetAsLastSibling();
    // An interface card is placed by its anchored position, which the layout
    // turns into its local position every frame.
    engine::RectTransform* rect = gameObject()->rectTransform();
    const engine::Vec2 from = rect ? rect->anchoredPosition() : transform().localPosition().XY();
    const engine::Vec2 to = from - engine::Vec2{0, DropDistance};
    float t = 0;
    while (t < 1) {
        // Half the frame time makes the fall last two seconds, and the clamp ends it exactly at
        // the target: from y = 200 with a DropDistance of 1000 that is -800.
        t = engine::Clamp01(t + engine::Time::deltaTime() / 2);
        const engine::Vec2 at = engine::Vec2::Lerp(from, to, t);
        if (rect)
            rect->SetAnchoredPosition(at);
        else
            transform().SetLocalPosition({at, transform().localPosition().z});
        co_await engine::NextFrame();
    }
}

}  // namespace MiniGame

THC_REGISTER_COMPONENT(MiniGame::Card)
