#pragma once
// The result panel of a level, as the level sees it: opened for the current
// level with the money earned and the four progress percentages (stars 0 to
// 2, then the heart); it stores the best of them and pays the upgrade money
// when asked. The progress folder's result panel implements it.
#include <array>
#include <cstdint>

namespace game {

class ILevelResult {
  public:
    static constexpr int StarsCount = 4;
    using StarsFill = std::array<int32_t, StarsCount>;

    virtual ~ILevelResult() = default;
    // Upgrade money is paid only when isMoneyAdd; the best stars are stored
    // either way. The profile is written before this returns.
    virtual void Show(int32_t result, const StarsFill& starsFill, bool isMoneyAdd) = 0;
};

}  // namespace game
