#include "TestComponents.h"

namespace enginetest {
THC_REGISTER_COMPONENT(Journal)
THC_REGISTER_COMPONENT(Everything)
}  // namespace enginetest
