#pragma once
// Several counters of which only one may hold uses at a time (three plates
// sharing one spot): once one gets a use, the others are locked at 0 and
// lose their click areas; when it is empty again all of them open up and the
// empty spot's background ("BG") shows again.
#include <vector>

#include "engine/core/Reflection.h"

namespace game {

class UseCounter;

class IsotopControler : public engine::Component {
    THC_COMPONENT(IsotopControler, engine::Component)
  public:
    std::vector<engine::Ref<UseCounter>> Isotops;
    engine::Ref<engine::GameObject> BgSpaceHolder;
    // Set while its own capacity changes echo back through the counters.
    bool IsReact = false;

    void OnIsotopCountChange();

  protected:
    void Start() override;

  private:
    engine::Routine ShowBackgroundNextFrame();
};

}  // namespace game
