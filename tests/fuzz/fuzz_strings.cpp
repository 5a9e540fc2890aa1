// String tables: a table in any state loads what it can, or the game falls
// back to English with a message.
#include "FuzzSupport.h"
#include "engine/core/Assets.h"
#include "game/text/TextReplaceController.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    thc_fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A table of its own beside the shipped English one, in an assets folder
    // of the harness's own.
    static const bool copied = [] {
        auto strings = thc_fuzz::Scratch() / "assets/strings";
        std::filesystem::create_directories(strings);
        std::filesystem::copy_file(std::filesystem::path(THC_ASSETS_DIR) / "strings/strings_en.xml",
                                   strings / "strings_en.xml",
                                   std::filesystem::copy_options::overwrite_existing);
        return true;
    }();
    (void)copied;
    thc_fuzz::WriteScratch("assets/strings/strings_zz.xml", thc_fuzz::Bytes(data, size));
    engine::EngineOptions o = thc_fuzz::Options();
    o.assetsDir = thc_fuzz::Scratch() / "assets";
    engine::Engine engine(o);
    game::TextReplaceController::FillDictionary("zz");
    game::TextReplaceController::GetTextWithParameter("Level", "1");
    return 0;
}
