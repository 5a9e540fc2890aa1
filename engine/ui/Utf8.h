#pragma once
// UTF-8 texts as code points, for editing texts a character at a time.
#include <string>
#include <string_view>

namespace engine::utf8 {

// Malformed bytes read as U+FFFD, one per byte.
std::u32string Decode(std::string_view text);
void Append(std::string& out, char32_t c);
std::string Encode(std::u32string_view text);

}  // namespace engine::utf8
