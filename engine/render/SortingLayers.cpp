/*
 * Looks layer names up by exact, case-sensitive match; Exists tells an unknown name from a real
 * "Default".
 */
#include "engine/render/SortingLayers.h"

namespace engine {

int SortingLayers::IndexOf(std::string_view name) {
    for (int i = 0; i < kCount; ++i)
        if (kNames[i] == name) return i;
    return 1;  // "Default"
}

bool SortingLayers::Exists(std::string_view name) {
    for (auto n : kNames)
        if (n == name) return true;
    return false;
}

}  // namespace engine
