#include "engine/render/sdlDrawDevice.h"

#include <SDL.h>

#include <cmath>

#include "engine/render/Bitmap.h"

namespace engine {

namespace {

// Frames a texture may stay unused before it is let go.
constexpr uint64_t kTextureIdleFrames = 300;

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

// The part of the texture a quad shows, in texture pixels; null for all of it.
const SDL_Rect* SourceRect(const DrawCommand& c, SDL_Rect& out) {
    const Rect& s = c.source;
    if (s.x == 0 && s.y == 0 && s.width == 1 && s.height == 1) return nullptr;
    float tw = static_cast<float>(c.texture->width()), th = static_cast<float>(c.texture->height());
    // Both edges rounded, so that neighbouring pieces of one picture share
    // their edge pixel column exactly.
    const int x0 = static_cast<int>(std::lround(s.x * tw)),
              x1 = static_cast<int>(std::lround((s.x + s.width) * tw));
    const int y0 = static_cast<int>(std::lround(s.y * th)),
              y1 = static_cast<int>(std::lround((s.y + s.height) * th));
    out = {x0, y0, x1 - x0, y1 - y0};
    return &out;
}

}  // namespace

// Changing a texture's tint makes SDL carry out the queued drawing that uses
// it, so the tint is only set when it differs from the one last set.
void SdlDrawDevice::SetTint(Entry& e, uint32_t rgba) {
    if (e.tint == rgba) return;
    SDL_Color c = ToSdl(rgba);
    if ((e.tint | 0xffu) != (rgba | 0xffu)) SDL_SetTextureColorMod(e.texture, c.r, c.g, c.b);
    if ((e.tint & 0xffu) != (rgba & 0xffu)) SDL_SetTextureAlphaMod(e.texture, c.a);
    e.tint = rgba;
}

SdlDrawDevice::SdlDrawDevice(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlDrawDevice::~SdlDrawDevice() {
    for (auto& [id, e] : textures_) SDL_DestroyTexture(e.texture);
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
    if (e.texture && (e.width != bitmap.width() || e.height != bitmap.height())) {
        SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
    }
    if (!e.texture) {
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      bitmap.width(), bitmap.height());
        if (!e.texture) {
            recent = {};
            textures_.erase(bitmap.id());
            return nullptr;
        }
        e.tint = 0xffffffffu;
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
        e.width = bitmap.width();
        e.height = bitmap.height();
    }
    SDL_UpdateTexture(e.texture, nullptr, bitmap.data(), bitmap.pitch());
    bitmap.LetGoOfPixels();  // those that can be made again are now the texture's
    e.version = bitmap.version();
    return &e;
}

void SdlDrawDevice::Evict() {
    std::erase_if(textures_, [this](auto& item) {
        if (frame_ - item.second.lastFrame < kTextureIdleFrames) return false;
        SDL_DestroyTexture(item.second.texture);
        return true;
    });
    recent_.fill({});
}

void SdlDrawDevice::Draw(const DrawList& list) {
    const auto& vertices = list.vertices();
    for (const DrawCommand& c : list.commands()) {
        Entry* texture = c.texture ? TextureFor(*c.texture) : nullptr;
        if (c.texture && !texture) continue;
        if (c.firstVertex >= 0)
            DrawTriangles(vertices.data() + c.firstVertex, c.vertexCount, texture, 0xffffffffu);
        else
            DrawQuad(c, texture);
    }
}

void SdlDrawDevice::DrawQuad(const DrawCommand& c, Entry* texture) {
    Vec2 ex = c.corners[1] - c.corners[0], ey = c.corners[3] - c.corners[0];
    SDL_Rect src;
    // Most pictures stand upright and unmirrored: straight to a copy.
    if (texture && ex.y == 0 && ey.x == 0 && ex.x > 0 && ey.y > 0) {
        // Edges go to whole pixels, rounded the same way wherever they fall,
        // so that pieces meeting at one edge (the nine of a sliced frame)
        // neither leave a gap nor overlap at fractional scales.
        const float x0 = std::round(c.corners[0].x), y0 = std::round(c.corners[0].y);
        const float x1 = std::round(c.corners[1].x), y1 = std::round(c.corners[3].y);
        if (x1 <= x0 || y1 <= y0) return;
        SetTint(*texture, c.rgba);
        SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderCopyF(renderer_, texture->texture, SourceRect(c, src), &dst);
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
    SetTint(*texture, c.rgba);
    const SDL_Rect* source = SourceRect(c, src);
    double angle = std::atan2(ex.y, ex.x) * 180.0 / M_PI;
    if (flip == SDL_FLIP_NONE && std::fabs(angle) < 0.01)
        SDL_RenderCopyF(renderer_, texture->texture, source, &dst);
    else
        SDL_RenderCopyExF(renderer_, texture->texture, source, &dst, angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
}

void SdlDrawDevice::DrawTriangles(const DrawVertex* v, int count, Entry* texture, uint32_t tint) {
    static thread_local std::vector<SDL_Vertex> out;
    out.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        out[i].position = {v[i].position.x, v[i].position.y};
        out[i].tex_coord = {v[i].uv.x, v[i].uv.y};
        out[i].color = ToSdl(Multiply(v[i].rgba, tint));
    }
    if (texture) SetTint(*texture, 0xffffffffu);
    SDL_RenderGeometry(renderer_, texture ? texture->texture : nullptr, out.data(), count, nullptr, 0);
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
