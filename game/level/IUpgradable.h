#pragma once
// Something in a level that changes once an upgrade is bought. The level
// controller calls Upgrade() on every active one when the level starts and
// again after each purchase in the shop; applying it twice changes nothing more.
namespace game {

class IUpgradable {
  public:
    virtual ~IUpgradable() = default;
    virtual void Upgrade() = 0;
};

}  // namespace game
