// The card game on a table built in code: dealing, the cards' turning cycle
// and its timings, the desk's verdicts and locks, the time bar's stars and
// the result panel that keeps the better stars.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "CardTableFixture.h"

using MiniGame::Card;
using MiniGame::CardState;
using MiniGame::Desk;

namespace {

// Gives the tests their suite name, while the table, clicks and stepping come from
// CardTableFixture.
class CardGameTest : public CardTableFixture {};

// Ten cards with three pictures make five pairs, so the pictures are dealt as 0, 1, 2, 0, 1. The
// test keeps apart two orders: the dealing order of cards(), which is regular, and the place on
// the table, which is shuffled.
TEST_F(CardGameTest, DealsEveryPictureInPairsInCycleOrderOnShuffledCards) {
    Desk* desk = MakeTable(10, 3);
    StepFor(0.1);
    ASSERT_EQ(desk->cards().size(), 10u);
    EXPECT_EQ(desk->CardLeft, 10);
    // Pair i carries picture i mod 3: with five pairs the first two pictures lie on four cards.
    std::map<std::shared_ptr<engine::Sprite>, int> count;
    for (size_t i = 0; i < 10; ++i) {
        // Two neighbours in dealing order share a picture: cards 6 and 7 are pair 3, and 3 mod 3
        // gives picture 0.
        EXPECT_EQ(CardAt(i)->Picture(), pictures_[(i / 2) % 3]) << "card " << i;
        // A freshly dealt card is already Closing, although its face still shows. This state
        // covers the time for remembering as well as the turn down.
        EXPECT_EQ(CardAt(i)->State, CardState::Closing);
        ++count[CardAt(i)->Picture()];
    }
    EXPECT_EQ(count[pictures_[0]], 4);
    EXPECT_EQ(count[pictures_[1]], 4);
    EXPECT_EQ(count[pictures_[2]], 2);
    // The pairs lie where the random keys put them, not side by side in dealing order.
    std::vector<int> places;
    // A card's sibling index is its place on the table. Sorted, the places must be 0 to 9, so no
    // two cards share one, and unsorted they must differ from that row.
    for (size_t i = 0; i < 10; ++i) places.push_back(CardAt(i)->gameObject()->GetSiblingIndex());
    std::vector<int> sorted = places;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_NE(places, sorted);
    // The grid has laid them out and is off, so fallen cards leave gaps.
    EXPECT_FALSE(desk->GetComponent<engine::GridLayoutGroup>()->enabled());
    // The argument is a pair's number, not a card's: 7 mod 3 gives picture 1, while card 7 carries
    // picture 0.
    EXPECT_EQ(desk->GetCardTypes(7), pictures_[1]);
}

TEST_F(CardGameTest, TheSameSeedDealsTheSameTable) {
    // Seeds the random numbers right before the table is made, so nothing else draws from them in
    // between. The old table is switched off and the picture list emptied, so one deal does not
    // disturb the next.
    auto deal = [this](uint64_t seed) {
        engine::Random::InitState(seed);
        Desk* desk = MakeTable(12, 6);
        StepFor(0.05);
        std::vector<int> places;
        for (const auto& card : desk->cards()) places.push_back(card->gameObject()->GetSiblingIndex());
        desk->gameObject()->root()->SetActive(false);
        pictures_.clear();
        return places;
    };
    // Seed 7 has to give the same places twice. Seed 8 has to give others, which shows that the
    // seed really reaches the shuffle.
    const auto first = deal(7);
    EXPECT_EQ(deal(7), first);
    EXPECT_NE(deal(8), first);
}

// A table that cannot be dealt must report the same field in two ways: through SetupFault when
// asked, and in the log when the desk tries to start. No card may be dealt in either case.
TEST_F(CardGameTest, UndealableTablesAreRefusedWithTheFieldNamed) {
    struct Case {
        const char* name;
        int count, types;
        bool keepTemplate;
        std::string field;
    } cases[] = {
        {"no pictures", 4, 0, true, "CardTypes"},
        {"odd count", 5, 2, true, "CardCount"},
        {"no cards", 0, 2, true, "CardCount"},
        {"no template", 4, 2, false, "CardTemplate"},
    };
    for (const Case& c : cases) {
        Desk* desk = MakeTable(c.count, c.types);
        // Removed before the first step, while the desk has not dealt yet.
        if (!c.keepTemplate) desk->CardTemplate = nullptr;
        auto fault = desk->SetupFault();
        ASSERT_TRUE(fault) << c.name;
        EXPECT_EQ(fault->field, c.field) << c.name;
        // Cleared so that the search below finds a line from this case and not from an earlier
        // one.
        log_.clear();
        StepFor(0.1);
        EXPECT_TRUE(desk->cards().empty()) << c.name;
        // For the odd count the log must hold a line with "Desk CardCount" in it. The rest of the
        // wording is left open.
        EXPECT_TRUE(std::any_of(log_.begin(), log_.end(), [&](const std::string& l) {
            return l.find("Desk " + c.field) != std::string::npos;
        })) << c.name;
        desk->gameObject()->root()->SetActive(false);
        pictures_.clear();
    }
    // Fewer pictures than pairs is allowed, because the pictures repeat. With one picture, any two
    // of the four cards match.
    EXPECT_FALSE(MakeTable(4, 1)->SetupFault()) << "one picture on four cards is fine";
}

// The clock runs from the deal: face up until 5 s, then half a second of turning, so the card is
// down at 5.5 s. The checks fall at 4.95, 5.05, 5.3 and 5.55 s, a little away from each change, so
// one frame more or less does not matter.
TEST_F(CardGameTest, CardsLieFaceUpForFiveSecondsThenTurnDownInHalfASecond) {
    MakeTable(4, 2);
    StepFor(4.95);
    Card* card = CardAt(0);
    EXPECT_TRUE(FaceShows(card));
    EXPECT_TRUE(hint_->activeSelf()) << "the hint asks the player to remember the cards";
    EXPECT_EQ(card->transform().localRotation(), Card::Open);
    // This click comes while the card is still face up, and it must not alter the state.
    Click(card);
    StepFor(0.1);
    EXPECT_EQ(card->State, CardState::Closing) << "no click before the cards are down";
    StepFor(0.25);  // 5.3 s: past edge on, the back shows
    EXPECT_FALSE(FaceShows(card));
    // The absolute value is needed because a quaternion and its negative are the same rotation. A
    // result near 1 means the card has arrived, so the bounds show that it is on the way but not
    // yet down.
    const float towardDown = std::fabs(engine::Quat::Dot(card->transform().localRotation(), Card::Close));
    EXPECT_GT(towardDown, 0.5f);
    EXPECT_LT(towardDown, 0.99f);
    EXPECT_FALSE(hint_->activeSelf()) << "and goes as they turn down";
    StepFor(0.25);  // 5.55 s
    EXPECT_EQ(card->State, CardState::Close);
    EXPECT_EQ(card->transform().localRotation(), Card::Close);
}

// A turn lasts half a second and the face changes at 0.25 s, when the card is edge on. It is
// therefore still hidden at 0.2 s, shown at 0.3 s, and the card is Open at 0.55 s.
TEST_F(CardGameTest, AClickTurnsTheCardUpWithTheFaceFromHalfway) {
    MakeTable(4, 2);
    DealAndTurnDown();
    Card* card = CardAt(0);
    Click(card);
    EXPECT_EQ(card->State, CardState::Opening);
    EXPECT_EQ(desk_->FirstCard.get(), card);
    StepFor(0.2);
    EXPECT_FALSE(FaceShows(card));
    StepFor(0.1);
    EXPECT_TRUE(FaceShows(card));
    EXPECT_EQ(card->State, CardState::Opening);
    StepFor(0.25);
    EXPECT_EQ(card->State, CardState::Open);
    EXPECT_EQ(card->transform().localRotation(), Card::Open);
    StepFor(3);
    EXPECT_EQ(card->State, CardState::Open) << "the first card waits for its partner";
    const double lock = desk_->LastTime;
    // Calls the desk directly with the card that is already waiting. The desk must ignore it: same
    // first card, same state, and LastTime unchanged, so no new lock begins.
    desk_->CardClick(card);
    EXPECT_EQ(desk_->FirstCard.get(), card) << "the first card again is no pair";
    EXPECT_EQ(card->State, CardState::Open);
    EXPECT_EQ(desk_->LastTime, lock);
}

// The verdict falls at the second click, but it shows in steps. The second card takes its final
// state at once and still turns up first, and the first card follows when that turn is over.
TEST_F(CardGameTest, AMatchFallsAwayAndAMissTurnsBackBothCards) {
    MakeTable(6, 3);
    DealAndTurnDown();
    // Pair(false) picks two cards with different pictures, Pair(true) two with the same.
    auto [a, b] = Pair(false);
    Click(a);
    StepFor(0.6);
    Click(b);
    EXPECT_EQ(b->State, CardState::Closing);
    EXPECT_EQ(desk_->CardLeft, 6);
    // At 0.45 s the second card shows its face and the first is still Open, so the player sees
    // both. At 0.55 s the first is Closing too, and 0.6 s later both are down.
    StepFor(0.45);  // the second card shows the pair
    EXPECT_TRUE(FaceShows(b));
    EXPECT_EQ(a->State, CardState::Open);
    StepFor(0.1);  // its turn is over: the first card follows the verdict
    EXPECT_EQ(a->State, CardState::Closing);
    StepFor(0.6);
    EXPECT_EQ(a->State, CardState::Close);
    EXPECT_EQ(b->State, CardState::Close);
    EXPECT_FALSE(FaceShows(a));

    auto [c, d] = Pair(true);
    const engine::Vec2 start = c->gameObject()->rectTransform()->anchoredPosition();
    Click(c);
    StepFor(0.6);
    Click(d);
    EXPECT_EQ(d->State, CardState::Drop);
    // The count goes from 6 to 4 with the click itself, before either card has begun to fall.
    EXPECT_EQ(desk_->CardLeft, 4);
    StepFor(0.6);
    EXPECT_EQ(c->State, CardState::Drop);
    // The position is checked 1.6 s after the click, when the fall should have covered between 35
    // and 65 percent of DropDistance. By 2.8 s it must have ended at exactly the full distance.
    StepFor(1.0);  // about halfway down
    const float fallen = start.y - c->gameObject()->rectTransform()->anchoredPosition().y;
    EXPECT_GT(fallen, c->DropDistance * 0.35f);
    EXPECT_LT(fallen, c->DropDistance * 0.65f);
    // Siblings later in the list are drawn on top, so the two falling cards must hold the last two
    // places, in either order.
    EXPECT_GE(c->gameObject()->GetSiblingIndex(), c->gameObject()->parent()->childCount() - 2)
        << "the falling cards are drawn above the others";
    EXPECT_GE(d->gameObject()->GetSiblingIndex(), d->gameObject()->parent()->childCount() - 2);
    StepFor(1.2);
    EXPECT_FLOAT_EQ(c->gameObject()->rectTransform()->anchoredPosition().y, start.y - c->DropDistance);
    // The fallen cards have changed their sibling order, and an active grid would lay out the
    // whole table again by it.
    EXPECT_FALSE(desk_->GetComponent<engine::GridLayoutGroup>()->enabled());
}

// Runs a miss and then a match on the same table. The two verdicts have locks of different length,
// so each is tested 0.05 s before its end and 0.05 s after it.
TEST_F(CardGameTest, ClicksDuringTheLockAreLostAndALaterPairResolvesOnItsOwn) {
    MakeTable(8, 4);
    DealAndTurnDown();
    struct Case {
        bool match;
        double lock;
    } cases[] = {{false, Desk::kMissLock}, {true, Desk::kMatchLock}};
    for (const Case& c : cases) {
        auto [a, b] = Pair(c.match);
        Click(a);
        StepFor(0.6);
        Click(b);
        std::vector<Card*> others;
        // Collected after both clicks, so the pair in play is left out, as its cards are no longer
        // in the Close state.
        for (const auto& card : desk_->cards())
            if (card->State == CardState::Close) others.push_back(card.get());
        ASSERT_GE(others.size(), 2u);
        StepFor(c.lock - 0.05);
        Click(others[0]);
        EXPECT_EQ(others[0]->State, CardState::Close) << "lost, lock " << c.lock;
        // Steps over the end of the lock without a new click. A click that had been stored would
        // open the card now.
        StepFor(0.1);
        EXPECT_EQ(others[0]->State, CardState::Close) << "not queued either";
        // Past the lock, while the pair still shows: a new pair starts.
        Click(others[0]);
        EXPECT_EQ(others[0]->State, CardState::Opening);
        EXPECT_EQ(desk_->FirstCard.get(), others[0]);
        // Long enough for the old pair to finish. Its cards must end as their own verdict says,
        // while the new first card stays Open and is not drawn into it.
        StepFor(1.5);
        EXPECT_EQ(a->State, c.match ? CardState::Drop : CardState::Close);
        EXPECT_EQ(b->State, a->State);
        EXPECT_EQ(others[0]->State, CardState::Open);
        // Close the new pair's first card again with a wrong partner, for the next case.
        Card* partner = nullptr;
        // A card with another picture makes a miss, which turns both cards down again. The next
        // case then starts with no card open and none waiting as FirstCard.
        for (const auto& card : desk_->cards())
            if (card->State == CardState::Close && !card->Equals(*others[0])) partner = card.get();
        ASSERT_TRUE(partner);
        Click(partner);
        StepFor(1.5);
    }
}

// What a given time left must lead to. The fill has four entries from 0 to 1, while stored holds
// the first three as percentages: a fill of 0.5 is stored as 50. Only full stars count in
// starCount, so 350 s with fills of 1 and 0.5 gives one star.
struct StarCase {
    float timeLeft;
    std::array<float, 4> fill;
    std::array<int, 3> stored;
    int starCount, score, gold;
};

TEST_F(CardGameTest, TheTimeLeftDecidesTheStars) {
    const StarCase cases[] = {
        {950, {1, 1, 1, 0.25f}, {100, 100, 100}, 3, 950, 3}, {350, {1, 0.5f, 0, 0}, {100, 50, 0}, 1, 350, 1},
        {800, {1, 1, 0.5f, 0}, {100, 100, 50}, 2, 800, 2},   {0, {0, 0, 0, 0}, {0, 0, 0}, 0, 0, 0},
        {-40.5f, {0, 0, 0, 0}, {0, 0, 0}, 0, 0, 0},  // a slow player scores 0, not below
    };
    // Each case gets a level number of its own, from 104 to 108. The profile keeps the better
    // stars of a level, so a shared number would carry the 950 s result over into the weaker
    // cases.
    int level = 103;
    for (const StarCase& c : cases) {
        game::GameController::CurrentLevelNumber = ++level;
        MakeTable(2, 1);
        StepFor(0.05);
        // The time is set by hand and the game is ended directly, so no case has to play through
        // hundreds of seconds.
        time_->TimeLeft = c.timeLeft;
        const auto fill = time_->GetStarsProgres();
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(fill[i], c.fill[i], 1e-5f) << c.timeLeft << " star " << i;
        desk_->FinishGame();
        EXPECT_FALSE(time_->enabled()) << "the clock stops";
        ASSERT_TRUE(game::LevelController::LastOutcome);
        const game::LevelOutcome& out = *game::LevelController::LastOutcome;
        EXPECT_EQ(out.level, level);
        EXPECT_EQ(out.starCount, c.starCount) << c.timeLeft;
        EXPECT_EQ(out.money, c.score) << "the score is the whole seconds left";
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(game::ProfileManager::GetStarValue(i, level), c.stored[i])
                << c.timeLeft << " star " << i;
            EXPECT_EQ(out.stored[i], c.stored[i]);
        }
        // At 950 s the fourth fill is already 0.25, yet nothing of it may reach the profile.
        EXPECT_EQ(game::ProfileManager::GetStarValue(3, level), 0) << "the card game sets no heart";
        EXPECT_TRUE(result_->gameObject()->activeSelf());
        EXPECT_EQ(result_->title->text, game::TextReplaceController::GetLevelName(level));
        // Gives the result panel time to finish filling its stars, since the checks below are on
        // their final look.
        StepFor(5);
        int gold = 0;
        for (int i = 0; i < 3; ++i) {
            gold += gold_[i]->activeSelf() ? 1 : 0;
            EXPECT_FLOAT_EQ(silver_[i]->fillAmount, std::clamp(c.fill[i], 0.f, 1.f));
        }
        // A golden star stands for a full one, so their number equals starCount.
        EXPECT_EQ(gold, c.gold) << c.timeLeft;
        desk_->gameObject()->root()->SetActive(false);
        pictures_.clear();
    }
}

// The first play stores 100, 100 and 50. The second would be worth 100, 50 and 0 and must leave
// the stored values alone, though its outcome reports its own single star.
TEST_F(CardGameTest, AWorseReplayNeverLowersTheStoredStars) {
    MakeTable(2, 1);
    StepFor(0.05);
    time_->TimeLeft = 800;
    desk_->FinishGame();
    // Emptied so that the outcome read at the end can only come from the second play.
    game::LevelController::LastOutcome.reset();
    desk_->gameObject()->root()->SetActive(false);
    MakeTable(2, 1);
    StepFor(0.05);
    time_->TimeLeft = 350;
    desk_->FinishGame();
    EXPECT_EQ(game::ProfileManager::GetStarValue(0, 103), 100);
    EXPECT_EQ(game::ProfileManager::GetStarValue(1, 103), 100);
    EXPECT_EQ(game::ProfileManager::GetStarValue(2, 103), 50);
    EXPECT_EQ(game::LevelController::LastOutcome->starCount, 1) << "the play's own stars are reported";
    EXPECT_EQ(game::LevelController::LastOutcome->stored[2], 50);
}

// The star times 0, 10, 20 and 30 s lie on a bar 600 wide, so one second is 20 units. The markers
// for 10 and 20 s therefore stand at 200 and 400.
TEST_F(CardGameTest, TheBarRunsDownAndLosesStarMarkersAsTheirTimesPass) {
    MakeTable(2, 1, {0, 10, 20, 30});
    StepFor(0.05);
    auto* bar = time_->Bar->rectTransform();
    EXPECT_FLOAT_EQ(time_->BarMaxSize, 600);
    EXPECT_FLOAT_EQ(time_->Stars[1]->rectTransform()->anchoredPosition().x, 200);
    EXPECT_FLOAT_EQ(time_->Stars[2]->rectTransform()->anchoredPosition().x, 400);
    // With the 0.05 s from before, 11 s have passed and the bar is 19 × 20 = 380 wide, give or
    // take a frame. That is below the 20 s marker, which shrinks to zero width, and above the 10 s
    // one, which stays.
    StepFor(10.95);  // 19 s left
    EXPECT_NEAR(bar->size().x, 600 * 19.f / 30, 2);
    EXPECT_EQ(time_->Stars[2]->rectTransform()->sizeDelta().x, 0) << "the third star is lost";
    EXPECT_NE(time_->Stars[1]->rectTransform()->sizeDelta().x, 0);
    // About 31 s have now passed, so TimeLeft is near -1. The bar's width and the score stop at 0
    // and do not follow it.
    StepFor(20);  // below zero: the bar stays empty and the clock goes on
    EXPECT_LT(time_->TimeLeft, 0);
    EXPECT_EQ(bar->size().x, 0);
    EXPECT_EQ(time_->Stars[0]->rectTransform()->sizeDelta().x, 0);
    EXPECT_EQ(time_->GetScore(), 0);
}

// Plays the game to its end by clicks and never calls FinishGame itself. After the first of the
// two pairs there must be no outcome yet.
TEST_F(CardGameTest, ClearingTheTableEndsTheGame) {
    MakeTable(4, 2);
    DealAndTurnDown();
    for (int n = 0; n < 2; ++n) {
        auto [a, b] = Pair(true);
        Click(a);
        StepFor(0.6);
        Click(b);
        if (n == 0) {
            EXPECT_FALSE(game::LevelController::LastOutcome);
            // Lets the first match finish its lock, or the next pair's first click would be lost.
            StepFor(0.6);
        }
    }
    // No time is stepped after the last click here: the match that brings CardLeft to 0 ends the
    // game at once, without waiting for the cards to fall. So quick a game earns all three stars.
    ASSERT_TRUE(game::LevelController::LastOutcome);
    EXPECT_EQ(desk_->CardLeft, 0);
    EXPECT_EQ(game::LevelController::LastOutcome->starCount, 3);
    EXPECT_EQ(game::ProfileManager::GetStarValue(2, 103), 100);
}

}  // namespace
