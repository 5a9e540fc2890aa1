#pragma once
// The size of one order. The low three bits count the simple items, the
// value divided by 8 the hard items: Hard_1_Simple_2 is one hard dish and two
// simple ones. The tutorial queue of hard hints reads the same two parts as
// 1-based positions in its menus instead.
#include <cstdint>

#include "engine/core/Reflection.h"

namespace game {

enum class OrderType : int32_t {
    None = 0,
    Simple_1 = 1,
    Simple_2 = 2,
    Simple_3 = 3,
    Simple_4 = 4,
    Hard_1 = 8,
    Hard_1_Simple_1 = 9,
    Hard_1_Simple_2 = 10,
    Hard_1_Simple_3 = 11,
    Hard_2 = 16,
    Hard_2_Simple_1 = 17,
    Hard_2_Simple_2 = 18,
    Hard_3 = 24,
    Hard_3_Simple_1 = 25,
    Hard_4 = 32,
};

inline int SimplePart(OrderType t) {
    return static_cast<int>(t) % 8;
}
inline int HardPart(OrderType t) {
    return static_cast<int>(t) / 8;
}

}  // namespace game

THC_ENUM(game::OrderType, {"None", game::OrderType::None}, {"Simple_1", game::OrderType::Simple_1},
         {"Simple_2", game::OrderType::Simple_2}, {"Simple_3", game::OrderType::Simple_3},
         {"Simple_4", game::OrderType::Simple_4}, {"Hard_1", game::OrderType::Hard_1},
         {"Hard_1_Simple_1", game::OrderType::Hard_1_Simple_1},
         {"Hard_1_Simple_2", game::OrderType::Hard_1_Simple_2},
         {"Hard_1_Simple_3", game::OrderType::Hard_1_Simple_3}, {"Hard_2", game::OrderType::Hard_2},
         {"Hard_2_Simple_1", game::OrderType::Hard_2_Simple_1},
         {"Hard_2_Simple_2", game::OrderType::Hard_2_Simple_2}, {"Hard_3", game::OrderType::Hard_3},
         {"Hard_3_Simple_1", game::OrderType::Hard_3_Simple_1}, {"Hard_4", game::OrderType::Hard_4})
