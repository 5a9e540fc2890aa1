#pragma once
// A level's tutorial: the hint canvas with the chain of hints under it. The
// tutorial steps of the level's visits ask it for the next hint; it moves the
// chain on one hint per request, as soon as the current hint may give way.
// The player's "isShowHint" setting at 0 switches the whole tutorial off.
// The hints lie over the level's interface only while no panel is open over
// it.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Canvas.h"
#include "game/level/visits/ITutorialControl.h"
#include "game/tutorial/CTutorialHint.h"
#include "game/widgets/Panel.h"

namespace game {

class CTutorialControl : public engine::Component, public ITutorialControl {
    THC_COMPONENT(CTutorialControl, engine::Component)
  public:
    // Requests far below zero: with hints off no number of them brings one.
    static constexpr int32_t kHintsOff = -1073741824;

    engine::Ref<CTutorialHint> FirstHint;
    int32_t ActivateNextHint = 0;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<Panel> InterfacePanel;

    void ShowNextHint() override { ActivateNextHint += 1; }

    static void Reflect(engine::TypeBuilder<CTutorialControl>&) {}

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    // A chain that comes back to a hint it has passed is cut there.
    void CutLoop();
};

// Marks an object that exists only while the tutorial hints are on (the
// tutorial's guest queue, its controller, its pointers).
class TutorialOffDestroy : public engine::Component {
    THC_COMPONENT(TutorialOffDestroy, engine::Component)
  public:
    static void Reflect(engine::TypeBuilder<TutorialOffDestroy>&) {}

  protected:
    void Start() override;
};

}  // namespace game
