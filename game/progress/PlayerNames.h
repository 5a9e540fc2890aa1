#pragma once
// What a player's name may be. A name is also the player's file name, so the
// store takes only names that make one plain file in the save folder, that
// read back from the file exactly as written, and that fit a file system's
// 255-byte limit with ".xml" and the writer's ".tmp" added. Two names that differ only in letter case
// are the same player: on a file system that ignores case they would share a
// file.
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class PlayerNameCheck {
    Ok,
    Empty,
    // Taken by another player, ignoring letter case.
    Taken,
    // Not a plain file name, a control character, malformed text, or the
    // common settings' own file name.
    Refused,
    TooLong,
};

class PlayerNames {
  public:
    // The longest name in bytes: with ".xml.tmp" (the file being written) it
    // fills a 255-byte file name.
    static constexpr size_t kMaxBytes = 247;

    // Whether the store can keep a player of this name (any answer but Taken).
    static PlayerNameCheck CheckForStore(std::string_view name);
    // For a new player: the store's check, then no name of the list may equal
    // it ignoring case.
    static PlayerNameCheck CheckNew(std::string_view name, const std::vector<std::string>& existing);
    static bool SameIgnoringCase(std::string_view a, std::string_view b);
    // The length of the well-formed UTF-8 sequence (no overlong form, no
    // surrogate, nothing past U+10FFFF) starting at byte i; 0 when there is none.
    // Anything else would not read back from a save file as written.
    static size_t Utf8SequenceAt(std::string_view s, size_t i);
    static bool IsWellFormedUtf8(std::string_view s);
    // Lower case of the letters player names are typed with: Latin with its
    // accented letters, Greek and Cyrillic.
    static std::u32string Fold(std::string_view name);
};

}  // namespace game
