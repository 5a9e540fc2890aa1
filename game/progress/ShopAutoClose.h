#pragma once
// For scripted headless runs: a shop that opens in a level closes itself the
// way a player closes it, by a click on its visible play button (injected
// like any other input), so that the level runs without anyone at the shop.
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

class ShopPanel;

class ShopAutoClose : public engine::Component {
    THC_COMPONENT(ShopAutoClose, engine::Component)
  public:
    // From now on every shop of a scene the running engine loads closes
    // itself. Call it once per engine, after creating it and before loading
    // the scene.
    static void Install();
    // Makes this shop close itself.
    static void AddTo(ShopPanel& shop);

    static void Reflect(engine::TypeBuilder<ShopAutoClose>&) {}

  protected:
    void OnEnable() override;

  private:
    engine::Routine CloseShop();
};

}  // namespace game
