/*
 * Plays the memory game one tap at a time: BeforeFrame finds the desk, lets Look update what the
 * bot has seen, and then, if the pace allows, Act picks a card and taps it. Look runs before Act
 * in a frame because the choice rests on seen_, which Pick reads through Known and KnownPartner.
 * The kind of player changes how much is remembered, how cards are chosen and how long the bot
 * rests between taps.
 */
#include "game/bot/CardPlayer.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "game/bot/ScreenTaps.h"
#include "game/minigame/TimeBar.h"

namespace game {

namespace {
// The novice's memory: the last pair and the card just turned.
constexpr size_t kNoviceMemory = 3;

bool FaceShows(const MiniGame::Card& card) {
    return card.FoodImage && card.FoodImage->enabled();
}
}  // namespace

CardPlayer::CardPlayer(BotKind kind, uint64_t seed) : kind_(kind), rng_(seed, 0x6a09e667f3bcc909ULL) {}

bool CardPlayer::BeforeFrame(double now) {
    if (!desk_) {
        engine::Scene* scene = engine::SceneManager::ActiveScene();
        if (!scene) return false;
        for (engine::GameObject* root : scene->GetRootGameObjects())
            if (auto* desk = root->GetComponentInChildren<MiniGame::Desk>()) desk_ = desk;
        if (!desk_) return false;
    }
    Look();
    if (kind_ == BotKind::Idle) {
        // Nothing while a star can be won; then only what ends the game.
        auto* bar = desk_->gameObject()->root()->GetComponentInChildren<MiniGame::TimeBar>();
        if (bar && bar->TimeLeft > 0) return true;
    }
    // The pause starts only after a tap that went through; when Act finds nothing to do, it tries
    // again on the next frame.
    if (now >= nextTapAt_ && Act(now)) nextTapAt_ = now + TapGap();
    return true;
}

void CardPlayer::Look() {
    for (const auto& ref : desk_->cards()) {
        MiniGame::Card* card = ref.get();
        if (!card) continue;
        if (card->State == MiniGame::CardState::Drop) {
            seen_.erase(card);
            std::erase(recent_, card);
            continue;
        }
        if (card->State == MiniGame::CardState::Close) turnedDown_.insert(card);
        if (FaceShows(*card) && turnedDown_.count(card) && !seen_.count(card)) Remember(card);
    }
}

// The novice forgets in the order of learning: after A, B and C, turning D drops A and leaves B, C
// and D.
void CardPlayer::Remember(MiniGame::Card* card) {
    seen_[card] = card->Picture();
    if (kind_ != BotKind::Novice) return;
    recent_.push_back(card);
    while (recent_.size() > kNoviceMemory) {
        seen_.erase(recent_.front());
        recent_.pop_front();
    }
}

// Null stands for a card not seen, so Pick checks Known before it looks for a pair: a null picture
// would match any unseen card.
CardPlayer::Picture CardPlayer::Known(MiniGame::Card* card) const {
    auto it = seen_.find(card);
    return it == seen_.end() ? nullptr : it->second;
}

MiniGame::Card* CardPlayer::KnownPartner(MiniGame::Card* of, const Picture& picture) const {
    // In the desk's order, not the map's: the map is ordered by address, which differs from run to run.
    for (const auto& ref : desk_->cards()) {
        MiniGame::Card* card = ref.get();
        if (card && card != of && card->State == MiniGame::CardState::Close && Known(card) == picture)
            return card;
    }
    return nullptr;
}

// With one card up, its known partner comes first; with none up, a card of a known pair. Failing
// that, the draw is among unseen cards, or among all that lie face down once each has been seen.
MiniGame::Card* CardPlayer::Pick(MiniGame::Card* first) {
    std::vector<MiniGame::Card*> unseen, down;
    for (const auto& ref : desk_->cards()) {
        MiniGame::Card* card = ref.get();
        if (!card || card == first || card->State != MiniGame::CardState::Close) continue;
        down.push_back(card);
        if (!Known(card)) unseen.push_back(card);
    }
    // The masher turns any card, whatever it has seen.
    if (kind_ == BotKind::Masher)
        return down.empty() ? nullptr : down[rng_.Below(static_cast<uint32_t>(down.size()))];
    if (first) {
        if (MiniGame::Card* partner = KnownPartner(first, first->Picture())) return partner;
    } else {
        for (const auto& ref : desk_->cards()) {
            MiniGame::Card* card = ref.get();
            if (card && card->State == MiniGame::CardState::Close && Known(card) &&
                KnownPartner(card, Known(card)))
                return card;
        }
    }
    std::vector<MiniGame::Card*>& from = unseen.empty() ? down : unseen;
    if (from.empty()) return nullptr;
    return from[rng_.Below(static_cast<uint32_t>(from.size()))];
}

double CardPlayer::TapGap() {
    switch (kind_) {
        case BotKind::Novice:
            return 0.6;
        case BotKind::Masher:
            return rng_.Range(0.3f, 0.6f);
        default:
            return 0.25;
    }
}

bool CardPlayer::Act(double now) {
    // Clicks during the desk's pause after a pair are lost: wait it out.
    if (desk_->LastTime > now) return false;
    MiniGame::Card* first = desk_->FirstCard.get();
    // Look at the first card's picture before choosing the second.
    if (first && !seen_.count(first)) return false;
    return Tap(Pick(first));
}

// False tells BeforeFrame that no tap was made, so neither the count nor the pace moves on.
bool CardPlayer::Tap(MiniGame::Card* card) {
    if (!card || !ScreenTaps::TapInterface(*card->gameObject())) return false;
    ++taps_;
    return true;
}

}  // namespace game
