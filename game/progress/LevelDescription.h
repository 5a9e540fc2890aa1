#pragma once
// The map's panel for one level, opened by its button: the level's title, its
// best stars and heart, the resources it asks for, and a start button that
// opens the level (or the cartoon played before it).
//
// The panel's object has a child "Stars" whose children are the three stars
// and the heart; in each, the second image (over the child and its
// descendants, inactive ones included) shows the progress and the third is
// lit when the star is won. The heart is shown only for levels below 100. A
// child "Tasks" holds the task slots; the panel's second button starts the
// level, opening the scene its object is named after.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"

namespace game {

class LevelDescription : public engine::Component {
    THC_COMPONENT(LevelDescription, engine::Component)
  public:
    engine::Ref<engine::Text> Title;
    int32_t LevelIndex = 0;

    // ButtonName is the level button's (and the level scene's) name, "level_"
    // and the number. With a cartoon the start button opens the cartoon and
    // the cartoon opens the level after it ends. A name without a level
    // number is logged and nothing opens.
    void Show(const std::string& ButtonName, const std::string& CartoonName);
    void Show(int32_t levelIndex);

    // The number after the first "_" of a button name; -1 when there is none.
    static int32_t ParseLevelIndex(const std::string& buttonName);

    static void Reflect(engine::TypeBuilder<LevelDescription>& t) {
        t.Field("Title", &LevelDescription::Title).Field("LevelIndex", &LevelDescription::LevelIndex);
    }

  private:
    void ShowStars();
    void ShowTasks();
};

}  // namespace game
