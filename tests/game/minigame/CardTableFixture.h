/*
 * Puts a playable card table together in one MakeTable call and keeps raw pointers to the parts a
 * test looks at. The tree is built under an inactive screen, its components get their references,
 * and activating the screen comes last, so they do not run half wired. StepFor then moves time on,
 * and CardAt, Pair and Click work on the cards the desk has dealt. MakeTable must therefore come
 * first, then enough steps for the deal.
 */
#pragma once
// A card table built in code, the way the card level's prefab builds it: a
// screen holding the table (the desk and its card template), the time bar and
// the result panel, in a fresh data folder with a profile, stepped at 60
// frames a second with the game's generator seeded.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "../progress/ProfileFixture.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/LevelController.h"
#include "game/minigame/Desk.h"
#include "game/minigame/MiniGameResult.h"
#include "game/minigame/TimeBar.h"
#include "game/shell/GameController.h"
#include "game/text/TextReplaceController.h"
#include "game/widgets/Panel.h"

class CardTableFixture : public ProfileFixture {
  protected:
    static constexpr double kStep = 1.0 / 60;

    // The seed is set last, so numbers drawn earlier in the setup cannot shift the deal. The last
    // outcome is static and would otherwise carry over from an earlier test.
    void Start() override {
        ProfileFixture::Start();
        game::TextReplaceController::Instance();
        game::GameController::CurrentLevelNumber = 103;
        game::LevelController::LastOutcome.reset();
        engine::Random::InitState(42);
    }
    void TearDown() override {
        game::LevelController::LastOutcome.reset();
        ProfileFixture::TearDown();
    }

    using GameObject = engine::GameObject;
    GameObject* Child(GameObject* parent, const std::string& name) {
        return GameObject::Create(name, parent, true);
    }
    engine::Image* ImageChild(GameObject* parent, const std::string& name) {
        return Child(parent, name)->AddComponent<engine::Image>();
    }

    // A table of `count` cards dealing `types` pictures (made on the spot).
    MiniGame::Desk* MakeTable(int count, int types, std::vector<float> starLevels = {0, 700, 900, 1100}) {
        // Pictures are appended, not replaced: calling MakeTable twice with two types would hand
        // the second desk four.
        for (int i = 0; i < types; ++i) pictures_.push_back(std::make_shared<engine::Sprite>());
        GameObject* screen = GameObject::Create("Screen", nullptr, true);
        screen->SetActive(false);
        GameObject* table = Child(screen, "Table");
        GameObject* cards = Child(table, "Cards");
        cards->AddComponent<engine::GridLayoutGroup>();

        // The template sits beside Cards, not inside it, so the grid does not count it among its
        // children.
        GameObject* card = Child(table, "CardTemplate");
        card->SetActive(false);
        card->transform().SetLocalRotation(MiniGame::Card::Open);
        card->AddComponent<MiniGame::Card>();
        GameObject* face = Child(card, "Face");
        ImageChild(face, "Awers");
        ImageChild(face, "Food");
        // With the back off and both face images on, the template starts in the state FaceShows
        // accepts.
        ImageChild(card, "Back")->SetEnabled(false);

        auto* desk = cards->AddComponent<MiniGame::Desk>();
        desk->CardTemplate = card;
        desk->CardCount = count;
        desk->CardTypes = pictures_;
        hint_ = Child(screen, "Hint");
        hint_->SetActive(false);
        desk->PreviewHint = hint_;

        GameObject* barObject = Child(screen, "TimeBar");
        GameObject* track = Child(barObject, "Track");
        GameObject* bar = Child(track, "Bar");
        bar->rectTransform()->SetSizeDelta({600, 30});
        time_ = barObject->AddComponent<MiniGame::TimeBar>();
        // The list is moved out, so starLevels must not be read after this line.
        time_->StarLevels = std::move(starLevels);
        time_->Bar = bar;
        for (int i = 0; i < 3; ++i) time_->Stars.emplace_back(Child(track, "Star" + std::to_string(i)));

        GameObject* panel = Child(screen, "ResultPanel");
        panel->AddComponent<game::Panel>();
        result_ = panel->AddComponent<game::MiniGameResult>();
        result_->title = Child(panel, "Title")->AddComponent<engine::Text>();
        GameObject* stars = Child(panel, "Stars");
        for (int i = 0; i < 3; ++i) {
            GameObject* star = Child(stars, "Star" + std::to_string(i));
            silver_[i] = ImageChild(star, "SilverStar");
            // Silver stars start unfilled and gold ones inactive, so a star seen later was put
            // there by the result.
            silver_[i]->fillAmount = 0;
            gold_[i] = Child(star, "GoldStar");
            gold_[i]->SetActive(false);
        }
        panel->SetActive(false);
        // This switches on the screen's own flag only. The template, hint, result panel and gold
        // stars keep their own inactive flags and stay hidden.
        screen->SetActive(true);
        desk_ = desk;
        return desk;
    }

    void StepFor(double seconds) {
        // Adding a half rounds to the nearest frame: 0.01 s gives 1.1 and so one step, 0.005 s
        // gives 0.8 and so none.
        for (int n = static_cast<int>(seconds * 60 + 0.5); n > 0; --n) engine_->Step(kStep);
    }
    // Deals and lets the look at the face-up table pass: every card lies face down.
    void DealAndTurnDown() { StepFor(MiniGame::Card::kPreviewTime + 0.6); }
    MiniGame::Card* CardAt(size_t i) const { return desk_->cards().at(i).get(); }
    // A click on the card as a player's pointer makes it.
    void Click(MiniGame::Card* card) const { card->OnPointerClick({}); }
    // Two face-down cards that match, or that do not.
    std::pair<MiniGame::Card*, MiniGame::Card*> Pair(bool matching) const {
        // Starting k after i tries each pair once and never a card with itself. The first hit in
        // desk order wins, and cards in a state other than Close are passed over.
        for (size_t i = 0; i < desk_->cards().size(); ++i)
            for (size_t k = i + 1; k < desk_->cards().size(); ++k) {
                MiniGame::Card *a = CardAt(i), *b = CardAt(k);
                if (a->State == MiniGame::CardState::Close && b->State == MiniGame::CardState::Close &&
                    a->Equals(*b) == matching)
                    return {a, b};
            }
        // This records a failure without ending the test, so the caller still receives two nulls.
        ADD_FAILURE() << "no such pair";
        return {nullptr, nullptr};
    }
    // Judges by which images are enabled, not by the card's rotation or State.
    bool FaceShows(const MiniGame::Card* card) const {
        return card->AwersImage->enabled() && card->FoodImage->enabled() && !card->ReversImage->enabled();
    }

    std::vector<std::shared_ptr<engine::Sprite>> pictures_;
    // These pointers stay null until MakeTable has run.
    MiniGame::Desk* desk_ = nullptr;
    MiniGame::TimeBar* time_ = nullptr;
    game::MiniGameResult* result_ = nullptr;
    GameObject* hint_ = nullptr;
    std::array<engine::Image*, 3> silver_{};
    std::array<GameObject*, 3> gold_{};
};
