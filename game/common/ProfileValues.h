#pragma once
// The stored values the lower folders read and write: the current player's
// properties (each difficulty has its own), the settings all players share,
// a level's stored star percentages and the common texts. The profile store
// fills these in when the game starts; unset, reads give 0 and writes are
// dropped.
#include <cstdint>
#include <string>

namespace game {

struct ProfileValues {
    static inline int32_t (*property)(const std::string& name) = nullptr;
    static inline int32_t (*commonProperty)(const std::string& name) = nullptr;
    static inline int32_t (*starValue)(int32_t index, int32_t level) = nullptr;
    static inline void (*setString)(const std::string& key, const std::string& value) = nullptr;

    static int32_t Property(const std::string& name) { return property ? property(name) : 0; }
    static int32_t CommonProperty(const std::string& name) {
        return commonProperty ? commonProperty(name) : 0;
    }
    // Star 0 to 2, then the heart (3); 100 or more wins it.
    static int32_t StarValue(int32_t index, int32_t level) { return starValue ? starValue(index, level) : 0; }
    static void SetString(const std::string& key, const std::string& value) {
        if (setString) setString(key, value);
    }
};

}  // namespace game
