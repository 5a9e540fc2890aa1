#pragma once
// Places small pictures on shared square pages, so that a frame's draws of
// many pictures use a few textures. Each picture keeps a ring of `padding`
// pixels of its own around it, so that filtering at its edges never reads a
// neighbour. Pictures too large for a page are refused and drawn from a
// texture of their own. A page whose pictures were all let go is reused.
#include <optional>
#include <vector>

namespace engine {

struct AtlasPlace {
    int page = 0;
    int x = 0, y = 0;  // top-left of the picture itself, inside its padding
};

class AtlasPages {
  public:
    AtlasPages(int pageSize, int padding) : pageSize_(pageSize), padding_(padding) {}

    // A place for a picture of w x h pixels; none if it cannot fit on a page.
    std::optional<AtlasPlace> Place(int w, int h);
    // Lets go of one picture on the page; the page is emptied with its last.
    void Release(int page);

    int pageSize() const { return pageSize_; }
    int padding() const { return padding_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    int picturesOn(int page) const { return pages_[static_cast<size_t>(page)].pictures; }

  private:
    // Pictures stand on shelves: rows as high as their first picture, filled
    // left to right; a new shelf opens below the last.
    struct Shelf {
        int y, height, used;
    };
    struct Page {
        std::vector<Shelf> shelves;
        int pictures = 0;
    };
    std::optional<AtlasPlace> PlaceOn(int index, int w, int h);

    int pageSize_, padding_;
    std::vector<Page> pages_;
};

}  // namespace engine
