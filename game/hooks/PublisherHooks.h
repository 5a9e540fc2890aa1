#pragma once
// The publisher layer's hooks that the rest of the game calls: the level's
// start and end, achievements, purchases, story and language events, and the
// menu's publisher buttons. The inert hooks answer every call until the
// publisher layer (MvController) installs its own.
#include <memory>

#include "game/hooks/IButonsEventHandler.h"
#include "game/hooks/IEventHandler.h"
#include "game/hooks/ILevelEventsIntreface.h"
#include "game/hooks/VoidHandlers.h"

namespace mvsdkInterface {

struct PublisherHooks {
    static inline std::shared_ptr<IButonsEventHandler> ButonsEventHandler =
        std::make_shared<VoidButonsEventHandler>();
    static inline std::shared_ptr<IEventHandler> EventHandler = std::make_shared<VoidEventHandler>();
    static inline std::shared_ptr<ILevelEventsIntreface> LevelEventsIntreface =
        std::make_shared<VoidLevelEventsIntreface>();
};

}  // namespace mvsdkInterface
