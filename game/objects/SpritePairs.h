#pragma once
// A recipe's key: the item in a slot (none for an empty slot) and the
// ingredient put onto it.
#include <tuple>

#include "game/common/Resource.h"

namespace game {

struct SpritePairs {
    Resource Current;
    Resource Aditional;
    bool operator==(const SpritePairs& o) const { return Current == o.Current && Aditional == o.Aditional; }
    bool operator<(const SpritePairs& o) const {
        return std::tie(Current, Aditional) < std::tie(o.Current, o.Aditional);
    }
};

}  // namespace game
