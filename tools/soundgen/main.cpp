// thc-soundgen: writes the game's sounds and music into assets/audio as WAV.
// tools/soundgen/generate.sh runs it and turns the music into OGG.
#include <cstdio>
#include <filesystem>

#include "Bazaar.h"
#include "Beach.h"
#include "Effects.h"
#include "Glasshouse.h"
#include "Lodge.h"
#include "Music.h"
#include "Saloon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: thc-soundgen OUTPUT_FOLDER\n");
        return 2;
    }
    std::filesystem::path root = argv[1];
    int failures = 0;
    // A failed write is counted and the run goes on, so one bad file doesn't stop the rest. The
    // folder is created first because WriteWav only opens the file and a name may contain
    // subfolders.
    auto write = [&](const std::string& name, const soundgen::Buffer& b, bool stereo) {
        auto path = root / (name + ".wav");
        std::filesystem::create_directories(path.parent_path());
        if (!soundgen::WriteWav(path.string(), b, stereo)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ++failures;
        } else {
            std::printf("%s (%.2f s)\n", path.c_str(), b.seconds());
        }
    };
    for (auto& e : soundgen::GameEffects()) write(e.file, e.sound, false);
    for (auto& e : soundgen::SaloonEffects()) write(e.file, e.sound, false);
    for (auto& e : soundgen::BeachEffects()) write(e.file, e.sound, false);
    for (auto& e : soundgen::LodgeEffects()) write(e.file, e.sound, false);
    for (auto& e : soundgen::BazaarEffects()) write(e.file, e.sound, false);
    for (auto& e : soundgen::GlasshouseEffects()) write(e.file, e.sound, false);
    // Taken by value, since the loop lengthens the piece's bars before rendering it.
    for (auto p : soundgen::GamePieces()) {
        // The separate copy is needed because insert must not be given a range from the container
        // it is growing. A piece of 16 bars is rendered as 32.
        auto bars = p.bars;  // twice through, the melody varies the second time
        p.bars.insert(p.bars.end(), bars.begin(), bars.end());
        write(p.file, soundgen::Render(p), true);
    }
    // Exit code 1 means some file failed, while 2 above means wrong arguments.
    return failures ? 1 : 0;
}
