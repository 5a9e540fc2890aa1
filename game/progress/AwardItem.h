#pragma once
// One award of the collector's edition, as the game's data describes it: the
// text key of its title, the progress counter it watches (also the profile
// property that stores the count), the count that wins it and its picture.
// Every such asset in the folder "Awards" is one award of the list.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Assets.h"
#include "engine/render/Sprite.h"

namespace game {

class AwardItem : public engine::ScriptableObject {
    THC_DATA_ASSET(AwardItem, engine::ScriptableObject)
  public:
    std::string Key;
    std::string Resource;
    int32_t NeedCount = 0;
    std::shared_ptr<engine::Sprite> Image;

    static constexpr const char* kFolder = "Awards";

    static void Reflect(engine::TypeBuilder<AwardItem>& t) {
        t.Field("Key", &AwardItem::Key)
            .Field("Resource", &AwardItem::Resource)
            .Field("NeedCount", &AwardItem::NeedCount)
            .Field("Image", &AwardItem::Image);
    }
};

}  // namespace game
