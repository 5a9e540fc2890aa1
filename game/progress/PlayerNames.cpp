/*
 * Decides whether a text can serve as a player's name and whether two names mean the same player.
 * CheckNew runs CheckForStore first and only then compares the name with the list through
 * SameIgnoringCase, which folds both sides with Lower. Folding uses fixed code point ranges, so
 * the answer does not depend on the system's locale.
 */
#include "game/progress/PlayerNames.h"

#include "engine/ui/Utf8.h"
#include "game/progress/XmlConfigHandler.h"

namespace game {

namespace {

char32_t Lower(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;  // Latin-1, not the multiplication sign
    // The small letter of U+0178 lies back in Latin-1; the even/odd rule below would turn it into
    // U+0179, a different letter.
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        // Latin Extended-A pairs upper/lower on even/odd code points, except
        // for the stretch U+0139 to U+0148 and U+0179 to U+017E, which start odd.
        const bool oddStart = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        // U+0100 is even and outside the odd stretches, so it becomes U+0101; U+0139 is odd and
        // inside one, so it becomes U+013A, which then maps to itself.
        return (c % 2 == (oddStart ? 1u : 0u)) ? c + 1 : c;
    }
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;  // Greek
    if (c >= 0x410 && c <= 0x42F) return c + 32;                // Cyrillic А-Я
    if (c >= 0x400 && c <= 0x40F) return c + 80;                // Ѐ-Џ (Ё included)
    return c;
}

}  // namespace

// Needs i < s.size(), because the lead byte is read before any check.
size_t PlayerNames::Utf8SequenceAt(std::string_view s, size_t i) {
    auto b = static_cast<unsigned char>(s[i]);
    // C0 and C1 could begin only overlong forms, and 80 to BF are continuation bytes, so these get
    // length 0.
    size_t len = b < 0x80                ? 1
                 : b >= 0xC2 && b < 0xE0 ? 2
                 : (b & 0xF0) == 0xE0    ? 3
                 : b >= 0xF0 && b < 0xF5 ? 4
                                         : 0;
    if (len == 0 || i + len > s.size()) return 0;
    // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t c = len == 1 ? b : b & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        auto cont = static_cast<unsigned char>(s[i + k]);
        if ((cont & 0xC0) != 0x80) return 0;
        c = (c << 6) | (cont & 0x3F);
    }
    const bool overlongOrSurrogate = (len == 3 && (c < 0x800 || (c >= 0xD800 && c < 0xE000))) ||
                                     (len == 4 && (c < 0x10000 || c > 0x10FFFF));
    return overlongOrSurrogate ? 0 : len;
}

bool PlayerNames::IsWellFormedUtf8(std::string_view s) {
    for (size_t i = 0, len = 0; i < s.size(); i += len)
        if ((len = Utf8SequenceAt(s, i)) == 0) return false;
    return true;
}

std::u32string PlayerNames::Fold(std::string_view name) {
    std::u32string folded = engine::utf8::Decode(name);
    for (char32_t& c : folded) c = Lower(c);
    return folded;
}

bool PlayerNames::SameIgnoringCase(std::string_view a, std::string_view b) {
    return a == b || Fold(a) == Fold(b);
}

PlayerNameCheck PlayerNames::CheckForStore(std::string_view name) {
    if (name.empty()) return PlayerNameCheck::Empty;
    if (name.size() > kMaxBytes) return PlayerNameCheck::TooLong;
    for (char ch : name) {
        auto b = static_cast<unsigned char>(ch);
        if (b < 0x20 || b == 0x7F) return PlayerNameCheck::Refused;
    }
    if (!IsWellFormedUtf8(name) || !XmlConfigHandler::IsPlainFileName(std::string(name)))
        return PlayerNameCheck::Refused;
    // A player of this name in any letter case could share a file with the common settings and
    // overwrite them.
    if (SameIgnoringCase(name, "common_settings")) return PlayerNameCheck::Refused;
    return PlayerNameCheck::Ok;
}

PlayerNameCheck PlayerNames::CheckNew(std::string_view name, const std::vector<std::string>& existing) {
    PlayerNameCheck check = CheckForStore(name);
    // Returning here also guarantees a non-empty name for front() and back() below.
    if (check != PlayerNameCheck::Ok) return check;
    // Blanks at either end would make "Ann" and "Ann " look like one player.
    if (name.front() == ' ' || name.back() == ' ') return PlayerNameCheck::Refused;
    for (const std::string& other : existing)
        if (SameIgnoringCase(name, other)) return PlayerNameCheck::Taken;
    return PlayerNameCheck::Ok;
}

}  // namespace game
