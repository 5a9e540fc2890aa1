/*
 * Registers the component that passes pointer events on to listeners.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

THC_REGISTER_COMPONENT(EventTrigger)

}  // namespace engine
