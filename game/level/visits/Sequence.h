#pragma once
// An endless sequence that visit steps advance one element at a time. One
// script is shared by every place of a queue, so its sequences move on in the
// order in which the steps run across all those places.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "game/common/Resource.h"
#include "game/level/visits/ClientAnimationSet.h"
#include "game/level/visits/OrderType.h"

namespace game {

template <class T>
class Sequence {
  public:
    virtual ~Sequence() = default;
    // Moves on by one and answers the element now current.
    virtual T Next() = 0;
};

using LookSequence = Sequence<std::shared_ptr<ClientAnimationSet>>;
using OrderSequence = Sequence<Order>;

// Orders for the entries of a queue in turn, drawn when they are asked for
// (so from the menus as they are at that moment); an order that comes out
// empty is replaced by the exception.
class QueueOrders : public OrderSequence {
  public:
    using Draw = std::function<Order(OrderType)>;
    QueueOrders(std::vector<OrderType> queue, Order exception, Draw draw)
        : queue_(std::move(queue)), exception_(std::move(exception)), draw_(std::move(draw)) {}
    Order Next() override;

  private:
    std::vector<OrderType> queue_;
    Order exception_;
    Draw draw_;
    size_t k_ = 0;
};

// Looks for endless queues: a random permutation of the sets handed out one
// by one, then a fresh permutation, and so on.
class EndlessLooks : public LookSequence {
  public:
    explicit EndlessLooks(std::vector<std::shared_ptr<ClientAnimationSet>> sets) : sets_(std::move(sets)) {}
    std::shared_ptr<ClientAnimationSet> Next() override;

  private:
    std::vector<std::shared_ptr<ClientAnimationSet>> sets_, round_;
    size_t next_ = 0;
};

// One random permutation of the sets, drawn when the step is built; once it
// is used up every further client gets its last set again.
class OnePermutationLooks : public LookSequence {
  public:
    explicit OnePermutationLooks(std::vector<std::shared_ptr<ClientAnimationSet>> sets);
    std::shared_ptr<ClientAnimationSet> Next() override;

  private:
    std::vector<std::shared_ptr<ClientAnimationSet>> order_;
    size_t next_ = 0;
};

}  // namespace game
