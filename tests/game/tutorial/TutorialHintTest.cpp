// A level's chain of tutorial hints: one hint forward per request once the
// current hint may give way, the last hint's own timer, hints switched off,
// the canvas under an open panel, and chains that are broken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/level/LevelController.h"
#include "game/objects/UseCounter.h"
#include "game/progress/ProfileFixture.h"
#include "game/tutorial/CTutorialControl.h"

namespace {

using game::CTutorialControl;
using game::CTutorialHint;

// Drives a tutorial controller and its chain of hints frame by frame. Make builds the objects,
// Request asks for the next hint and runs a frame, and Showing reads back which hints are in view,
// so a test is a row of requests and expected digits. Requests are counted in the controller's
// ActivateNextHint and handled during frames, which is why a frame must pass before the result is
// checked. The chain_ list keeps raw pointers in chain order and must be emptied before Make is
// called a second time in one test.
class TutorialHintTest : public ProfileFixture {
  protected:
    // The controller on its canvas, the hint holder under it, and the hints
    // in the holder in chain order, made on the first frame.
    template <class... Hints>
    void Make(Hints*&... hints) {
        engine::GameObject* canvas = engine::GameObject::Create("Hints", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
        holder_ = engine::GameObject::Create("Holder", canvas, true);
        // Wired before they wake, as a scene loads them.
        holder_->SetActive(false);
        // Each new hint is linked from the one made before it. The first has no predecessor and
        // the last keeps an empty NextHint, which marks the end of the chain.
        CTutorialHint* previous = nullptr;
        auto add = [&](auto*& hint) {
            using T = std::remove_pointer_t<std::remove_reference_t<decltype(hint)>>;
            // The name counts from 1 and is taken before the hint joins chain_, so the first is
            // Hint1, in step with the digits of Showing.
            engine::GameObject* o =
                engine::GameObject::Create("Hint" + std::to_string(chain_.size() + 1), holder_);
            hint = o->AddComponent<T>();
            if (previous) previous->NextHint = hint;
            previous = hint;
            chain_.push_back(hint);
        };
        (add(hints), ...);
        holder_->SetActive(true);
        // The controller comes last because it looks through its hints as soon as it is added; the
        // links must be in place by then.
        control_ = canvas->AddComponent<CTutorialControl>();
        Frame();
    }
    game::UseCounter* Counter() {
        return engine::GameObject::Create("Box")->AddComponent<game::UseCounter>();
    }
    void Frame(double seconds = 1.0 / 60) { engine_->Step(seconds); }
    void Run(double seconds) {
        // The half rounds to the nearest whole number of steps, so a division that lands just
        // under 196 for 9.8 seconds still runs 196 frames.
        for (int i = 0; i < static_cast<int>(seconds / 0.05 + 0.5); ++i) Frame(0.05);
    }
    void Request(int n = 1) {
        // The requests are made before the one frame, so with n above 1 they reach the controller
        // together.
        for (int i = 0; i < n; ++i) control_->ShowNextHint();
        Frame();
    }
    // Which hints show: "1" for the first alone, "" for none.
    std::string Showing() const {
        std::string s;
        // Two hints in view at once would give "12", so comparing with a single digit also proves
        // that the others are hidden.
        for (size_t i = 0; i < chain_.size(); ++i)
            if (chain_[i]->gameObject()->activeInHierarchy()) s += std::to_string(i + 1);
        return s;
    }

    engine::GameObject* holder_ = nullptr;
    CTutorialControl* control_ = nullptr;
    std::vector<CTutorialHint*> chain_;
};

TEST_F(TutorialHintTest, EachRequestMovesTheChainOnAndTwoInOneFrameMoveItTwice) {
    CTutorialHint *a, *b, *c, *d;
    Make(a, b, c, d);
    EXPECT_EQ(Showing(), "1");
    Request();
    EXPECT_EQ(Showing(), "2");
    Request(2);
    EXPECT_EQ(Showing(), "4");
    EXPECT_EQ(control_->ActivateNextHint, 0);
}

// The first of the two requests moves the chain from hint 1 to hint 2. The second cannot pass hint
// 2 while the box still has 2 uses left, and takes effect in the frame after the count reaches 0.
TEST_F(TutorialHintTest, AnEmptiedBoxEndsItsHintAndARequestWaitsForIt) {
    CTutorialHint* first;
    game::ObjectEmptyTutorialHint* empty;
    CTutorialHint* last;
    Make(first, empty, last);
    // The box is wired and filled while hint 2 is still hidden, so the hint finds it with uses
    // left when it comes into view.
    empty->InteractableObject = Counter();
    empty->InteractableObject->MaxUseCount(3);
    empty->InteractableObject->UseCount(2);
    Request(2);
    EXPECT_EQ(Showing(), "2");
    EXPECT_EQ(control_->ActivateNextHint, 1);  // pending, tried again every frame
    Frame();
    EXPECT_EQ(Showing(), "2");
    empty->InteractableObject->UseCount(0);
    Frame();
    EXPECT_EQ(Showing(), "3");
    EXPECT_EQ(control_->ActivateNextHint, 0);
}

TEST_F(TutorialHintTest, AWatchedObjectEndsItsHintAtItsTargetCount) {
    struct Case {
        int target;
        std::vector<int> staysAt;
        int endsAt;
    };
    // With a target of 3 the hint stays at 0, 1 and 2 and ends at 3. With a target of 0 it stays
    // at 0 and ends at the first count above it, be that 1 or 5.
    for (const Case& c : {Case{3, {0, 1, 2}, 3}, Case{0, {0}, 1}, Case{0, {0}, 5}}) {
        SCOPED_TRACE("target " + std::to_string(c.target) + " ends at " + std::to_string(c.endsAt));
        // Drops the hints of the round before; otherwise Make would go on numbering from 4 and
        // Showing would read old pointers.
        chain_.clear();
        CTutorialHint* first;
        game::ObjectWatchingTutorialHint* watch;
        CTutorialHint* last;
        Make(first, watch, last);
        watch->TargetCount = c.target;
        watch->InteractableObject = Counter();
        watch->InteractableObject->MaxUseCount(5);
        Request(2);
        for (int count : c.staysAt) {
            watch->InteractableObject->UseCount(count);
            Frame();
            EXPECT_EQ(Showing(), "2") << "at " << count;
        }
        watch->InteractableObject->UseCount(c.endsAt);
        Frame();
        EXPECT_EQ(Showing(), "3");
        // Clears away this round's canvas, and the frame after it lets the removal happen before
        // the next Make.
        engine::GameObject::Destroy(control_->gameObject());
        Frame();
    }
}

TEST_F(TutorialHintTest, TheLastHintGoesTenSecondsOfGameTimeAfterItCame) {
    CTutorialHint *a, *b;
    Make(a, b);
    Request();
    EXPECT_EQ(Showing(), "2");
    engine::Time::SetTimeScale(0);  // paused: the timer stands still
    Run(20);
    EXPECT_EQ(Showing(), "2");
    engine::Time::SetTimeScale(1);
    // The frame of the request plus 9.8 seconds stays just below ten, and the 0.4 seconds after it
    // go past. The twenty paused seconds before must add nothing, or the hint would be gone here.
    Run(9.8);
    EXPECT_EQ(Showing(), "2");
    Run(0.4);
    EXPECT_EQ(Showing(), "");
    Request();  // after the end a request is used up without effect
    EXPECT_EQ(control_->ActivateNextHint, 0);
}

TEST_F(TutorialHintTest, WithHintsOffNothingShowsAndRequestsAreIgnored) {
    // Set before the controller exists, because it reads the setting when it starts.
    game::ProfileManager::SetCommonProperty("isShowHint", 0);
    engine::GameObject* queue = engine::GameObject::Create("TutorialQueue");
    queue->AddComponent<game::TutorialOffDestroy>();
    // The reference turns false once its object is destroyed, which shows below that the queue
    // object was removed and not merely hidden.
    engine::Ref<engine::GameObject> marked(queue);
    CTutorialHint *a, *b;
    Make(a, b);
    Frame();
    EXPECT_FALSE(holder_->activeSelf());
    EXPECT_FALSE(a->isActive);
    Request(5);
    EXPECT_EQ(Showing(), "");
    // The count is below zero when the controller is out of use. Five requests must not lift it
    // back to a value that would count as pending.
    EXPECT_LT(control_->ActivateNextHint, 0);
    EXPECT_FALSE(marked);
    game::ProfileManager::SetCommonProperty("isShowHint", 1);
}

TEST_F(TutorialHintTest, AChainThatLoopsIsCutAndAControllerWithoutHintsIsRefused) {
    CTutorialHint *a, *b, *c;
    Make(a, b, c);
    // Made loops only show once the scene loads them; this one is set up by hand.
    engine::GameObject* canvas = engine::GameObject::Create("Looped", nullptr, true);
    engine::GameObject* x = engine::GameObject::Create("X", canvas);
    engine::GameObject* y = engine::GameObject::Create("Y", canvas);
    auto* hx = x->AddComponent<CTutorialHint>();
    auto* hy = y->AddComponent<CTutorialHint>();
    hx->NextHint = hy;
    hy->NextHint = hx;
    // Adding the controller walks the chain at once: X leads to Y and Y back to X, so the link of
    // Y is cut. That is why the result can be checked without a frame.
    canvas->AddComponent<CTutorialControl>();
    EXPECT_FALSE(hy->NextHint);
    EXPECT_TRUE(Logged("Looped/Y CTutorialHint leads back to Looped/X; the chain ends here"));
    engine::GameObject* empty = engine::GameObject::Create("Empty", nullptr, true);
    auto* alone = empty->AddComponent<CTutorialControl>();
    // A controller without hints must take a request without harm and stay out of use.
    alone->ShowNextHint();
    Frame();
    EXPECT_TRUE(Logged("Empty CTutorialControl has no hint under it"));
    EXPECT_LT(alone->ActivateNextHint, 0);
}

TEST_F(TutorialHintTest, HintsLieOverTheLevelInterfaceOnlyWhileNoPanelIsOpenOverIt) {
    engine::GameObject* level = engine::GameObject::Create("Interface", nullptr, true);
    level->AddComponent<game::LevelController>();
    engine::GameObject* ui = engine::GameObject::Create("InterfacePanel", level, true);
    auto* interfacePanel = ui->AddComponent<game::Panel>();
    engine::GameObject* menu = engine::GameObject::Create("Menu", ui, true);
    auto* menuPanel = menu->AddComponent<game::Panel>();
    // The menu names the interface panel as its parent, so opening it counts as a panel lying over
    // the level's interface.
    menuPanel->Parent = interfacePanel;
    menu->SetActive(false);
    CTutorialHint* a;
    Make(a);
    Frame();
    auto* canvas = control_->gameObject()->GetComponent<engine::Canvas>();
    // The hint canvas sorts at 2 while the interface is free and drops to 0 while the menu is
    // open. The order is brought up to date during a frame, hence the Frame after each change.
    EXPECT_EQ(canvas->sortingOrder, 2);
    menuPanel->Open();
    Frame();
    EXPECT_EQ(canvas->sortingOrder, 0);
    menuPanel->Close();
    Frame();
    EXPECT_EQ(canvas->sortingOrder, 2);
}

}  // namespace
