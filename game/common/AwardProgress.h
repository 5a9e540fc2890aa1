#pragma once
// What play reports toward the awards: a count under a key ("guests",
// "photo", "money"), or a resource handed to the tray. The award controller
// fills this in when the game starts; unset, nothing counts.
#include <cstdint>
#include <string>

#include "game/common/Resource.h"

namespace game {

struct AwardProgress {
    static inline void (*count)(const std::string& key, int32_t n) = nullptr;
    static inline void (*resource)(const Resource& res) = nullptr;

    static void Add(const std::string& key, int32_t n) {
        if (count) count(key, n);
    }
    static void Add(const Resource& res) {
        if (resource) resource(res);
    }
};

}  // namespace game
