/*
 * Hands out orders and looks one at a time, each sequence keeping its own position between calls.
 */
#include "game/level/visits/Sequence.h"

#include "engine/core/Random.h"

namespace game {

Order QueueOrders::Next() {
    if (queue_.empty()) return exception_;
    // The index wraps: with three entries the fourth call draws the first again.
    Order order = draw_(queue_[k_ % queue_.size()]);
    ++k_;
    return order.empty() ? exception_ : order;
}

std::shared_ptr<ClientAnimationSet> EndlessLooks::Next() {
    if (sets_.empty()) return nullptr;
    // Both start at 0, so the first call also shuffles a round.
    if (next_ >= round_.size()) {
        round_ = sets_;
        engine::Random::Shuffle(round_);
        next_ = 0;
    }
    return round_[next_++];
}

OnePermutationLooks::OnePermutationLooks(std::vector<std::shared_ptr<ClientAnimationSet>> sets)
    : order_(std::move(sets)) {
    engine::Random::Shuffle(order_);
}

std::shared_ptr<ClientAnimationSet> OnePermutationLooks::Next() {
    if (order_.empty()) return nullptr;
    if (next_ < order_.size()) return order_[next_++];
    return order_.back();
}

}  // namespace game
