/*
 * Packs padded boxes onto pages: Place tries the pages in index order and opens another only when
 * none has room, while PlaceOn picks or opens a shelf. Release only counts pictures down, so the
 * space of a single picture is not reused until its page's count reaches zero.
 */
#include "engine/render/AtlasPages.h"

namespace engine {

std::optional<AtlasPlace> AtlasPages::Place(int w, int h) {
    const int pw = w + 2 * padding_, ph = h + 2 * padding_;
    if (w <= 0 || h <= 0 || pw > pageSize_ || ph > pageSize_) return std::nullopt;
    for (int i = 0; i < pageCount(); ++i)
        if (auto place = PlaceOn(i, pw, ph)) return place;
    pages_.emplace_back();
    // Cannot come back empty: the size check above ensures the padded box fits a bare page.
    return PlaceOn(pageCount() - 1, pw, ph);
}

std::optional<AtlasPlace> AtlasPages::PlaceOn(int index, int w, int h) {
    Page& page = pages_[static_cast<size_t>(index)];
    // The lowest shelf the picture fits on, so that tall shelves are kept
    // for tall pictures.
    Shelf* best = nullptr;
    for (Shelf& s : page.shelves)
        if (s.height >= h && pageSize_ - s.used >= w && (!best || s.height < best->height)) best = &s;
    if (!best) {
        const int top = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
        if (pageSize_ - top < h) return std::nullopt;
        best = &page.shelves.emplace_back(Shelf{top, h, 0});
    }
    AtlasPlace place{index, best->used + padding_, best->y + padding_};
    // w includes both paddings: 10 pixels with padding 2 take 14 of the shelf.
    best->used += w;
    ++page.pictures;
    return place;
}

void AtlasPages::Release(int page) {
    Page& p = pages_[static_cast<size_t>(page)];
    if (p.pictures == 0) return;
    --p.pictures;
    if (p.pictures == 0) p.shelves.clear();  // an empty page is packed afresh
}

}  // namespace engine
