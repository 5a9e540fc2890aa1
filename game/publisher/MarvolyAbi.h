/*
 * Fixes the binary contract with the library. One configuration record, holding pointers to three
 * smaller ones and the callbacks, goes in through the initialize entry point; events and promotion
 * requests then go through tables of function pointers that the two getters return. Each callback
 * hands back the data pointer registered with it. Field order, widths and packing are all part of
 * the contract, and the assertions at the end stop a C++ build when one of them moves.
 */
#pragma once
// The plain C records and entry points that cross into the publisher's native
// library "marvolysdk", laid out for a 64-bit little-endian process. The game
// builds these records only for the length of one call: the library copies
// whatever it keeps before it returns. Text is NUL-terminated UTF-8; booleans
// are one byte holding 0 or 1.
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// The two strings live only for the duration of the call, so a receiver that defers its work must
// copy them first.
typedef void (*CMessageLoggedCallback)(uint32_t level, const char* tag, const char* message, void* data);
// The receiver keeps the low byte of the code: 0x0101 is read as 1.
typedef void (*CConsentFlowFinishedCallback)(uint32_t resultCode, void* data);
typedef void (*CInitializedCallback)(void* data);
typedef void (*CGlobalIdUpdatedCallback)(const char* newId, void* data);
typedef void (*CIAPEventTriggeredCallback)(void* data);
// Here data is not an address but the number of the request, cast to a pointer. Numbers start at
// 1, so 0 stands for a request without a callback.
typedef void (*CPromotionClosedCallback)(void* data);

typedef struct CAndroidConfig {
    const char* base64EncodedPublicKey;
} CAndroidConfig;

typedef struct CIOSConfig {
    const char* displayLink;
    const char** ids;  // null when the list is empty
    // Ends at byte 20; four bytes of padding bring the record to 24, a multiple of its pointer
    // alignment.
    uint32_t idsSize;
} CIOSConfig;

typedef struct CAdConfig {
    // The four flags fill bytes 0 to 3, so the retry interval lands on 4 without padding. The next
    // number ends at 12, and four padding bytes put the first pointer at 16.
    uint8_t enabled;
    uint8_t interstitialFallbackEnabled;
    uint8_t canPlayWithNoFill;
    uint8_t canPlayWithCapReached;
    uint32_t loadRetryIntervalInSeconds;
    int32_t maxNotLoadedYetErrorsInARow;
    const char* androidInterstitialAdUnit;
    const char* androidRewardedAdUnit;
    const char* iosInterstitialAdUnit;
    const char* iosRewardedAdUnit;
    const char** testDevicesIdList;  // null when the list is empty
    uint32_t testDevicesIdListSize;
} CAdConfig;

typedef struct CConfig {
    // The three sections are pointed to, not embedded, so they and their strings must outlive the
    // initialize call.
    CAndroidConfig* android;
    CIOSConfig* ios;
    CAdConfig* ads;
    // Three single bytes at 24 to 26, then five of padding before the first callback at 32.
    uint8_t debugMode;
    uint8_t logLevel;
    uint8_t crashlyticsLogLevel;
    // Each callback is followed by its own data pointer. A null callback means the game did not
    // ask for that notice.
    CMessageLoggedCallback onMessageLogged;
    void* onMessageLoggedData;
    CConsentFlowFinishedCallback onConsentFlowFinished;
    void* onConsentFlowFinishedData;
    CInitializedCallback onInitialized;
    void* onInitializedData;
    CGlobalIdUpdatedCallback onGlobalIdUpdated;
    void* onGlobalIdUpdatedData;
    CIAPEventTriggeredCallback onIAPEventTriggered;
    void* onIAPEventTriggeredData;
} CConfig;

#pragma pack(push, 1)
// Packed to 4 + 4 + 1 = 9 bytes; natural alignment would round it up to 12.
typedef struct CLevel {
    uint32_t chapter;
    uint32_t number;
    uint8_t type;
} CLevel;

typedef struct CPromotionEvent {
    uint8_t type;
    uint8_t status;  // 0 none, 1 won, 2 lost
    // Starts at byte 2, right after the two single bytes, for 11 bytes in all. Its numbers are
    // therefore misaligned: read them through the record, not through a plain uint32_t pointer.
    CLevel level;
} CPromotionEvent;
#pragma pack(pop)

// Both pointers are borrowed from the caller's strings, which must stay unchanged until trackEvent
// returns.
typedef struct CKeyValueParam {
    const char* key;
    const char* value;
} CKeyValueParam;

typedef struct CAppEventTrackerFunctions {
    // With a count of 0, params is null.
    void (*trackEvent)(const char* name, const CKeyValueParam* params, uint32_t count);
} CAppEventTrackerFunctions;

typedef struct CPromotionFunctions {
    // The result code is the low byte of the answer.
    uint32_t (*enforce)(const CPromotionEvent* event, CPromotionClosedCallback onPromotionClosed, void* data);
} CPromotionFunctions;

// The library's entry points, looked up by these names.
typedef void (*CMarvolySDKInitialize)(const CConfig* config);
typedef const CAppEventTrackerFunctions* (*CAppEventTrackerFunctionsGetter)(void);
typedef const CPromotionFunctions* (*CPromotionFunctionsGetter)(void);

// These strings must match the library's exported symbols exactly. The compiler cannot check them,
// so a misspelling shows only when the lookup runs.
#define MARVOLYSDK_INITIALIZE_NAME "MarvolySDK_initialize"
#define MARVOLYSDK_TRACKER_FUNCTIONS_NAME "AppEventTracker_Functions"
#define MARVOLYSDK_PROMOTION_FUNCTIONS_NAME "Promotion_Functions"

#ifdef __cplusplus
}  // extern "C"

// The layouts both sides rely on.
static_assert(sizeof(void*) == 8, "the library's records are laid out for a 64-bit process");
// The checks sit inside the C++ branch; a C source that includes these records compiles without
// them.
static_assert(sizeof(CAndroidConfig) == 8);
static_assert(sizeof(CIOSConfig) == 24 && offsetof(CIOSConfig, displayLink) == 0 &&
              offsetof(CIOSConfig, ids) == 8 && offsetof(CIOSConfig, idsSize) == 16);
static_assert(sizeof(CAdConfig) == 64 && offsetof(CAdConfig, enabled) == 0 &&
              offsetof(CAdConfig, interstitialFallbackEnabled) == 1 &&
              offsetof(CAdConfig, canPlayWithNoFill) == 2 &&
              offsetof(CAdConfig, canPlayWithCapReached) == 3 &&
              offsetof(CAdConfig, loadRetryIntervalInSeconds) == 4 &&
              offsetof(CAdConfig, maxNotLoadedYetErrorsInARow) == 8 &&
              offsetof(CAdConfig, androidInterstitialAdUnit) == 16 &&
              offsetof(CAdConfig, androidRewardedAdUnit) == 24 &&
              offsetof(CAdConfig, iosInterstitialAdUnit) == 32 &&
              offsetof(CAdConfig, iosRewardedAdUnit) == 40 && offsetof(CAdConfig, testDevicesIdList) == 48 &&
              offsetof(CAdConfig, testDevicesIdListSize) == 56);
// Three pointers take 24 bytes, the flags and padding reach 32, and five callback and data pairs
// of 16 bytes give 112.
static_assert(sizeof(CConfig) == 112 && offsetof(CConfig, android) == 0 && offsetof(CConfig, ios) == 8 &&
              offsetof(CConfig, ads) == 16 && offsetof(CConfig, debugMode) == 24 &&
              offsetof(CConfig, logLevel) == 25 && offsetof(CConfig, crashlyticsLogLevel) == 26 &&
              offsetof(CConfig, onMessageLogged) == 32 && offsetof(CConfig, onMessageLoggedData) == 40 &&
              offsetof(CConfig, onConsentFlowFinished) == 48 &&
              offsetof(CConfig, onConsentFlowFinishedData) == 56 && offsetof(CConfig, onInitialized) == 64 &&
              offsetof(CConfig, onInitializedData) == 72 && offsetof(CConfig, onGlobalIdUpdated) == 80 &&
              offsetof(CConfig, onGlobalIdUpdatedData) == 88 &&
              offsetof(CConfig, onIAPEventTriggered) == 96 &&
              offsetof(CConfig, onIAPEventTriggeredData) == 104);
static_assert(sizeof(CLevel) == 9 && offsetof(CLevel, chapter) == 0 && offsetof(CLevel, number) == 4 &&
              offsetof(CLevel, type) == 8);
static_assert(sizeof(CPromotionEvent) == 11 && offsetof(CPromotionEvent, type) == 0 &&
              offsetof(CPromotionEvent, status) == 1 && offsetof(CPromotionEvent, level) == 2);
static_assert(sizeof(CKeyValueParam) == 16 && offsetof(CKeyValueParam, key) == 0 &&
              offsetof(CKeyValueParam, value) == 8);
#endif
