#include "engine/render/sdlDrawDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Bitmap.h"

namespace engine {

namespace {

// Frames a texture may stay unused before it is let go.
constexpr uint64_t kTextureIdleFrames = 300;
// Atlas pages: their side, the padding of each picture, and the largest
// picture side placed on them (larger ones gain little from sharing).
constexpr int kPageSize = 1024, kPadding = 1, kAtlasPictureMax = 256;
static_assert(kAtlasPictureMax + 2 * kPadding <= kPageSize / 2,
              "the smallest page takes the largest picture");

SDL_Color ToSdl(uint32_t rgba) {
    return {static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16), static_cast<Uint8>(rgba >> 8),
            static_cast<Uint8>(rgba)};
}

uint32_t Multiply(uint32_t x, uint32_t y) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t a = (x >> shift) & 0xff, b = (y >> shift) & 0xff;
        out |= ((a * b + 127) / 255) << shift;
    }
    return out;
}

// The part of the picture a quad shows, in its pixels.
SDL_Rect SourceRect(const DrawCommand& c) {
    const Rect& s = c.source;
    float tw = static_cast<float>(c.texture->width()), th = static_cast<float>(c.texture->height());
    // Both edges rounded, so that neighbouring pieces of one picture share
    // their edge pixel column exactly.
    const int x0 = static_cast<int>(std::lround(s.x * tw)),
              x1 = static_cast<int>(std::lround((s.x + s.width) * tw));
    const int y0 = static_cast<int>(std::lround(s.y * th)),
              y1 = static_cast<int>(std::lround((s.y + s.height) * th));
    return {x0, y0, x1 - x0, y1 - y0};
}

// An upright, unmirrored quad's pixels: its edges go to whole pixels,
// rounded the same way wherever they fall, so that pieces meeting at one edge
// (the nine of a sliced frame) neither leave a gap nor overlap at fractional
// scales. False for any other quad.
bool UprightBox(const DrawCommand& c, PixelBox& out) {
    Vec2 ex = c.corners[1] - c.corners[0], ey = c.corners[3] - c.corners[0];
    if (!(ex.y == 0 && ey.x == 0 && ex.x > 0 && ey.y > 0)) return false;
    out = {static_cast<int>(std::round(c.corners[0].x)), static_cast<int>(std::round(c.corners[0].y)),
           static_cast<int>(std::round(c.corners[1].x)), static_cast<int>(std::round(c.corners[3].y))};
    return true;
}

// A rectangle of the picture where every pixel is fully opaque: the run of
// opaque pixels through the middle of its middle row, as many rows up and
// down as stay opaque across it (x0 == x1 when there is none).
void OpaqueRect(const Bitmap& b, int& x0, int& y0, int& x1, int& y1) {
    x0 = x1 = y0 = y1 = 0;
    const int cx = b.width() / 2, cy = b.height() / 2;
    auto opaque = [&b](int x, int y) { return b.At(x, y)[3] == 255; };
    if (!opaque(cx, cy)) return;
    int left = cx, right = cx + 1;
    while (left > 0 && opaque(left - 1, cy)) --left;
    while (right < b.width() && opaque(right, cy)) ++right;
    auto rowOpaque = [&](int y) {
        for (int x = left; x < right; ++x)
            if (!opaque(x, y)) return false;
        return true;
    };
    int top = cy, bottom = cy + 1;
    while (top > 0 && rowOpaque(top - 1)) --top;
    while (bottom < b.height() && rowOpaque(bottom)) ++bottom;
    x0 = left, x1 = right, y0 = top, y1 = bottom;
}

// The box of the pixels that are not fully transparent (empty when none).
PixelBox ShownBox(const Bitmap& b) {
    PixelBox box{b.width(), b.height(), 0, 0};
    for (int y = 0; y < b.height(); ++y) {
        const uint8_t* row = b.At(0, y);
        int first = 0, last = b.width() - 1;
        while (first <= last && row[first * 4 + 3] == 0) ++first;
        if (first > last) continue;
        while (row[last * 4 + 3] == 0) --last;
        box.x0 = std::min(box.x0, first), box.x1 = std::max(box.x1, last + 1);
        box.y0 = std::min(box.y0, y), box.y1 = y + 1;
    }
    return box.x1 > box.x0 ? box : PixelBox{};
}

// The picture with a ring of `pad` pixels repeating its edges, as filtering
// at the edge of a texture of its own would see them.
void Padded(const Bitmap& b, int pad, std::vector<uint8_t>& out) {
    const int w = b.width() + 2 * pad, h = b.height() + 2 * pad;
    out.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const int sy = std::clamp(y - pad, 0, b.height() - 1);
        uint8_t* row = out.data() + static_cast<size_t>(y) * w * 4;
        for (ptrdiff_t x = 0; x < pad; ++x) {
            std::memcpy(row + x * 4, b.At(0, sy), 4);
            std::memcpy(row + (w - 1 - x) * 4, b.At(b.width() - 1, sy), 4);
        }
        std::memcpy(row + static_cast<ptrdiff_t>(pad) * 4, b.At(0, sy), static_cast<size_t>(b.pitch()));
    }
}

}  // namespace

// Changing a texture's tint makes SDL carry out the queued drawing that uses
// it, so the tint is only set when it differs from the one last set.
void SdlDrawDevice::SetTint(Texture& t, uint32_t rgba) {
    if (t.tint == rgba) return;
    SDL_Color c = ToSdl(rgba);
    if ((t.tint | 0xffu) != (rgba | 0xffu)) SDL_SetTextureColorMod(t.sdl, c.r, c.g, c.b);
    if ((t.tint & 0xffu) != (rgba & 0xffu)) SDL_SetTextureAlphaMod(t.sdl, c.a);
    t.tint = rgba;
}

SdlDrawDevice::SdlDrawDevice(SDL_Renderer* renderer) : renderer_(renderer), atlas_(kPageSize, kPadding) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlDrawDevice::~SdlDrawDevice() {
    for (auto& [id, e] : textures_)
        if (e.own.sdl) SDL_DestroyTexture(e.own.sdl);
    for (Texture& page : pages_) SDL_DestroyTexture(page.sdl);
}

void SdlDrawDevice::UseSmallAtlasPages() {
    if (atlas_.pageCount() == 0) atlas_ = AtlasPages(kPageSize / 2, kPadding);
}

int SdlDrawDevice::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlDrawDevice::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlDrawDevice::Clear(Color color) {
    ++frame_;
    hidden_ = 0;
    geometryCalls_ = 0;
    if (frame_ % 60 == 0) Evict();
    uint32_t c = color.ToRGBA8();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c >> 24, (c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlDrawDevice::Entry* SdlDrawDevice::TextureFor(const Bitmap& bitmap) {
    if (bitmap.width() == 0 || bitmap.height() == 0) return nullptr;
    Recent& recent = recent_[bitmap.id() % recent_.size()];
    if (!recent.entry || recent.id != bitmap.id()) recent = {bitmap.id(), &textures_[bitmap.id()]};
    Entry& e = *recent.entry;
    e.lastFrame = frame_;
    if (e.texture && e.version == bitmap.version() && e.width == bitmap.width() &&
        e.height == bitmap.height())
        return &e;
    if (!Upload(e, bitmap)) {
        Release(e);
        recent = {};
        textures_.erase(bitmap.id());
        return nullptr;
    }
    return &e;
}

bool SdlDrawDevice::Upload(Entry& e, const Bitmap& bitmap) {
    const bool first = !e.texture,
               resized = e.texture && (e.width != bitmap.width() || e.height != bitmap.height());
    if (resized) Release(e);
    if (!e.texture && first && bitmap.width() <= kAtlasPictureMax && bitmap.height() <= kAtlasPictureMax) {
        if (auto place = atlas_.Place(bitmap.width(), bitmap.height())) {
            if (place->page == static_cast<int>(pages_.size())) {
                SDL_Texture* t =
                    SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      atlas_.pageSize(), atlas_.pageSize());
                if (t) {
                    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
                }
                pages_.push_back({t});
            }
            Texture& page = pages_[static_cast<size_t>(place->page)];
            if (page.sdl) {
                e.texture = &page;
                e.page = place->page;
                e.x = place->x, e.y = place->y;
            } else {
                atlas_.Release(place->page);
            }
        }
    }
    if (!e.texture) {
        e.own.sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      bitmap.width(), bitmap.height());
        if (!e.own.sdl) return false;
        e.own.tint = 0xffffffffu;
        SDL_SetTextureBlendMode(e.own.sdl, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.own.sdl, SDL_ScaleModeLinear);
        e.texture = &e.own;
        e.x = e.y = 0;
    }
    e.width = bitmap.width();
    e.height = bitmap.height();
    e.version = bitmap.version();
    OpaqueRect(bitmap, e.x0, e.y0, e.x1, e.y1);
    e.shown = ShownBox(bitmap);
    if (e.page < 0) {
        SDL_UpdateTexture(e.own.sdl, nullptr, bitmap.data(), bitmap.pitch());
    } else {
        Padded(bitmap, kPadding, padded_);
        SDL_Rect area{e.x - kPadding, e.y - kPadding, e.width + 2 * kPadding, e.height + 2 * kPadding};
        SDL_UpdateTexture(e.texture->sdl, &area, padded_.data(), area.w * 4);
    }
    bitmap.LetGoOfPixels();  // those that can be made again are now the texture's
    return true;
}

void SdlDrawDevice::Release(Entry& e) {
    if (e.page >= 0) atlas_.Release(e.page);
    if (e.own.sdl) SDL_DestroyTexture(e.own.sdl);
    e.own = {};
    e.texture = nullptr;
    e.page = -1;
}

void SdlDrawDevice::Evict() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastFrame < kTextureIdleFrames) {
            ++it;
            continue;
        }
        Release(it->second);
        it = textures_.erase(it);
    }
    recent_.fill({});
}

void SdlDrawDevice::Draw(const DrawList& list) {
    const auto& commands = list.commands();
    plan_.resize(commands.size());
    if (oneUse_) lastUse_.clear();
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        Planned& p = plan_[i];
        p.texture = c.texture && !oneUse_ ? TextureFor(*c.texture) : nullptr;
        p.skip = c.texture && !oneUse_ && !p.texture;
        p.upright = c.firstVertex < 0 && UprightBox(c, p.box);
        if (oneUse_ && c.texture) lastUse_[c.texture->id()] = i;
    }
    if (!oneUse_) LeaveOutHidden(list);
    const auto& vertices = list.vertices();
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        Planned& p = plan_[i];
        if (oneUse_ && c.texture) {
            p.texture = TextureFor(*c.texture);
            p.skip = !p.texture;
        }
        if (p.skip) continue;
        if (geometryRuns_ && p.texture && p.upright && (!software_ || c.rgba == 0xffffffffu)) {
            AddToRun(c, p.box, *p.texture);
        } else {
            DrawRun();
            if (c.firstVertex >= 0)
                DrawTriangles(vertices.data() + c.firstVertex, c.vertexCount, p.texture, 0xffffffffu);
            else
                DrawQuad(c, p);
        }
        if (oneUse_ && p.texture && lastUse_[c.texture->id()] == i) LetGo(c.texture->id(), *p.texture);
    }
    DrawRun();
}

void SdlDrawDevice::LetGo(uint64_t id, Entry& e) {
    if (e.page >= 0) return;  // pages are shared, and small
    if (runTexture_ == e.texture) DrawRun();
    Release(e);
    textures_.erase(id);
    Recent& recent = recent_[id % recent_.size()];
    if (recent.id == id) recent = {};
}

void SdlDrawDevice::AddToRun(const DrawCommand& c, const PixelBox& box, Entry& texture) {
    if (box.x1 <= box.x0 || box.y1 <= box.y0) return;
    if (runTexture_ != texture.texture) DrawRun();
    runTexture_ = texture.texture;
    // Where the copy would go, on whole pixels.
    const float x0 = static_cast<float>(box.x0), y0 = static_cast<float>(box.y0);
    const float x1 = static_cast<float>(box.x1), y1 = static_cast<float>(box.y1);
    const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    const SDL_Rect src = SourceRect(c);
    const float page = static_cast<float>(atlas_.pageSize());
    const float tw = texture.page >= 0 ? page : static_cast<float>(texture.width);
    const float th = texture.page >= 0 ? page : static_cast<float>(texture.height);
    const float u0 = static_cast<float>(texture.x + src.x) / tw,
                u1 = static_cast<float>(texture.x + src.x + src.w) / tw;
    const float v0 = static_cast<float>(texture.y + src.y) / th,
                v1 = static_cast<float>(texture.y + src.y + src.h) / th;
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    const SDL_Color color = ToSdl(c.rgba);
    const int first = static_cast<int>(runVertices_.size());
    for (int i = 0; i < 4; ++i) runVertices_.push_back({{corners[i].x, corners[i].y}, color, uv[i]});
    for (int i : {0, 1, 2, 0, 2, 3}) runIndices_.push_back(first + i);
}

void SdlDrawDevice::DrawRun() {
    if (runVertices_.empty()) return;
    SetTint(*runTexture_, 0xffffffffu);
    SDL_RenderGeometry(renderer_, runTexture_->sdl, runVertices_.data(),
                       static_cast<int>(runVertices_.size()), runIndices_.data(),
                       static_cast<int>(runIndices_.size()));
    ++geometryCalls_;
    runVertices_.clear();
    runIndices_.clear();
    runTexture_ = nullptr;
}

// Pictures drawn pixel for pixel with full alpha replace what is under their
// opaque part, so whatever lies wholly under such parts of later draws of the
// same list cannot show. Scenes pile many pictures on each other; leaving the
// hidden ones out saves their pixel work.
// Whether the whole picture is copied pixel for pixel to the quad's box.
bool SdlDrawDevice::CopiedWhole(const DrawCommand& c, const Planned& p) {
    const Rect& s = c.source;
    return p.texture && p.upright && s.x == 0 && s.y == 0 && s.width == 1 && s.height == 1 &&
           p.box.x1 - p.box.x0 == p.texture->width && p.box.y1 - p.box.y0 == p.texture->height;
}

// Every pixel a command may change: the pixels that are not fully
// transparent of a picture copied whole pixel for pixel, the box of any
// other upright quad, and otherwise its corners' reach with pixels to spare
// for rounding and filtering.
PixelBox SdlDrawDevice::Reach(const DrawCommand& c, const Planned& p,
                              const std::vector<DrawVertex>& vertices) {
    if (CopiedWhole(c, p)) {
        const PixelBox& s = p.texture->shown;
        return {p.box.x0 + s.x0, p.box.y0 + s.y0, p.box.x0 + s.x1, p.box.y0 + s.y1};
    }
    if (p.upright) return p.box;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    auto add = [&](Vec2 q) {
        x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
    };
    if (c.firstVertex >= 0)
        for (int i = 0; i < c.vertexCount; ++i)
            add(vertices[static_cast<size_t>(c.firstVertex + i)].position);
    else
        for (const Vec2& q : c.corners) add(q);
    // Far outside the target counts as outside, whatever the float was.
    auto pixel = [](float v) { return static_cast<int>(std::clamp(v, -1e6f, 1e6f)); };
    return {pixel(std::floor(x0)) - 2, pixel(std::floor(y0)) - 2, pixel(std::ceil(x1)) + 2,
            pixel(std::ceil(y1)) + 2};
}

void SdlDrawDevice::LeaveOutHidden(const DrawList& list) {
    const auto& commands = list.commands();
    coverage_.Reset(width(), height());
    for (size_t i = commands.size(); i-- > 0;) {
        const DrawCommand& c = commands[i];
        Planned& p = plan_[i];
        if (p.skip) continue;
        if (coverage_.Covered(Reach(c, p, list.vertices()))) {
            p.skip = true;
            ++hidden_;
            continue;
        }
        const Entry* e = p.texture;
        if (!e || e->x1 <= e->x0 || (c.rgba & 0xffu) != 0xffu || !CopiedWhole(c, p)) continue;
        coverage_.Cover({p.box.x0 + e->x0, p.box.y0 + e->y0, p.box.x0 + e->x1, p.box.y0 + e->y1});
    }
}

void SdlDrawDevice::DrawQuad(const DrawCommand& c, const Planned& p) {
    Entry* texture = p.texture;
    Vec2 ex = c.corners[1] - c.corners[0], ey = c.corners[3] - c.corners[0];
    // Most pictures stand upright and unmirrored: straight to a copy.
    if (texture && p.upright) {
        const PixelBox& box = p.box;
        if (box.x1 <= box.x0 || box.y1 <= box.y0) return;
        SDL_Rect src = SourceRect(c);
        SDL_FRect dst{static_cast<float>(box.x0), static_cast<float>(box.y0),
                      static_cast<float>(box.x1 - box.x0), static_cast<float>(box.y1 - box.y0)};
        src.x += texture->x, src.y += texture->y;
        SetTint(*texture->texture, c.rgba);
        SDL_RenderCopyF(renderer_, texture->texture->sdl, &src, &dst);
        return;
    }
    float cross = ex.x * ey.y - ex.y * ey.x;
    float w = ex.Length(), h = ey.Length();
    if (std::fabs(cross) < 1e-6f) return;
    // Skewed quads (non-uniform scale under a rotation) go as two triangles.
    if (std::fabs(Vec2::Dot(ex, ey)) > 1e-3f * w * h) {
        float u0 = c.source.x, v0 = c.source.y;
        float u1 = c.source.x + c.source.width, v1 = c.source.y + c.source.height;
        DrawVertex q[6] = {{c.corners[0], {u0, v0}}, {c.corners[1], {u1, v0}}, {c.corners[2], {u1, v1}},
                           {c.corners[0], {u0, v0}}, {c.corners[2], {u1, v1}}, {c.corners[3], {u0, v1}}};
        DrawTriangles(q, 6, texture, c.rgba);
        return;
    }
    int flip = SDL_FLIP_NONE;
    if (cross < 0) {  // mirrored: draw the picture flipped into the unmirrored rectangle
        flip = SDL_FLIP_HORIZONTAL;
        ex = -ex;
    }
    Vec2 center = (c.corners[0] + c.corners[2]) * 0.5f;
    SDL_FRect dst{center.x - w * 0.5f, center.y - h * 0.5f, w, h};
    SDL_Color col = ToSdl(c.rgba);
    if (!texture) {
        SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
        if (std::fabs(ex.y) < 1e-4f * w) {
            SDL_RenderFillRectF(renderer_, &dst);
        } else {
            DrawVertex q[6] = {{c.corners[0]}, {c.corners[1]}, {c.corners[2]},
                               {c.corners[0]}, {c.corners[2]}, {c.corners[3]}};
            DrawTriangles(q, 6, nullptr, c.rgba);
        }
        return;
    }
    SetTint(*texture->texture, c.rgba);
    SDL_Rect source = SourceRect(c);
    source.x += texture->x, source.y += texture->y;
    double angle = std::atan2(ex.y, ex.x) * 180.0 / M_PI;
    if (flip == SDL_FLIP_NONE && std::fabs(angle) < 0.01)
        SDL_RenderCopyF(renderer_, texture->texture->sdl, &source, &dst);
    else
        SDL_RenderCopyExF(renderer_, texture->texture->sdl, &source, &dst, angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
}

void SdlDrawDevice::DrawTriangles(const DrawVertex* v, int count, Entry* texture, uint32_t tint) {
    static thread_local std::vector<SDL_Vertex> out;
    out.resize(static_cast<size_t>(count));
    // Coordinates over the picture become coordinates over its texture.
    float su = 1, sv = 1, ou = 0, ov = 0;
    if (texture && texture->page >= 0) {
        const float page = static_cast<float>(atlas_.pageSize());
        su = static_cast<float>(texture->width) / page, sv = static_cast<float>(texture->height) / page;
        ou = static_cast<float>(texture->x) / page, ov = static_cast<float>(texture->y) / page;
    }
    for (int i = 0; i < count; ++i) {
        out[i].position = {v[i].position.x, v[i].position.y};
        out[i].tex_coord = {ou + v[i].uv.x * su, ov + v[i].uv.y * sv};
        out[i].color = ToSdl(Multiply(v[i].rgba, tint));
    }
    if (texture) SetTint(*texture->texture, 0xffffffffu);
    SDL_RenderGeometry(renderer_, texture ? texture->texture->sdl : nullptr, out.data(), count, nullptr, 0);
}

void SdlDrawDevice::Flush() {
    SDL_RenderFlush(renderer_);
}

void SdlDrawDevice::ReadPixels(Bitmap& out) const {
    int w = width(), h = height();
    if (out.width() != w || out.height() != h) out.Resize(w, h);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), out.pitch());
    out.MarkChanged();
}

}  // namespace engine
