/*
 * Registers the Graph component; its data and reflection sit in the header.
 */
#include "game/actors/Graph.h"

namespace game {
THC_REGISTER_COMPONENT(Graph)
}
