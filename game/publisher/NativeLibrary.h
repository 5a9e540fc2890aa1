#pragma once
// Finds the publisher's native library and its entry points on first use.
// The game links nothing of it: the library is opened by name at run time,
// from the path in THC_MARVOLYSDK when that is set, otherwise next to the
// executable, otherwise wherever the system's loader finds
// "libmarvolysdk.so".
#include <stdexcept>
#include <string>

#include "game/publisher/MarvolyAbi.h"

namespace mvsdk {

// A call into the library that could not be made; the records built for it
// are freed before this reaches the caller.
class NativeCallError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct NativeEntryPoints {
    CMarvolySDKInitialize initialize = nullptr;
    CAppEventTrackerFunctionsGetter trackerFunctions = nullptr;
    CPromotionFunctionsGetter promotionFunctions = nullptr;
};

class NativeLibrary {
  public:
    static constexpr const char* kFileName = "libmarvolysdk.so";
    static constexpr const char* kPathVariable = "THC_MARVOLYSDK";

    // Throws NativeCallError when the library or an entry point is missing;
    // a failed search is remembered and not repeated.
    static const NativeEntryPoints& EntryPoints();
    // The two function tables, each read once and kept for the run.
    static const CAppEventTrackerFunctions& Tracker();
    static const CPromotionFunctions& Promotions();

    // Tests: answer with these entry points instead of a library.
    static void Use(const NativeEntryPoints& entries);
    // Forgets the entry points and tables, so the next call searches again. A
    // library once opened stays loaded: its threads may still run.
    static void Forget();
};

}  // namespace mvsdk
