/*
 * Registers AwardItem as a data asset type, the kind LoadAwards loads.
 */
#include "game/progress/AwardItem.h"

THC_REGISTER_DATA_ASSET(game::AwardItem)
