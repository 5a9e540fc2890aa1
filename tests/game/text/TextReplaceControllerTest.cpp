// Text lookups, string tables, the language chosen and the translation of a
// scene's texts from their keys.
#include <gtest/gtest.h>

#include <algorithm>

#include "TextFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/publisher/MvController.h"
#include "game/text/StringTableAsset.h"

using game::ProfileManager;
using game::TextReplaceController;

namespace {

// Checks text lookups on small string tables whose English and German texts are known. The static
// calls of TextReplaceController work on one shared dictionary, so SetLanguage changes what the
// lookups after it return. Start() plays the part of a new run of the game, in which the stored
// language and the system language are weighed again. Warnings are checked through the captured
// log, with LoggedLike for lines that carry a parser's reason or a byte position.
class TextReplaceControllerTest : public TextFixture {
  protected:
    // Whether a logged line starts with `start` and holds `part`.
    bool LoggedLike(const std::string& start, const std::string& part) const {
        return std::ranges::any_of(log_, [&](const std::string& line) {
            return line.starts_with(start) && line.find(part) != std::string::npos;
        });
    }
};

// A key without an entry comes back unchanged. The parameter takes the place of #p wherever it
// stands, so Twice gives "12 and 12 again". "Gone #p" has no entry, so the key itself is filled in
// and becomes "Gone -3"; Play has no mark and ignores its parameter.
TEST_F(TextReplaceControllerTest, LooksUpKeysAndFillsInTheParameter) {
    struct Case {
        std::string got, want;
    } cases[] = {
        {TextReplaceController::GetTextByKey("Play"), "Play"},
        {TextReplaceController::GetTextByKey("Missing"), "Missing"},
        {TextReplaceController::GetTextByKey(""), ""},
        {TextReplaceController::GetText("%Play%"), "Play"},
        {TextReplaceController::GetText("%Menu_title"), "Menu"},  // first attribute key, last the text
        {TextReplaceController::GetTextByKey("TwoLines"), "first\nsecond"},
        {TextReplaceController::GetTextWithParameter("Twice", "x"), "x and x again"},
        {TextReplaceController::GetTextWithParameter("Twice", 12), "12 and 12 again"},
        {TextReplaceController::GetTextWithParameter("Gone #p", -3), "Gone -3"},
        {TextReplaceController::GetTextWithParameter("Play", 1), "Play"},
        {TextReplaceController::GetLevelName(61), "Level 1B"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

// The cases sit on the borders of the three number ranges. Up to 60 the number stands alone, from
// 61 to 100 it is the level less 60 with a B (100 gives 40B), and from 101 on the level less 100
// with an A (105 gives 5A).
TEST_F(TextReplaceControllerTest, ShortLevelNamesMarkChallengeAndExtraLevels) {
    std::pair<int, const char*> cases[] = {{1, "1"},     {7, "7"},    {60, "60"}, {61, "1B"},
                                           {100, "40B"}, {101, "1A"}, {105, "5A"}};
    for (auto [level, name] : cases)
        EXPECT_EQ(TextReplaceController::GetShortLevelName(level), name) << level;
}

TEST_F(TextReplaceControllerTest, TableKeepsTheFirstOfDoubleKeysAndSkipsOddPhrases) {
    EXPECT_TRUE(Logged("Double Key:Play"));
    EXPECT_EQ(TextReplaceController::GetTextByKey("Play"), "Play");
    EXPECT_EQ(TextReplaceController::GetTextByKey("Alone"), "Alone");  // one attribute: skipped
    // Only the two ends of the message are compared, so the byte position may move when the test
    // table is edited.
    EXPECT_TRUE(
        LoggedLike("strings/strings_en.xml: the phrase at byte ", "(\"Alone\") has no text; skipped"));
    EXPECT_EQ(TextReplaceController::GetTextByKey("NotAPhrase"), "NotAPhrase");
    EXPECT_EQ(TextReplaceController::GetTextByKey("Hidden"), "Hidden");  // outside any group
    auto pairs = TextReplaceController::GetPairsContains("Menu_");
    // The pairs are compared in order, title before header, so a dictionary that reorders its
    // entries fails here. The lookup with a small m below shows that case counts.
    EXPECT_EQ(pairs, (std::vector<std::pair<std::string, std::string>>{{"Menu_title", "Menu"},
                                                                       {"Menu_header", "Pick a level"}}));
    EXPECT_TRUE(TextReplaceController::GetPairsContains("menu_").empty());
}

TEST_F(TextReplaceControllerTest, MissingEmptyOrUnreadableTablesFallBackToEnglish) {
    // FillDictionary returns the code of the table it ended up with, not the one asked for. The
    // list covers a code without a file, an empty table, a broken one, a name with path parts and
    // no name.
    for (const char* language : {"xx", "fr", "es", "../strings/strings_de", ""})
        EXPECT_EQ(TextReplaceController::FillDictionary(language), "en") << language;
    // The empty and the broken table are named with what is wrong with them.
    EXPECT_TRUE(Logged("strings/strings_fr.xml: the string table is empty; using English"));
    EXPECT_TRUE(LoggedLike("strings/strings_es.xml: not readable XML (", " at byte "));
    EXPECT_TRUE(Logged("Using English in place of the string table strings/strings_es.xml"));
    std::string error;
    // A failed load gives a null table and puts the reason, with the file's name, into the error
    // string.
    EXPECT_EQ(game::StringTableAsset::LoadAsset(
                  std::filesystem::path(THC_TEST_DATA) / "text/strings/strings_xx.xml", error),
              nullptr);
    EXPECT_NE(error.find("strings_xx.xml: the string table cannot be read (No such file or directory)"),
              std::string::npos)
        << error;
    EXPECT_FALSE(TextReplaceController::IsDictionaryExist("../strings/strings_de"));
    EXPECT_TRUE(TextReplaceController::IsDictionaryExist("de"));

    // The code stored is that of the language really in use, so the next run does not ask for the
    // missing table again.
    TextReplaceController::SetLanguage("xx");
    EXPECT_EQ(ProfileManager::GetString("LastLanguage", ""), "en");
    EXPECT_EQ(TextReplaceController::GetTextByKey("Play"), "Play");
}

TEST_F(TextReplaceControllerTest, SystemLanguageMapsToTheGamesCodes) {
    std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de"}, {"fr_CA.UTF-8", "fr"}, {"es_ES", "es"},       {"ru_RU.UTF-8", "ru"},
        {"nl_NL", "nl"},       {"it_IT", "it"},       {"pt_BR.UTF-8", "pt"}, {"ja_JP.UTF-8", "en"},
        {"ko_KR", "en"},       {"C", "en"},
    };
    for (auto [lang, code] : cases) {
        SetSystemLanguage(lang);
        EXPECT_EQ(TextReplaceController::GetSystemLanguageName(), code) << lang;
    }
    // LANG still holds "C" from the last case, yet LANGUAGE wins. It may list several languages,
    // and the first one, ru, is taken.
    setenv("LANGUAGE", "ru:en", 1);  // LANGUAGE comes before LANG
    EXPECT_EQ(TextReplaceController::GetSystemLanguageName(), "ru");
}

class LanguageRecorder : public mvsdkInterface::VoidEventHandler {
  public:
    void OnChangeLanguage(const std::string& from, const std::string& to) override {
        changes.emplace_back(from, to);
    }
    std::vector<std::pair<std::string, std::string>> changes;
};

// Three starts in one test: the first with nothing stored, the second with a stored choice against
// another system language, the third with a stored language that has no table.
TEST_F(TextReplaceControllerTest, ChosenLanguageOutlastsTheSystemLanguage) {
    auto recorder = std::make_shared<LanguageRecorder>();
    // The handler is a static shared by the whole program, so the old one is kept here and put
    // back at the end.
    auto saved = mvsdkInterface::MvController::EventHandler;
    mvsdkInterface::MvController::EventHandler = recorder;

    SetSystemLanguage("ja_JP.UTF-8");
    // Japanese has no table and gives English. This fallback is not written to the profile, so the
    // system language can still decide on a later run.
    Start();
    EXPECT_EQ(TextReplaceController::GetTextByKey("Play"), "Play");
    EXPECT_FALSE(ProfileManager::HasKey("LastLanguage"));
    TextReplaceController::SetLanguage("de");
    EXPECT_EQ(ProfileManager::GetString("LastLanguage", ""), "de");
    EXPECT_EQ(TextReplaceController::GetTextByKey("Play"), "Spielen");
    TextReplaceController::CheckLanguage();
    // By now the handler has heard two changes, both from en to de; the start in English added
    // none.
    EXPECT_EQ(recorder->changes,
              (std::vector<std::pair<std::string, std::string>>{{"en", "de"}, {"en", "de"}}));

    SetSystemLanguage("fr_FR.UTF-8");
    // The system now says French, but the stored de is asked first and the German text stays.
    Start();
    EXPECT_EQ(TextReplaceController::GetTextByKey("Play"), "Spielen");

    // A stored language whose table is gone starts in English.
    ProfileManager::SetString("LastLanguage", "it");
    Start();
    EXPECT_EQ(TextReplaceController::GetTextByKey("Play"), "Play");
    mvsdkInterface::MvController::EventHandler = saved;
}

TEST_F(TextReplaceControllerTest, SceneTextsAreTranslatedFromTheirKeysAsTheSceneLoads) {
    TextReplaceController::SetLanguage("de");
    engine::SceneManager::RegisterBuilder("text_menu", [](engine::Scene& scene) {
        auto canvas = std::make_unique<engine::GameObject>("Canvas", true);
        canvas->AddComponent<engine::Canvas>();
        auto title = std::make_unique<engine::GameObject>("Title", true);
        title->AddComponent<engine::Text>()->text = "%Play%";
        auto hidden = std::make_unique<engine::GameObject>("Hidden", true);
        hidden->AddComponent<engine::Text>()->text = "Level";
        // The object is switched off before the scene loads, to show that texts on inactive
        // objects are translated too. Its #p stays in place for whoever fills in the number later.
        hidden->SetActive(false);
        auto unknown = std::make_unique<engine::GameObject>("Unknown", true);
        unknown->AddComponent<engine::Text>()->text = "NoSuchKey";
        canvas->AttachChild(std::move(title));
        canvas->AttachChild(std::move(hidden));
        canvas->AttachChild(std::move(unknown));
        scene.AddRoot(std::move(canvas));
    });
    // An assertion, because the lookups below need the canvas that the builder makes during this
    // load.
    ASSERT_TRUE(engine_->LoadSceneNow("text_menu"));
    auto* canvas = engine::GameObject::FindActive("Canvas");
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->Find("Title")->GetComponent<engine::Text>()->text, "Spielen");
    EXPECT_EQ(canvas->Find("Hidden")->GetComponent<engine::Text>()->text, "Level #p");
    EXPECT_EQ(canvas->Find("Unknown")->GetComponent<engine::Text>()->text, "NoSuchKey");
}

}  // namespace
