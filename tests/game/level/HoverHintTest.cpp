// The hint over the side panel's hearts: shown while the pointer is over
// them, hidden when it leaves or when the panel closes under it.
#include <gtest/gtest.h>

#include "game/level/HoverHint.h"
#include "tests/game/level/LevelFixture.h"

using namespace leveltest;

namespace {

TEST_F(LevelTest, HeartsHintFollowsThePointerAndClosesWithItsPanel) {
    Load();
    Open();
    Steps(1);
    GameObject* hearts = level.wide.heart->gameObject()->parent();
    auto* hover = hearts->AddComponent<game::HoverHint>();
    hover->Hint = Child(hearts, "Hint", false);
    hover->OnPointerEnter({});
    EXPECT_TRUE(hover->Hint->activeSelf());
    hover->OnPointerExit({});
    EXPECT_FALSE(hover->Hint->activeSelf());
    hover->OnPointerEnter({});
    level.wide.root->SetActive(false);
    EXPECT_FALSE(hover->Hint->activeSelf()) << "no exit comes from a closed panel";
}

}  // namespace
