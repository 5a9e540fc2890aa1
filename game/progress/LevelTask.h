#pragma once
// What a level asks the player to serve: the pictures of its resources, in the
// order the level's description lists them. One asset per level, at
// "LevelTask/Level_" followed by the level number.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/render/Sprite.h"

namespace game {

class LevelTask : public engine::ScriptableObject {
    THC_DATA_ASSET(LevelTask, engine::ScriptableObject)
  public:
    std::vector<std::shared_ptr<engine::Sprite>> Images;

    static std::string PathOf(int32_t levelIndex);
    // The level's task list; null (and a log line) when the level has none.
    static std::shared_ptr<LevelTask> LoadFor(int32_t levelIndex);

    static void Reflect(engine::TypeBuilder<LevelTask>& t) { t.Field("Images", &LevelTask::Images); }
};

}  // namespace game
