/*
 * Registers the shared test components under their type names.
 */
#include "TestComponents.h"

namespace enginetest {
THC_REGISTER_COMPONENT(Journal)
THC_REGISTER_COMPONENT(Everything)
THC_REGISTER_COMPONENT(CallLog)
THC_REGISTER_COMPONENT(LoudCallLog)
THC_REGISTER_COMPONENT(Signals)
}  // namespace enginetest
