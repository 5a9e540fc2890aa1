/*
 * Builds a dialog and its two side panels by hand, steps it frame by frame and reads back what it
 * shows. A test calls MakeDialog first, moves on with Frame or Tap, then checks Shown,
 * InterfaceOpen and the collected reports. The event handler and the time scale are global, so
 * they are set for each test and put back after it.
 */
#pragma once
// A dialog over a level's interface panel, on a small assets folder of the
// test's own: an English table with the lines of a few levels, two portrait
// pictures (Hero_Smile and Bob_Grin) and the levels' dialog assets. The
// publisher layer's story reports are kept.
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/dialog/Dialog.h"
#include "game/hooks/VoidHandlers.h"
#include "game/publisher/MvController.h"
#include "game/shell/GameController.h"
#include "game/text/TextFixture.h"
#include "support/ScratchDir.h"

// Keeps each report in call order as a level and its skipped flag, so a test can check how many
// came as well as what they said.
class StoryReports : public mvsdkInterface::VoidEventHandler {
  public:
    void OnLevelStoryFinished(int level, bool isSkipped) override { reports.emplace_back(level, isSkipped); }
    std::vector<std::pair<int, bool>> reports;
};

class DialogFixture : public TextFixture {
  protected:
    void SetUp() override {
        const auto& root = scratch_.path();
        Write(root / "strings/strings_en.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<strings>
  <group name="Story">
    <phrase key="Dialog_Start_3_1" text="one"/>
    <phrase key="Dialog_Start_3_2" text="two"/>
    <phrase key="Dialog_Start_3_3" text="three"/>
    <phrase key="Dialog_Start_4_1" text="first"/>
    <phrase key="Dialog_Start_4_2" text="-"/>
    <phrase key="Dialog_Start_4_3" text="same side"/>
    <phrase key="Dialog_Start_6_1" text="never shown"/>
    <phrase key="Dialog_Start_7_1" text="never shown"/>
    <phrase key="hero_name" text="Rosie"/>
    <phrase key="bob_name" text="Bob"/>
  </group>
</strings>
)");
        const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)";
        Write(root / "sprites/Hero_Smile.svg", svg);
        Write(root / "sprites/Bob_Grin.svg", svg);
        const char* two =
            R"({"type": "LevelDialog", "DialogSprites": ["sprites/Hero_Smile", "sprites/Bob_Grin"]})";
        Write(root / "LevelDialogs/LevelStartDialog_3.json", two);
        Write(root / "LevelDialogs/LevelStartDialog_4.json", two);
        // Levels 6 and 7 have a phrase but no portraits: here the DialogSprites list is empty,
        // while level 7's asset has no entry of that name at all.
        Write(root / "LevelDialogs/LevelStartDialog_6.json",
              R"({"type": "LevelDialog", "DialogSprites": []})");
        Write(root / "LevelDialogs/LevelStartDialog_7.json",
              R"({"type": "LevelDialog", "DialogSprite": []})");
        // The files are written and the folder is set before the base set-up runs, so both are in
        // place for whatever it loads.
        assets_ = root;
        TextFixture::SetUp();
        reports_ = std::make_shared<StoryReports>();
        // Holding the old handler in a shared pointer keeps it alive while the recorder stands in
        // for it.
        savedHandler_ = mvsdkInterface::MvController::EventHandler;
        mvsdkInterface::MvController::EventHandler = reports_;
        engine::Time::SetTimeScale(1);
    }
    void TearDown() override {
        mvsdkInterface::MvController::EventHandler = savedHandler_;
        engine::Time::SetTimeScale(1);
        TextFixture::TearDown();
    }

    // The level's interface panel (hidden, as before a level starts) and the
    // dialog over it, started for the level on the next frame.
    game::Dialog* MakeDialog(int level) {
        // The level reaches the dialog only through this global; nothing below passes it on.
        game::GameController::CurrentLevelNumber = level;
        engine::GameObject* canvas = engine::GameObject::Create("Canvas", nullptr, true);
        interface_ = engine::GameObject::Create("InterfacePanel", canvas, true);
        auto* interfacePanel = interface_->AddComponent<game::Panel>();
        interface_->SetActive(false);
        // The tree is put together detached, so the side panels and Parent are in place before the
        // dialog joins the canvas. Parent is the only dialog field set here; the panels, texts and
        // portraits that Shown reads are filled in by the dialog itself.
        auto owned = std::make_unique<engine::GameObject>("Dialog", true);
        for (const char* side : {"left_panel", "right_panel"}) {
            engine::GameObject* panel = engine::GameObject::Create(side, owned.get(), true);
            engine::GameObject::Create("pers", panel, true)->AddComponent<engine::Image>();
            engine::GameObject::Create("Line", panel, true)->AddComponent<engine::Text>();
            engine::GameObject::Create("Name", panel, true)->AddComponent<engine::Text>();
        }
        auto* dialog = owned->AddComponent<game::Dialog>();
        dialog->Parent = interfacePanel;
        // The canvas takes ownership here; the returned pointer is only borrowed, so a test must
        // not delete it.
        canvas->AttachChild(std::move(owned));
        return dialog;
    }
    void Frame() { engine_->Step(1.0 / 60); }
    // A tap in a frame of its own.
    void Tap(game::Dialog& d) {
        // Stepping first means that a tap straight after MakeDialog meets a dialog that has
        // already had its first frame.
        Frame();
        d.Next();
    }
    // The side that shows, with its line, portrait and speaker.
    std::string Shown(const game::Dialog& d) const {
        const bool right = d.RightPanel->activeSelf();
        // Exactly one side should be active. Equal flags give a text that matches no expected
        // line, so the comparison fails with a readable message.
        if (right == d.LeftPanel->activeSelf()) return "both or neither";
        const auto& text = right ? d.TextRight : d.TextLeft;
        const auto& name = right ? d.NameRight : d.NameLeft;
        const auto& pers = right ? d.PersRight : d.PersLeft;
        return std::string(right ? "right " : "left ") + text->text + " " + pers->sprite->name() + " " +
               name->text;
    }
    // Needs MakeDialog first, as the panel pointer is null until then.
    bool InterfaceOpen() const { return interface_->activeSelf(); }

    std::shared_ptr<StoryReports> reports_;

  private:
    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything reads it.
        std::ofstream(file) << text;
    }
    thc_test::ScratchDir scratch_{"dialog_assets"};
    std::shared_ptr<mvsdkInterface::IEventHandler> savedHandler_;
    engine::GameObject* interface_ = nullptr;
};
