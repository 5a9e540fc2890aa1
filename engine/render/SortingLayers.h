#pragma once
// The fixed list of sorting layers, back to front. World renderers name one;
// a name not in the list sorts as "Default".
#include <string_view>

namespace engine {

class SortingLayers {
  public:
    static constexpr std::string_view kNames[] = {"Background", "Default",    "Objects",
                                                  "Characters", "Foreground", "UI"};
    static constexpr int kCount = static_cast<int>(sizeof(kNames) / sizeof(kNames[0]));
    // Position of the layer in the list; "Default" for an unknown name.
    static int IndexOf(std::string_view name);
    static bool Exists(std::string_view name);
};

}  // namespace engine
