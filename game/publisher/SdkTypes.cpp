/*
 * Turns result codes into names and stores event parameters in order.
 */
#include "game/publisher/SdkTypes.h"

#include <algorithm>

namespace mvsdk {

std::string ResultCodeName(ResultCode code) {
    switch (code) {
        case ResultCode::Unknown:
            return "Unknown";
        case ResultCode::Success:
            return "Success";
        case ResultCode::NotInitialized:
            return "NotInitialized";
        case ResultCode::NetworkError:
            return "NetworkError";
        case ResultCode::AlreadyDisplayed:
            return "AlreadyDisplayed";
        case ResultCode::PromotionNotAvailable:
            return "PromotionNotAvailable";
        case ResultCode::AdsDisabled:
            return "AdsDisabled";
        case ResultCode::PlacementNotAvailable:
            return "PlacementNotAvailable";
        case ResultCode::CapReached:
            return "CapReached";
        case ResultCode::NotLoadedYet:
            return "NotLoadedYet";
        case ResultCode::NoFill:
            return "NoFill";
        case ResultCode::ConsentDialogError:
            return "ConsentDialogError";
    }
    // Reached by values outside the enum, which a code from the library may hold: 6 has no
    // enumerator and reads as "6".
    return std::to_string(static_cast<int>(code));
}

void KeyValueMap::Set(const std::string& key, std::string value) {
    // A linear search keeps the entries in insertion order and the keys unique. Setting a to 1, b
    // to 2 and then a to 3 leaves a = 3 before b = 2.
    auto it = std::ranges::find(entries_, key, &Entry::first);
    if (it != entries_.end())
        it->second = std::move(value);
    else
        entries_.emplace_back(key, std::move(value));
}

}  // namespace mvsdk
