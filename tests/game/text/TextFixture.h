#pragma once
// A run with the profile store and the text dictionary set up, on the small
// test tables (tests/data/text/strings) or the shipped ones, with the
// system language under the test's control.
#include <cstdlib>
#include <map>

#include "engine/core/Assets.h"
#include "game/progress/ProfileFixture.h"
#include "game/text/TextReplaceController.h"

class TextFixture : public ProfileFixture {
  protected:
    void SetUp() override {
        for (const char* var : kLanguageVars) {
            const char* v = std::getenv(var);
            if (v) saved_[var] = v;
            unsetenv(var);
        }
        if (assets_.empty()) assets_ = std::filesystem::path(THC_TEST_DATA) / "text";
        ProfileFixture::SetUp();
    }
    void TearDown() override {
        ProfileFixture::TearDown();
        for (const char* var : kLanguageVars) {
            auto it = saved_.find(var);
            it == saved_.end() ? unsetenv(var) : setenv(var, it->second.c_str(), 1);
        }
    }
    void Start() override {
        ProfileFixture::Start();
        game::TextReplaceController::Instance();
    }
    void SetSystemLanguage(const char* lang) { setenv("LANG", lang, 1); }

    static constexpr const char* kLanguageVars[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::map<std::string, std::string> saved_;
};
