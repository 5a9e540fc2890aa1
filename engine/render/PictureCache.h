#pragma once
// Rasterised SVG pictures kept on disk between runs, so that a level opens
// without rasterising its pictures again. One file per picture text and pixel
// size, named by a hash of both; a picture whose text or size changes simply
// misses and is rasterised (and stored) anew. Files are written atomically
// and checked when read, so a torn or foreign file only counts as a miss.
//
// Off until a folder is given: the game's window turns it on with
// DefaultFolder(), the XDG cache folder ($XDG_CACHE_HOME, else ~/.cache) plus
// company, product and "pictures", or "cache/pictures" inside the folder that
// --data-dir gave, so that a run with its own data folder leaves the
// player's cache alone.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

class PictureCache {
  public:
    static std::filesystem::path DefaultFolder();
    // Empty turns the cache off.
    static void UseFolder(std::filesystem::path folder);
    static const std::filesystem::path& folder();

    // The stored pixels of this picture at this size, or null.
    static std::shared_ptr<Bitmap> Find(const std::string& svgText, int width, int height);
    // Keeps the pixels for the next run; a folder that cannot be written
    // turns the cache off for the rest of the run (logged once).
    static void Store(const std::string& svgText, const Bitmap& pixels);
    // The file that holds (or would hold) this picture at this size.
    static std::filesystem::path FileFor(const std::string& svgText, int width, int height);

    // What the run's SVG pictures cost so far: how many came from the disk,
    // how many were rasterised, and the wall seconds both took.
    struct Tally {
        int fromDisk = 0, rasterised = 0;
        double seconds = 0;
    };
    static Tally& tally();
};

}  // namespace engine
