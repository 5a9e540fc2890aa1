// The credits: headings by their key, lines in table order with a blank line
// before each heading, a scroll in real time that starts again from below,
// and credits in every shipped language.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/extras/CreditsPanel.h"
#include "game/text/TextReplaceController.h"

using namespace game;

namespace {

// What counts is an ASCII capital right after "authors_". A digit, a small letter, nothing at all,
// or the first byte of a multi-byte letter such as "Ä" gives false. The "xauthors_Art" case shows
// that the prefix may stand anywhere in the key.
TEST(CreditsPanelRules, IsHeadLooksAtTheLetterAfterThePrefix) {
    struct Case {
        const char* key;
        bool head;
    } cases[] = {
        {"authors_Music", true}, {"authors_music_1", false}, {"authors_", false}, {"authors_1st", false},
        {"xauthors_Art", true},  {"authors", false},         {"", false},         {"authors_Ärger", false}};
    for (auto c : cases) EXPECT_EQ(CreditsPanel::IsHead(c.key), c.head) << c.key;
}

class CreditsPanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The dictionary is static and outlives the fixture, so it is emptied before filling and
        // again in TearDown. The order of the Set calls matters, because the credits follow table
        // order. "Play" lacks the prefix and must not turn up among the lines.
        auto& d = TextReplaceController::TextDictionary;
        d.Clear();
        d.Set("Play", "Play");
        d.Set("authors_Code", "Programming");
        d.Set("authors_code_1", "The team");
        d.Set("authors_Fonts", "Fonts");
        d.Set("authors_fonts_1", "DejaVu Sans");
        d.Set("authors_fonts_2", "Nanum Gothic");
    }
    void TearDown() override { TextReplaceController::TextDictionary.Clear(); }
    CreditsPanel* MakePanel() {
        auto* panel = engine::GameObject::Create("CreditsPanel", nullptr, true);
        auto* content = engine::GameObject::Create("Content", panel, true);
        // Header and body get different heights, 60 and 40, so the height sums in the test show
        // which template each line was made from.
        auto line = [&](const char* name, float height) {
            auto* t = engine::GameObject::Create(name, content, true)->AddComponent<engine::Text>();
            t->gameObject()->rectTransform()->SetSizeDelta({0, height});
            return t;
        };
        // The templates are assigned after AddComponent but before the first Step, which is when
        // the panel builds its lines from them.
        auto* c = panel->AddComponent<CreditsPanel>();
        c->HeaderText = line("Header", 60);
        c->BodyText = line("Body", 40);
        return c;
    }
    std::vector<std::string> Lines(const CreditsPanel& c) {
        std::vector<std::string> lines;
        // Inactive children are left out, so the result holds just the lines on show, in child
        // order.
        for (auto* child : c.textParent->children())
            if (child->activeSelf()) lines.push_back(child->GetComponent<engine::Text>()->text);
        return lines;
    }
    engine::Engine engine;
};

TEST_F(CreditsPanelTest, BuildsTheLinesAndScrollsInRealTime) {
    auto* c = MakePanel();
    engine.Step(1.0 / 60);
    ASSERT_TRUE(c->textParent);
    // Two headings, three body lines and a blank before each heading, the first included, make
    // seven lines.
    EXPECT_EQ(Lines(*c), (std::vector<std::string>{"", "Programming", "The team", "", "Fonts", "DejaVu Sans",
                                                   "Nanum Gothic"}));
    auto* rect = c->textParent->rectTransform();
    // Blank lines take the body height of 40, which brings the sum to 320. The last line is 40
    // high, so its top lies at -(320 - 40) = -280.
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 40 + 60 + 40 + 40 + 60 + 40 + 40);
    // Lines sit one under another from the content's top.
    EXPECT_FLOAT_EQ(c->textParent->children().back()->rectTransform()->anchoredPosition().y, -280);

    engine.Step(1.0 / 60);  // the routine's frame passes, the content is put far up
    // 6000 is far past the upper limit of 460 worked out below, so the next step has to wrap the
    // content to the bottom.
    ASSERT_FLOAT_EQ(rect->anchoredPosition().y, 6000);
    engine::Time::SetTimeScale(0);  // the game is paused: the credits still move
    // Half of content plus window is (320 + 600) / 2 = 460, and 150 units a second is 2.5 per
    // frame. Wrapping and moving happen in the same step, hence -460 + 2.5 = -457.5.
    const float limit = (320.f + 600.f) / 2, perFrame = 150.f / 60;
    engine.Step(1.0 / 60);
    EXPECT_NEAR(rect->anchoredPosition().y, -limit + perFrame, 0.01) << "the first frame starts from below";
    int frames = 0;
    // The cap of 1000 frames ends the loop if the content stands still. A full pass from -460 to
    // 460 takes about 920 / 2.5 = 368.
    while (rect->anchoredPosition().y <= limit && frames < 1000) {
        engine.Step(1.0 / 60);
        ++frames;
    }
    EXPECT_NEAR(frames, 2 * limit / perFrame, 1.5) << "150 units a second";
    engine.Step(1.0 / 60);
    EXPECT_NEAR(rect->anchoredPosition().y, -limit + perFrame, 0.01)
        << "past the top it starts again from below";
    // Only the lines inside the window are drawn: one 200 high round the middle.
    c->VisibleHeight = 200;
    // With the content centred, the window reaches from 100 to -100 and the lines start at about
    // 160. The first blank ends near 120 and the last line begins near -120, so both are off.
    // "Programming" and "DejaVu Sans" overlap the edges and stay on.
    rect->SetAnchoredPosition({rect->anchoredPosition().x, 0});
    engine.Step(1.0 / 60);
    auto shown = [&] {
        std::vector<bool> on;
        for (auto* child : c->textParent->children())
            if (child->activeSelf()) on.push_back(child->GetComponent<engine::Text>()->enabled());
        return on;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, true, true, true, false}));
    // The time scale is static, so a paused clock would carry over into later tests.
    engine::Time::SetTimeScale(1);
}

TEST(CreditsInEveryLanguage, EachTableHasHeadingsAndTheirLines) {
    engine::EngineOptions o;
    o.assetsDir = THC_ASSETS_DIR;
    engine::Engine engine{o};
    for (const char* lang : {"en", "ru", "de", "fr", "es"}) {
        // FillDictionary returns the language it filled the table with, so falling back to another
        // one fails here.
        ASSERT_EQ(TextReplaceController::FillDictionary(lang), lang);
        auto pairs = TextReplaceController::GetPairsContains(CreditsPanel::KeyStart);
        int heads = 0;
        for (auto& [key, text] : pairs) {
            heads += CreditsPanel::IsHead(key);
            EXPECT_FALSE(text.empty()) << lang << " " << key;
        }
        EXPECT_GE(heads, 5) << lang;
        // More than twice as many pairs as headings means that headings have, on average, more
        // than one line under them.
        EXPECT_GT(pairs.size(), static_cast<size_t>(2 * heads)) << lang;
        ASSERT_FALSE(pairs.empty());
        EXPECT_TRUE(CreditsPanel::IsHead(pairs.front().first)) << lang << ": the credits open with a heading";
    }
    TextReplaceController::TextDictionary.Clear();
}

}  // namespace
