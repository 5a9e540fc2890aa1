/*
 * Returns the version as a static string literal, which callers must not free.
 */
#include "game/shell/GameVersion.h"

namespace game {
const char* GameVersion() {
    return "0.1.0";
}
}  // namespace game
