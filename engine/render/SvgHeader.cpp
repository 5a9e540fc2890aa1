/*
 * Finds an SVG's pixel size by scanning its text for the root tag, without parsing the XML. Both
 * sides must be whole, non-zero pixel counts, or no size is returned.
 */
#include "engine/render/SvgHeader.h"

#include <cctype>

namespace engine {

namespace {

// The root element's tag, from "<svg" to its closing '>'.
std::string_view RootTag(std::string_view text) {
    for (size_t at = text.find("<svg"); at != std::string_view::npos; at = text.find("<svg", at + 1)) {
        const size_t after = at + 4;
        // The character after the name must end it, so an element such as "<svgfoo" is skipped.
        if (after < text.size() &&
            (std::isspace(static_cast<unsigned char>(text[after])) || text[after] == '>')) {
            const size_t end = text.find('>', after);
            if (end == std::string_view::npos) return {};
            return text.substr(after, end - after);
        }
    }
    return {};
}

// A whole number of pixels in attribute name="…" of the tag.
std::optional<int> WholePixels(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // The name must stand on its own ("stroke-width" is not "width").
        if (at > 0 && !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        size_t i = at + name.size();
        // Single quotes or a space before the equals sign do not match, and the search goes on.
        if (tag.substr(i, 2) != "=\"") continue;
        i += 2;
        int value = 0;
        size_t digits = 0;
        // Stopping at six digits keeps the value within int; a seventh then fails the
        // closing-quote test below.
        for (; i < tag.size() && std::isdigit(static_cast<unsigned char>(tag[i])) && digits < 6;
             ++i, ++digits)
            value = value * 10 + (tag[i] - '0');
        if (digits == 0 || value == 0) return std::nullopt;
        if (tag.substr(i, 2) == "px") i += 2;
        // "640px" gives 640, while "12.5" and "100%" stop at the dot or percent sign and are
        // refused.
        if (i < tag.size() && tag[i] == '"') return value;
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Vec2> SvgHeaderSize(std::string_view svgText) {
    const std::string_view tag = RootTag(svgText);
    const auto width = WholePixels(tag, "width");
    const auto height = WholePixels(tag, "height");
    if (!width || !height) return std::nullopt;
    return Vec2{static_cast<float>(*width), static_cast<float>(*height)};
}

}  // namespace engine
