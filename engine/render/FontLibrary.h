#pragma once
// Finds the font files the interface uses through fontconfig: DejaVu Sans for
// Latin and Cyrillic, Nanum Gothic for Hangul. Texts pick, for each run of
// characters, the first font in this order that has the glyphs.
#include <string>
#include <vector>

namespace engine {

class FontLibrary {
  public:
    // The font files in the order texts try them, for the style; families
    // that are not installed are left out.
    static const std::vector<std::string>& Files(bool bold);
    // The file fontconfig gives for the family, empty when the family itself
    // is not installed (fontconfig's nearest substitute does not count).
    static std::string FindFamily(const std::string& family, bool bold);
};

}  // namespace engine
