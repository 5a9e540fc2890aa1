#pragma once
// Reading the JSON text of asset files (scenes, prefabs, clips, controllers,
// data). Asset files may hold comments (// and /* */).
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

using Json = nlohmann::json;

// The value a JSON text holds, or a discarded value when the text is not
// valid JSON: the same value, and the same refusals, as
// nlohmann::json::parse(text, nullptr, false, true). Asset files are read
// once each on a quick path of our own; a text that path does not take
// (an escape it leaves alone, a fault) is read by nlohmann's parser, which
// also finds the position of a fault.
Json ParseJsonText(const std::string& text);

}  // namespace engine
