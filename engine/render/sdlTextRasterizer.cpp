// Text through SDL_ttf. SDL_ttf does not fall back between fonts, so every
// character is given the first font that provides it.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

namespace {

bool StartFonts() {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    Log::Error(std::string("text cannot be drawn: ") + TTF_GetError());
    return false;
}

TTF_Font* OpenFont(const std::string& file, int size) {
    TTF_Font* f = TTF_OpenFont(file.c_str(), size);
    if (!f) {
        Log::Error(file + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    return f;
}

// The fallback files of a style that open, each with one face kept for the
// run and resized to answer for any size: which characters the file has,
// and its ascent, descent and line skip. The faces texts draw with at a
// size are opened only when a text needs that file, which a text without
// Hangul never does.
struct Fallbacks {
    std::vector<std::string> files;
    std::vector<TTF_Font*> probes;
};

const Fallbacks& FallbacksOf(bool bold) {
    static Fallbacks styles[2];
    static bool opened[2] = {false, false};
    Fallbacks& out = styles[bold];
    if (opened[bold]) return out;
    opened[bold] = true;
    const std::vector<std::string>& files = FontLibrary::Files(bold);
    for (size_t i = 1; i < files.size(); ++i)
        if (TTF_Font* f = OpenFont(files[i], 12)) {
            out.files.push_back(files[i]);
            out.probes.push_back(f);
        }
    return out;
}

struct FontSet {
    TTF_Font* first = nullptr;
    const Fallbacks* fallbacks = nullptr;
    mutable std::vector<TTF_Font*> fallbackFonts;  // by fallback file, null until a text needs it
    mutable std::vector<bool> fallbackTried;       // opened once: a file that fails is not asked again
    int size = 0;
    int ascent = 0, descent = 0, lineSkip = 0;

    bool empty() const { return first == nullptr; }

    // The first font that has the character, the first font when none has it.
    TTF_Font* FontFor(uint32_t cp) const {
        if (TTF_GlyphIsProvided32(first, cp)) return first;
        for (size_t i = 0; i < fallbacks->probes.size(); ++i) {
            if (!TTF_GlyphIsProvided32(fallbacks->probes[i], cp)) continue;
            if (!fallbackTried[i]) {
                fallbackTried[i] = true;
                fallbackFonts[i] = OpenFont(fallbacks->files[i], size);
            }
            return fallbackFonts[i] ? fallbackFonts[i] : first;
        }
        return first;
    }
};

// One set of fonts per style and size, kept for the run. Its metrics cover
// every file, so that a line is as tall whichever fonts it draws with.
const FontSet& Fonts(bool bold, int size) {
    static std::map<std::pair<bool, int>, FontSet> cache;
    auto [it, fresh] = cache.try_emplace({bold, size});
    FontSet& set = it->second;
    if (!fresh || !StartFonts()) return set;
    const std::vector<std::string>& files = FontLibrary::Files(bold);
    if (files.empty() || !(set.first = OpenFont(files.front(), size))) return set;
    set.fallbacks = &FallbacksOf(bold);
    set.fallbackFonts.assign(set.fallbacks->probes.size(), nullptr);
    set.fallbackTried.assign(set.fallbacks->probes.size(), false);
    set.size = size;
    auto include = [&](TTF_Font* f) {
        set.ascent = std::max(set.ascent, TTF_FontAscent(f));
        set.descent = std::min(set.descent, TTF_FontDescent(f));
        set.lineSkip = std::max(set.lineSkip, TTF_FontLineSkip(f));
    };
    include(set.first);
    for (TTF_Font* probe : set.fallbacks->probes)
        if (TTF_SetFontSize(probe, size) == 0) include(probe);
    return set;
}

std::vector<uint32_t> DecodeUtf8(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || (extra > 0 && i + extra >= s.size())) {
            out.push_back(0xfffd);  // a broken byte shows as a replacement mark
            ++i;
            continue;
        }
        uint32_t cp = extra == 0 ? c : c & (0x3f >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char n = static_cast<unsigned char>(s[i + k]);
            if ((n & 0xc0) != 0x80) ok = false;
            cp = (cp << 6) | (n & 0x3f);
        }
        out.push_back(ok ? cp : 0xfffd);
        i += ok ? extra + 1 : 1;
    }
    return out;
}

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xc0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xe0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
}

struct Run {
    TTF_Font* font;
    std::string utf8;
};

// Splits characters into runs of one font each. Spaces stay with the run
// they follow, so a line is not cut into runs at every word.
void SplitRuns(const FontSet& set, const uint32_t* cps, size_t n, std::vector<Run>& runs) {
    runs.clear();
    for (size_t i = 0; i < n; ++i) {
        uint32_t cp = cps[i];
        TTF_Font* font = cp == ' ' && !runs.empty() ? runs.back().font : set.FontFor(cp);
        if (runs.empty() || runs.back().font != font) runs.push_back({font, {}});
        AppendUtf8(runs.back().utf8, cp);
    }
}

int Width(const FontSet& set, const uint32_t* cps, size_t n) {
    static thread_local std::vector<Run> runs;
    SplitRuns(set, cps, n, runs);
    int total = 0;
    for (auto& r : runs) {
        int w = 0, h = 0;
        TTF_SizeUTF8(r.font, r.utf8.c_str(), &w, &h);
        total += w;
    }
    return total;
}

using Line = std::vector<uint32_t>;

size_t TrimmedLength(const Line& line) {
    size_t n = line.size();
    while (n > 0 && line[n - 1] == ' ') --n;
    return n;
}

std::vector<Line> LayOut(const FontSet& set, const TextRequest& req) {
    std::vector<Line> lines(1);
    std::vector<uint32_t> cps = DecodeUtf8(req.text);
    // Paragraphs, then words of each paragraph (a word keeps its trailing spaces).
    size_t start = 0;
    for (size_t i = 0; i <= cps.size(); ++i) {
        if (i < cps.size() && cps[i] != '\n') continue;
        if (start > 0) lines.emplace_back();
        size_t w = start;
        while (w < i) {
            size_t end = w;
            while (end < i && cps[end] != ' ') ++end;
            while (end < i && cps[end] == ' ') ++end;
            Line& line = lines.back();
            Line candidate = line;
            candidate.insert(candidate.end(), cps.begin() + w, cps.begin() + end);
            // The word joins the line when it fits, or when the line is empty.
            if (req.wrapWidth <= 0 || line.empty() ||
                Width(set, candidate.data(), TrimmedLength(candidate)) <= req.wrapWidth) {
                line = std::move(candidate);
            } else {
                lines.emplace_back(cps.begin() + w, cps.begin() + end);
            }
            // A line that is still too wide holds one long word: break it
            // between characters.
            while (req.wrapWidth > 0 && lines.back().size() > 1 &&
                   Width(set, lines.back().data(), TrimmedLength(lines.back())) > req.wrapWidth) {
                Line& wide = lines.back();
                size_t fit = 1;
                while (fit + 1 < wide.size() && Width(set, wide.data(), fit + 1) <= req.wrapWidth) ++fit;
                Line rest(wide.begin() + fit, wide.end());
                wide.resize(fit);
                lines.push_back(std::move(rest));
            }
            w = end;
        }
        start = i + 1;
    }
    return lines;
}

struct Block {
    std::vector<Line> lines;
    std::vector<int> widths;
    int width = 0, height = 0, lineHeight = 0, lineSkip = 0;
};

Block Measure(const FontSet& set, const TextRequest& req) {
    Block b;
    if (set.empty()) return b;
    b.lines = LayOut(set, req);
    b.lineHeight = set.ascent - set.descent;
    b.lineSkip = std::max(1, static_cast<int>(set.lineSkip * req.lineSpacing + 0.5f));
    for (auto& line : b.lines) {
        b.widths.push_back(Width(set, line.data(), TrimmedLength(line)));
        b.width = std::max(b.width, b.widths.back());
    }
    b.height = b.lineSkip * static_cast<int>(b.lines.size() - 1) + b.lineHeight;
    return b;
}

void BlitAlpha(SDL_Surface* glyphs, Bitmap& out, int x0, int y0) {
    SDL_LockSurface(glyphs);
    for (int y = 0; y < glyphs->h; ++y) {
        int ty = y0 + y;
        if (ty < 0 || ty >= out.height()) continue;
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(glyphs->pixels) +
                                                            static_cast<std::ptrdiff_t>(y) * glyphs->pitch);
        for (int x = 0; x < glyphs->w; ++x) {
            int tx = x0 + x;
            if (tx < 0 || tx >= out.width()) continue;
            uint8_t a = static_cast<uint8_t>(row[x] >> 24);
            uint8_t* p = out.At(tx, ty);
            p[3] = std::max(p[3], a);
        }
    }
    SDL_UnlockSurface(glyphs);
}

}  // namespace

Vec2 TextRasterizer::Measure(const TextRequest& request) {
    const FontSet& set = Fonts(request.bold, std::max(request.pixelSize, 1));
    Block b = engine::Measure(set, request);
    if (request.text.empty()) return {0, static_cast<float>(b.lineHeight)};
    return {static_cast<float>(b.width), static_cast<float>(b.height)};
}

void TextRasterizer::Render(const TextRequest& request, Bitmap& out) {
    const FontSet& set = Fonts(request.bold, std::max(request.pixelSize, 1));
    Block b = engine::Measure(set, request);
    out.Resize(std::max(b.width, 1), std::max(b.height, 1));
    uint8_t* px = out.data();
    for (size_t i = 0; i < static_cast<size_t>(out.width()) * out.height(); ++i)
        px[i * 4] = px[i * 4 + 1] = px[i * 4 + 2] = 255;
    std::vector<Run> runs;
    SDL_Color white{255, 255, 255, 255};
    for (size_t i = 0; i < b.lines.size(); ++i) {
        const Line& line = b.lines[i];
        int x = request.align == 1   ? (b.width - b.widths[i]) / 2
                : request.align == 2 ? b.width - b.widths[i]
                                     : 0;
        int y = static_cast<int>(i) * b.lineSkip;
        SplitRuns(set, line.data(), TrimmedLength(line), runs);
        for (auto& r : runs) {
            int w = 0, h = 0;
            TTF_SizeUTF8(r.font, r.utf8.c_str(), &w, &h);
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(r.font, r.utf8.c_str(), white)) {
                BlitAlpha(s, out, x, y + set.ascent - TTF_FontAscent(r.font));
                SDL_FreeSurface(s);
            }
            x += w;
        }
    }
    out.MarkChanged();
}

}  // namespace engine
