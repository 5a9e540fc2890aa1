/*
 * Opens the publisher's library on first need and caches what it finds in one record, loaded.
 * EntryPoints runs Search once and remembers either the entries or the reason for failure. Tracker
 * and Promotions build on it, calling a getter from the entries and keeping the table it returns.
 * Use and Forget replace or clear the whole record.
 */
#include "game/publisher/NativeLibrary.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace mvsdk {

namespace {

struct Loaded {
    std::optional<NativeEntryPoints> entries;
    std::string failure;  // why the last search failed
    const CAppEventTrackerFunctions* tracker = nullptr;
    const CPromotionFunctions* promotions = nullptr;
};
Loaded loaded;

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // An unreadable link gives an empty path instead of an exception, which leaves the bare file
    // name as the candidate.
    return ec ? std::filesystem::path() : self.parent_path();
}

void* Open(std::string& tried) {
    // A path set here is the only one tried, with no falling back; an empty variable counts as
    // unset.
    if (const char* path = std::getenv(NativeLibrary::kPathVariable); path && *path) {
        tried = path;
        return dlopen(path, RTLD_NOW | RTLD_LOCAL);
    }
    const auto beside = ExecutableFolder() / NativeLibrary::kFileName;
    tried = beside.string();
    // RTLD_NOW resolves the library's undefined functions while opening, so a missing one fails
    // here and not in the middle of a later call.
    if (std::filesystem::exists(beside)) return dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL);
    tried += " or " + std::string(NativeLibrary::kFileName);
    return dlopen(NativeLibrary::kFileName, RTLD_NOW | RTLD_LOCAL);
}

// Looks up one entry and casts it to the function type F, which the caller must match to the name.
// A missing entry throws, so Search never returns a half-filled set.
template <class F>
F Symbol(void* handle, const char* name, const std::string& from) {
    void* symbol = dlsym(handle, name);
    if (!symbol)
        throw NativeCallError(std::string("the publisher's library ") + from + " has no entry " + name);
    return reinterpret_cast<F>(symbol);
}

NativeEntryPoints Search() {
    std::string tried;
    void* handle = Open(tried);
    if (!handle) {
        // dlerror clears its message when read, so it is read once and kept.
        const char* why = dlerror();
        throw NativeCallError("cannot open the publisher's library (" + tried +
                              "): " + (why ? why : "not found"));
    }
    NativeEntryPoints e;
    e.initialize = Symbol<CMarvolySDKInitialize>(handle, MARVOLYSDK_INITIALIZE_NAME, tried);
    e.trackerFunctions =
        Symbol<CAppEventTrackerFunctionsGetter>(handle, MARVOLYSDK_TRACKER_FUNCTIONS_NAME, tried);
    e.promotionFunctions =
        Symbol<CPromotionFunctionsGetter>(handle, MARVOLYSDK_PROMOTION_FUNCTIONS_NAME, tried);
    return e;
}

}  // namespace

const NativeEntryPoints& NativeLibrary::EntryPoints() {
    if (loaded.entries) return *loaded.entries;
    // Throws the remembered reason again without touching the disk.
    if (!loaded.failure.empty()) throw NativeCallError(loaded.failure);
    try {
        loaded.entries = Search();
    } catch (const NativeCallError& e) {
        loaded.failure = e.what();
        throw;
    }
    return *loaded.entries;
}

const CAppEventTrackerFunctions& NativeLibrary::Tracker() {
    if (!loaded.tracker) {
        const CAppEventTrackerFunctions* table = EntryPoints().trackerFunctions();
        // A table is kept only after this check. A failure here is not remembered, so the next
        // call asks the library again.
        if (!table || !table->trackEvent)
            throw NativeCallError("the publisher's library gave no event tracker");
        loaded.tracker = table;
    }
    return *loaded.tracker;
}

const CPromotionFunctions& NativeLibrary::Promotions() {
    if (!loaded.promotions) {
        const CPromotionFunctions* table = EntryPoints().promotionFunctions();
        if (!table || !table->enforce) throw NativeCallError("the publisher's library gave no promotions");
        loaded.promotions = table;
    }
    return *loaded.promotions;
}

void NativeLibrary::Use(const NativeEntryPoints& entries) {
    // Clears the old tables and failure first; otherwise Tracker would go on answering from the
    // previous library's table.
    Forget();
    loaded.entries = entries;
}

void NativeLibrary::Forget() {
    loaded = Loaded{};
}

}  // namespace mvsdk
