/*
 * Runs one round of the pair-matching game. A routine started from Start checks the setup, copies
 * the template card, shuffles the copies and hands out the pictures two by two. After that the
 * clicks drive it: CardClick keeps the first card of a pair in FirstCard, judges the second one
 * against it and counts CardLeft down. At zero FinishGame reads and disables the time bar, turns
 * the readings into stars and a score, and passes them to the result panel, the LevelController
 * and the publisher hooks.
 */
#include "game/minigame/Desk.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/common/CurrentGame.h"
#include "game/hooks/PublisherHooks.h"
#include "game/level/LevelController.h"
#include "game/minigame/MiniGameResult.h"
#include "game/minigame/TimeBar.h"
#include "game/progress/ProfileManager.h"

namespace MiniGame {

std::optional<Desk::Fault> Desk::SetupFault() const {
    if (CardTypes.empty()) return Fault{"CardTypes", "no pictures to deal"};
    for (size_t i = 0; i < CardTypes.size(); ++i)
        if (!CardTypes[i]) return Fault{"CardTypes", "picture " + std::to_string(i) + " is missing"};
    if (CardCount < 2 || CardCount % 2 != 0)
        return Fault{"CardCount",
                     std::to_string(CardCount) + " cards: the cards must pair up (an even count, 2 or more)"};
    if (!CardTemplate || !CardTemplate->GetComponent<Card>()) return Fault{"CardTemplate", "no card to copy"};
    return std::nullopt;
}

void Desk::Start() {
    StartRoutine(Deal());
}

const std::shared_ptr<engine::Sprite>& Desk::GetCardTypes(int i) const {
    // The index wraps round: with 5 pictures, pair 7 gets picture 2. An empty list would mean a
    // division by zero, so Deal calls this only after SetupFault has passed.
    return CardTypes[static_cast<size_t>(i) % CardTypes.size()];
}

// Searches below the grandparent, or below the parent when there is no grandparent. The result is
// null when the desk has no parent or nothing is found, so callers must check it.
template <class T>
T* Desk::OnScreen() const {
    engine::GameObject* parent = gameObject()->parent();
    engine::GameObject* screen = parent && parent->parent() ? parent->parent() : parent;
    return screen ? screen->GetComponentInChildren<T>(true) : nullptr;
}

engine::Routine Desk::Deal() {
    mvsdkInterface::PublisherHooks::LevelEventsIntreface->OnLevelStartEvent();
    if (auto fault = SetupFault()) {
        // An undealable table would never end: leave it empty and say why.
        engine::Log::Error(gameObject()->name() + " Desk " + fault->field + ": " + fault->message);
        co_return;
    }
    CardLeft = CardCount;
    struct Dealt {
        Card* card;
        float key;
    };
    std::vector<Dealt> order;
    order.reserve(static_cast<size_t>(CardCount));
    for (int i = 0; i < CardCount; ++i) {
        engine::GameObject* copy = engine::GameObject::Instantiate(*CardTemplate, gameObject());
        copy->SetName("Card" + std::to_string(i));
        copy->SetActive(true);
        order.push_back({copy->GetComponent<Card>(), engine::Random::value()});
    }
    // Sorting by the random keys shuffles which copies become pairs; the copies themselves stay
    // under the desk in the order they were created.
    std::stable_sort(order.begin(), order.end(),
                     [](const Dealt& a, const Dealt& b) { return a.key < b.key; });
    cards_.clear();
    for (int i = 0; i < CardCount / 2; ++i)
        for (int k = 0; k < 2; ++k) {
            // Pair i takes the shuffled entries 2i and 2i + 1, so pair 3 gets entries 6 and 7,
            // wherever those copies lie on the table.
            Card* card = order[static_cast<size_t>(2 * i + k)].card;
            card->Instantiate(this, GetCardTypes(i));
            cards_.emplace_back(card);
        }
    // The grid lays the cards out once; after that a falling card must not
    // move the others.
    const double dealtAt = engine::Time::time();
    if (PreviewHint) PreviewHint->SetActive(true);
    // The grid needs this frame to place the new children; switched off at once, it would leave
    // them where they were created.
    co_await engine::NextFrame();
    if (auto* grid = GetComponent<engine::GridLayoutGroup>()) grid->SetEnabled(false);
    // The hint goes when the cards turn down.
    co_await engine::Seconds(Card::kPreviewTime - (engine::Time::time() - dealtAt));
    if (PreviewHint) PreviewHint->SetActive(false);
}

void Desk::CardClick(Card* nextCard) {
    const double now = engine::Time::time();
    // A second click on the open first card is dropped, or the card would be matched with itself.
    // Clicks during the lock are lost, not queued.
    if (!nextCard || nextCard == FirstCard.get() || LastTime > now) return;
    if (!FirstCard) {
        FirstCard = nextCard;
        nextCard->OpenCard();
        return;
    }
    nextCard->OpenCard();
    const bool match = FirstCard->Equals(*nextCard);
    // A pair judged at 10.0 blocks clicks until 10.4 if it matches and until 10.7 if it does not.
    LastTime = now + (match ? kMatchLock : kMissLock);
    nextCard->AnimateResult(match, FirstCard.get());
    if (match) CardLeft -= 2;
    if (CardLeft <= 0) FinishGame();
    // Cleared last, because Equals and AnimateResult above still need the first card. The next
    // accepted click then begins a new pair.
    FirstCard = nullptr;
}

void Desk::FinishGame() {
    TimeBar* timeBar = OnScreen<TimeBar>();
    std::array<float, TimeBar::kLevels> fill{};
    int score = 0;
    if (timeBar) {
        fill = timeBar->GetStarsProgres();
        score = timeBar->GetScore();
        timeBar->SetEnabled(false);
    } else {
        engine::Log::Warning(gameObject()->name() + " Desk: no time bar, no stars");
    }
    float sum = 0;
    for (float f : fill) sum += f;
    fill[TimeBar::kLevels - 1] = -1;
    // The sum still includes the fourth interval, whose entry is overwritten only afterwards.
    // Fills of 1, 1, 0.5 and 0 add up to 2.5 and give 2 stars; four full intervals add up to 4 and
    // are held at 3.
    const int starCount = std::clamp(static_cast<int>(std::floor(sum)), 0, game::MiniGameResult::StarsCount);
    const int level = game::CurrentGame::LevelNumber;
    if (auto* result = OnScreen<game::MiniGameResult>())
        result->Show(fill);
    else
        engine::Log::Warning(gameObject()->name() + " Desk: no result panel");

    // The headless runner reports the card game like any level.
    game::LevelOutcome outcome{level, score};
    for (int i = 0; i < game::MiniGameResult::StarsCount; ++i) {
        outcome.stars[static_cast<size_t>(i)] = game::MiniGameResult::StarValue(fill[static_cast<size_t>(i)]);
        // Read after Show, which has by then stored any better value, so with a result panel
        // present this is the best result including the game just played.
        outcome.stored[static_cast<size_t>(i)] = game::ProfileManager::GetStarValue(i, level);
    }
    outcome.starCount = starCount;
    game::LevelController::LastOutcome = outcome;
    mvsdkInterface::PublisherHooks::LevelEventsIntreface->OnEndLevelEvent(false, starCount, score);
}

}  // namespace MiniGame

THC_REGISTER_COMPONENT(MiniGame::Desk)
