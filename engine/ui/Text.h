#pragma once
// An interface text: UTF-8, drawn with the system's fonts (a font per run of
// characters, so Latin, Cyrillic and Hangul mix in one line), wrapped to the
// rectangle's width or left to overflow, placed by one of nine anchors.
// Rendered lines are cached until the text, size or rectangle changes.
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class FontStyle { Normal, Bold };
enum class HorizontalWrapMode { Wrap, Overflow };

}  // namespace engine

THC_ENUM(engine::TextAnchor, {"UpperLeft", engine::TextAnchor::UpperLeft},
         {"UpperCenter", engine::TextAnchor::UpperCenter}, {"UpperRight", engine::TextAnchor::UpperRight},
         {"MiddleLeft", engine::TextAnchor::MiddleLeft}, {"MiddleCenter", engine::TextAnchor::MiddleCenter},
         {"MiddleRight", engine::TextAnchor::MiddleRight}, {"LowerLeft", engine::TextAnchor::LowerLeft},
         {"LowerCenter", engine::TextAnchor::LowerCenter}, {"LowerRight", engine::TextAnchor::LowerRight})
THC_ENUM(engine::FontStyle, {"Normal", engine::FontStyle::Normal}, {"Bold", engine::FontStyle::Bold})
THC_ENUM(engine::HorizontalWrapMode, {"Wrap", engine::HorizontalWrapMode::Wrap},
         {"Overflow", engine::HorizontalWrapMode::Overflow})

namespace engine {

class Text : public Graphic {
    THC_COMPONENT(Text, Graphic)
  public:
    std::string text;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    float lineSpacing = 1;
    // Best fit: the largest size between min and max that fits the rectangle.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10, resizeTextMaxSize = 40;

    // Size in canvas units the text needs at fontSize (unwrapped width; the
    // height for the current width when wrapping).
    float preferredWidth() const;
    float preferredHeight() const;
    // The size the text is drawn at (fontSize unless best fit shrinks it).
    int shownFontSize() const;

    void Draw(UiDrawContext& ctx) override;

    static void Reflect(TypeBuilder<Text>& t) {
        t.Field("text", &Text::text)
            .Field("fontSize", &Text::fontSize)
            .Field("fontStyle", &Text::fontStyle)
            .Field("alignment", &Text::alignment)
            .Field("horizontalOverflow", &Text::horizontalOverflow)
            .Field("lineSpacing", &Text::lineSpacing)
            .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
            .Field("resizeTextMinSize", &Text::resizeTextMinSize)
            .Field("resizeTextMaxSize", &Text::resizeTextMaxSize);
    }

  private:
    TextRequest RequestAt(int size, float pixelScale) const;
    int FitSize(float pixelScale) const;
    // The last drawing: what it was made from and its pixels.
    struct Cache {
        TextRequest request;
        bool fit = false;
        Vec2 rectSize, fitRange;
        int shownSize = 0;
        std::shared_ptr<Bitmap> pixels;
    };
    mutable Cache cache_;
};

}  // namespace engine
