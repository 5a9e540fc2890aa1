/*
 * Brings one file into a folder under a name that no different file holds, and gives the save
 * message its text and timing. CopyOut first settles the target name, comparing bytes with each
 * file in the way, then writes a side file and renames it. A failed copy comes back in the result
 * with its reason in error.
 */
#include "game/extras/CopyOut.h"

#include <fstream>
#include <iterator>

#include "game/text/TextReplaceController.h"

namespace game {
namespace {

// A size that cannot be read comes back as the largest value: one failure makes the sizes differ,
// two leave ec set, and either way the files count as different.
bool SameBytes(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    if (std::filesystem::file_size(a, ec) != std::filesystem::file_size(b, ec) || ec) return false;
    std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
    return std::equal(std::istreambuf_iterator<char>(x), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(y), std::istreambuf_iterator<char>());
}

}  // namespace

CopyOutResult CopyOut(const std::filesystem::path& source, const std::filesystem::path& folder,
                      const std::string& fileName) {
    CopyOutResult r;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(source, ec)) {
        r.outcome = CopyOutResult::Outcome::MissingSource;
        r.error = "no file " + source.string();
        return r;
    }
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        // The outcome starts as Failed, so this return needs only the error.
        r.error = "cannot make the folder " + folder.string() + ": " + ec.message();
        return r;
    }
    const std::filesystem::path wanted = folder / fileName;
    std::filesystem::path target = wanted;
    for (int n = 2; std::filesystem::exists(target, ec); ++n) {
        if (SameBytes(source, target)) {
            r.outcome = CopyOutResult::Outcome::AlreadyThere;
            r.target = target;
            return r;
        }
        // Built from wanted, not from the last try: a.png leads to "a (2).png", then "a (3).png".
        target =
            folder / (wanted.stem().string() + " (" + std::to_string(n) + ")" + wanted.extension().string());
    }
    // In the target's own folder, so that the rename need not cross file systems.
    const std::filesystem::path temporary = target.string() + ".part";
    std::filesystem::copy_file(source, temporary, std::filesystem::copy_options::overwrite_existing, ec);
    if (!ec) std::filesystem::rename(temporary, target, ec);
    if (ec) {
        // A second code keeps the reason in ec for the message.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        r.error = "cannot write " + target.string() + ": " + ec.message();
        return r;
    }
    r.outcome = CopyOutResult::Outcome::Copied;
    r.target = target;
    return r;
}

std::string SaveMessage(bool ok, const std::filesystem::path& folder) {
    return TextReplaceController::GetTextWithParameter(ok ? "file_saved_to_folder" : "file_save_failed",
                                                       folder.string());
}

engine::Routine FlashSaveText(engine::Ref<engine::Text> text) {
    if (!text) co_return;
    text->gameObject()->SetActive(false);
    co_await engine::RealSeconds(0.1);
    // The text may be gone after a wait, so it is tested again.
    if (!text) co_return;
    text->gameObject()->SetActive(true);
    co_await engine::RealSeconds(4);
    if (text) text->gameObject()->SetActive(false);
}

}  // namespace game
