// Where copies for the player go: the desktop's documents folder, never the
// real home while a run has a data folder of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/App.h"
#include "support/ScratchDir.h"

namespace {

// Sets environment variables for one test and puts the old values back.
class EnvGuard {
  public:
    // Records the variable's state before each change, so a name may be set more than once. The
    // old value is copied into a string before setenv or unsetenv runs, as the pointer from getenv
    // may not survive them. A null value removes the variable. Only the name's pointer is kept, so
    // it must outlive the guard, as literals do.
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? old : "", old != nullptr});
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvGuard() {
        // Undone backwards: the first test saves XDG_DOCUMENTS_DIR twice, and the value from
        // before the test must be the last one written.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            if (it->had)
                ::setenv(it->name, it->value.c_str(), 1);
            else
                ::unsetenv(it->name);
    }

  private:
    struct Saved {
        const char* name;
        std::string value;
        // Tells a variable that was unset from one that was set but empty.
        bool had;
    };
    std::vector<Saved> saved_;
};

TEST(DocumentsFolder, DataFolderThenEnvironmentThenUserDirsThenHome) {
    thc_test::ScratchDir home{"documents_home"};
    EnvGuard env;
    env.Set("HOME", home.path().c_str());
    env.Set("XDG_CONFIG_HOME", nullptr);
    env.Set("XDG_DOCUMENTS_DIR", nullptr);
    engine::App::SetDataRootOverride({});
    EXPECT_EQ(engine::App::documentsPath(), home.path() / "Documents");

    // With XDG_CONFIG_HOME unset, the file is looked for in .config under HOME.
    std::filesystem::create_directories(home.path() / ".config");
    std::ofstream(home.path() / ".config" / "user-dirs.dirs")
        << "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
        << "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
    EXPECT_EQ(engine::App::documentsPath(), home.path() / "Dokumente");

    env.Set("XDG_DOCUMENTS_DIR", "/srv/docs");
    EXPECT_EQ(engine::App::documentsPath(), std::filesystem::path("/srv/docs"));

    // XDG_DOCUMENTS_DIR still says /srv/docs here, so this shows that the data folder goes first.
    engine::App::SetDataRootOverride(home.path() / "data");
    EXPECT_EQ(engine::App::documentsPath(), home.path() / "data" / "Documents");
    // The override is static state that EnvGuard does not restore; left in place, it would reach
    // later tests in the same process.
    engine::App::SetDataRootOverride({});
}

TEST(DocumentsFolder, ARelativeUserDirsEntryIsIgnored) {
    thc_test::ScratchDir home{"documents_relative"};
    EnvGuard env;
    env.Set("HOME", home.path().c_str());
    env.Set("XDG_CONFIG_HOME", (home.path() / "cfg").c_str());
    env.Set("XDG_DOCUMENTS_DIR", nullptr);
    engine::App::SetDataRootOverride({});
    std::filesystem::create_directories(home.path() / "cfg");
    // The value starts with neither a slash nor $HOME, so the fallback under HOME is expected.
    std::ofstream(home.path() / "cfg" / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"docs\"\n";
    EXPECT_EQ(engine::App::documentsPath(), home.path() / "Documents");
}

}  // namespace
