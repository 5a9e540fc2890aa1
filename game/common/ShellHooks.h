#pragma once
// What the lower folders ask of the game's shell: a scene change the game's
// way (through the loading scene unless immediate; "MapScene" opens the map
// on the current level's page) and the choice of the system's cursor over
// the game's own. The shell fills these in when the game starts; unset, or
// while the shell has no scene manager or controller, nothing happens.
#include <string>

namespace game {

struct ShellHooks {
    // False when nothing could move the scene.
    static inline bool (*moveToScene)(const std::string& name, bool immediately) = nullptr;
    static inline void (*setSystemCursor)(bool systemCursor) = nullptr;

    static bool MoveToScene(const std::string& name, bool immediately) {
        return moveToScene && moveToScene(name, immediately);
    }
    static void SetSystemCursor(bool systemCursor) {
        if (setSystemCursor) setSystemCursor(systemCursor);
    }
};

}  // namespace game
