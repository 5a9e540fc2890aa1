/*
 * Turns a level number into its asset path, 7 giving "LevelTask/Level_7", and loads the task list
 * from there.
 */
#include "game/progress/LevelTask.h"

namespace game {

std::string LevelTask::PathOf(int32_t levelIndex) {
    return "LevelTask/Level_" + std::to_string(levelIndex);
}

std::shared_ptr<LevelTask> LevelTask::LoadFor(int32_t levelIndex) {
    return engine::Assets::Load<LevelTask>(PathOf(levelIndex));
}

}  // namespace game

THC_REGISTER_DATA_ASSET(game::LevelTask)
