// Save files: a player's profile and the common settings, read by the
// profile store. Each input is read twice: as the file's bytes as they lie
// in the save folder (block encoding and digest first), and as the document
// inside a file whose digest is right, so the fuzzer reaches the XML reader.
// A profile that loads becomes the current player and is printed the way
// `--print-profile` prints it (names and keys of any bytes as JSON).
#include <cstdlib>
#include <sstream>

#include "FuzzSupport.h"
#include "game/progress/CryptoModules.h"
#include "game/progress/ProfileCommandLine.h"
#include "game/progress/ProfileManager.h"
#include "game/progress/XmlConfigHandler.h"

namespace {
// Lives until the process ends and is never destroyed: the engine's
// teardown would run after the statics it uses are gone.
engine::Engine* engineRun = nullptr;

engine::CommandLine Options(std::vector<std::string> words) {
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    return engine::CommandLine(static_cast<int>(argv.size()), argv.data(),
                               game::ProfileCommandLine::ValueOptions(),
                               game::ProfileCommandLine::Switches());
}

void ReadBoth(const std::string& image) {
    using game::XmlConfigHandler;
    game::READ_PROFILE_RESULT result{};
    thc_fuzz::WriteBytes(XmlConfigHandler::GetPathToFile("fuzzplayer"), image);
    XmlConfigHandler::LoadProfileFromFile("fuzzplayer", result);
    if (game::ProfileManager::loadProfile("fuzzplayer") == game::READ_PROFILE_RESULT::READ_SUCCESS) {
        static const engine::CommandLine print = Options({"fuzz_profile", "--print-profile"});
        std::ostringstream out, err;
        game::ProfileCommandLine::Run(print, out, err);
    }
    thc_fuzz::WriteBytes(XmlConfigHandler::GetPathToFile("common_settings"), image);
    XmlConfigHandler::LoadSettingsFromFile("common_settings", result);
}

// With THC_FUZZ_SAVES=FOLDER and THC_FUZZ_SEEDS=CORPUS, the documents of the
// save files in FOLDER (the players and settings a run of the game wrote)
// join the corpus, so the fuzzer starts from real saves.
void AddSeeds() {
    const char* saves = std::getenv("THC_FUZZ_SAVES");
    const char* corpus = std::getenv("THC_FUZZ_SEEDS");
    if (!saves || !corpus) return;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(saves, ec)) {
        if (!entry.is_regular_file()) continue;
        auto document = game::CryptoModules::GetContent(game::CryptoModules::BlockDecodeFile(entry.path()));
        if (document)
            thc_fuzz::WriteBytes(std::filesystem::path(corpus) / ("save_" + entry.path().filename().string()),
                                 *document);
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    thc_fuzz::Quiet();
    engineRun = new engine::Engine(thc_fuzz::Options());
    // Starts the profile store and the texts, as the simulator does.
    std::ostringstream out, err;
    game::ProfileCommandLine::Run(Options({"fuzz_profile"}), out, err);
    std::filesystem::create_directories(game::XmlConfigHandler::GetPathToFile("fuzzplayer").parent_path());
    AddSeeds();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(thc_fuzz::Bytes(data, size));
    ReadBoth(bytes);
    ReadBoth(game::CryptoModules::MakeFileImage(bytes));
    return 0;
}
