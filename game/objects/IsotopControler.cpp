/*
 * Listens to the counters below its object and works out afresh, at each change, which of them may
 * hold uses. The first one found with a use wins, in the order of Isotops. No choice is stored
 * apart from the sign of each capacity.
 */
#include "game/objects/IsotopControler.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/objects/UseCounter.h"

namespace game {

THC_REGISTER_COMPONENT(IsotopControler)

void IsotopControler::Start() {
    Isotops.clear();
    for (UseCounter* c : gameObject()->GetComponentsInChildren<UseCounter>(true)) {
        Isotops.emplace_back(c);
        c->Subscribe({this, [this] { OnIsotopCountChange(); }});
    }
    BgSpaceHolder = gameObject()->FindChild("BG");
    StartRoutine(ShowBackgroundNextFrame());
}

engine::Routine IsotopControler::ShowBackgroundNextFrame() {
    co_await engine::NextFrame();
    if (BgSpaceHolder) BgSpaceHolder->SetActive(true);
}

void IsotopControler::OnIsotopCountChange() {
    if (IsReact) return;
    IsReact = true;
    UseCounter* active = nullptr;
    for (auto& c : Isotops)
        if (c && c->UseCount() > 0) {
            active = c;
            break;
        }
    if (BgSpaceHolder) BgSpaceHolder->SetActive(!active);
    engine::Log::Info(gameObject()->name() + " isotop change " +
                      (active ? active->gameObject()->name() : std::string("empty")));
    for (auto& c : Isotops) {
        if (!c) continue;
        // abs recovers the real capacity whatever the last call left, so repeated calls do not
        // flip it: a partner with capacity 3 goes to -3, stays at -3, and returns to 3 once no
        // counter holds a use.
        const int32_t capacity = std::abs(c->MaxUseCount());
        // A negative capacity holds a partner at 0 and makes it refuse every add.
        c->MaxUseCount(!active || c.get() == active ? capacity : -capacity);
        c->SetClickEnabled(!active || c.get() == active);
    }
    IsReact = false;
}

}  // namespace game
