#pragma once
// What clients order and workers hand over: an item kind of the level,
// identified by its picture. Two resources are the same exactly when they are
// the same picture asset.
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"

namespace game {

using Resource = std::shared_ptr<engine::Sprite>;
// The items of one order, in the order they were drawn.
using Order = std::vector<Resource>;

}  // namespace game
