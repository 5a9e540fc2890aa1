#pragma once
// A fresh run in a temporary data folder: an engine, the common settings
// loaded and the profile manager started, with the log lines kept.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/progress/CryptoModules.h"
#include "game/progress/ProfileManager.h"
#include "game/progress/XmlConfigHandler.h"

class ProfileFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("thc_profiles_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        logId_ = engine::Log::AddListener(
            [this](engine::LogLevel, const std::string& m, const std::string&) { log_.push_back(m); });
        Start();
    }
    void TearDown() override {
        engine_.reset();
        engine::App::SetAssetsPath(THC_ASSETS_DIR);
        engine::Log::RemoveListener(logId_);
        std::filesystem::remove_all(dir_);
    }

    // A new run of the game on the same data folder, as far as the profile
    // store is concerned.
    virtual void Start() {
        engine_.reset();
        engine::EngineOptions o;
        o.dataDir = dir_;
        o.assetsDir = assets_;
        engine_ = std::make_unique<engine::Engine>(o);
        game::ProfileManager::InstansePlayerPrefs();
        game::ProfileManager::CreateInstance();
        engine_->Step(1.0 / 60);
    }
    // Ends the run the way quitting does.
    void Quit() { engine_.reset(); }

    std::filesystem::path SaveFile(const std::string& name) const {
        return game::XmlConfigHandler::GetPathToFile(name);
    }
    // The decoded document of a save file (digest checked).
    std::string Document(const std::string& name) const {
        auto image = game::CryptoModules::BlockDecodeFile(SaveFile(name));
        EXPECT_TRUE(image.has_value()) << name;
        auto doc = game::CryptoModules::GetContent(image);
        EXPECT_TRUE(doc.has_value()) << name;
        return doc.value_or("");
    }
    // Writes a document as any writer of the save format would.
    void WriteDocument(const std::string& name, const std::string& document) const {
        ASSERT_TRUE(engine::WriteFileAtomic(SaveFile(name), game::CryptoModules::MakeFileImage(document)));
    }
    bool Logged(const std::string& line) const { return std::count(log_.begin(), log_.end(), line) > 0; }

    std::filesystem::path dir_;
    std::filesystem::path assets_;  // empty: the shipped assets
    std::unique_ptr<engine::Engine> engine_;
    std::vector<std::string> log_;
    int logId_ = 0;
};
