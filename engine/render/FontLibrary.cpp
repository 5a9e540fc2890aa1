/*
 * Answers which font files serve a style by asking fontconfig for each family of a fixed list.
 * Files calls Lookup, which calls FindFamily per family and keeps the hits in list order. A
 * substitute font counts as a miss, so the result may be shorter than the list, or empty.
 */
#include "engine/render/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kFamilies[] = {"DejaVu Sans", "NanumGothic"};

// Folds case and drops spaces so that spellings compare equal: "Nanum Gothic" and "NanumGothic"
// both become "nanumgothic".
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

std::vector<std::string> Lookup(bool bold) {
    std::vector<std::string> files;
    for (const char* family : kFamilies) {
        std::string file = FontLibrary::FindFamily(family, bold);
        // A family without a bold face still contributes its regular file, so its glyphs stay
        // available in bold text.
        if (file.empty() && bold) file = FontLibrary::FindFamily(family, false);
        if (!file.empty())
            files.push_back(file);
        else
            Log::Warning(std::string("font family \"") + family + "\" is not installed");
    }
    return files;
}

}  // namespace

std::string FontLibrary::FindFamily(const std::string& family, bool bold) {
    if (!FcInit()) return {};
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // Both substitution calls have to come before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string out;
    if (match) {
        FcChar8* file = nullptr;
        FcChar8* matched = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch &&
            Lower(reinterpret_cast<const char*>(matched)) == Lower(family)) {
            int weight = 0;
            FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
            // A lighter face offered for a bold request is refused here, and the empty result
            // triggers Lookup's regular fallback. The path belongs to the match, so it is copied
            // before the match is destroyed.
            if (!bold || weight >= FC_WEIGHT_BOLD) out = reinterpret_cast<const char*>(file);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return out;
}

const std::vector<std::string>& FontLibrary::Files(bool bold) {
    // Each list is looked up once, on the first call for either style; fonts installed later are
    // not noticed while the program runs.
    static const std::vector<std::string> regular = Lookup(false);
    static const std::vector<std::string> boldFiles = Lookup(true);
    return bold ? boldFiles : regular;
}

}  // namespace engine
