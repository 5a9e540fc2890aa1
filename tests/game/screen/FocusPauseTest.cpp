// The game stops in the background: losing the window's focus stops the
// game's clock and fades the music out; getting it back runs the clock as it
// was (a panel's stop stays) and fades the music in.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "game/screen/FocusPause.h"
#include "game/screen/OnFocusChangeEventHolder.h"
#include "support/ScratchDir.h"

namespace {

class FocusPauseTest : public ::testing::Test {
  protected:
    void Focus(bool focused) {
        engine::InputEvent e{engine::InputEvent::Type::Focus};
        e.focused = focused;
        engine::Input::Inject(e);
        Step(1);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine_.Step(1.0 / 60);
    }
    thc_test::ScratchDir dir_{"focus_pause"};
    engine::Engine engine_{thc_test::EngineIn(dir_)};
};

TEST_F(FocusPauseTest, LosingFocusStopsTheClockUntilItComesBack) {
    auto* obj = engine::GameObject::Create("OnFocusChangeEventHolder");
    auto* pause = obj->AddComponent<game::FocusPause>();
    int lost = 0, got = 0;
    obj->GetComponent<game::OnFocusChangeEventHolder>()->OnLoseFocus.Add([&] { ++lost; });
    obj->GetComponent<game::OnFocusChangeEventHolder>()->OnSetFocus.Add([&] { ++got; });
    Step(10);
    Focus(false);
    EXPECT_TRUE(pause->isPaused());
    const double stopped = engine::Time::time();
    Step(120);
    EXPECT_EQ(engine::Time::time(), stopped);
    Focus(true);
    Step(60);
    EXPECT_NEAR(engine::Time::time() - stopped, 1.0, 0.05);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(got, 1);

    // A panel had stopped the clock: coming back keeps it stopped.
    engine::Time::SetTimeScale(0);
    Focus(false);
    Focus(true);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    engine::Time::SetTimeScale(1);
}

}  // namespace
