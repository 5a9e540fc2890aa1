#pragma once
// An interface picture: a sprite tinted by the colour, shown whole (Simple),
// nine-sliced by the sprite's border (Sliced), or partly by the fill amount
// (Filled: horizontal, vertical or radial over the full turn).
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class ImageFillMethod { Horizontal, Vertical, Radial360 };

}  // namespace engine

THC_ENUM(engine::ImageType, {"Simple", engine::ImageType::Simple}, {"Sliced", engine::ImageType::Sliced},
         {"Filled", engine::ImageType::Filled})
THC_ENUM(engine::ImageFillMethod, {"Horizontal", engine::ImageFillMethod::Horizontal},
         {"Vertical", engine::ImageFillMethod::Vertical}, {"Radial360", engine::ImageFillMethod::Radial360})

namespace engine {

class Image : public Graphic {
    THC_COMPONENT(Image, Graphic)
  public:
    using Type = ImageType;
    using FillMethod = ImageFillMethod;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left (where the fill starts).
    enum class Origin360 { Bottom, Right, Top, Left };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();
    void Draw(UiDrawContext& ctx) override;

    static void Reflect(TypeBuilder<Image>& t) {
        t.Field("sprite", &Image::sprite)
            // "type" names the component in scene files, so the field is read as "imageType".
            .Field("imageType", &Image::type)
            .Field("fillMethod", &Image::fillMethod)
            .Field("fillOrigin", &Image::fillOrigin)
            .Field("fillAmount", &Image::fillAmount)
            .Field("fillClockwise", &Image::fillClockwise)
            .Field("preserveAspect", &Image::preserveAspect);
    }

  private:
    Rect DrawnRect() const;
};

}  // namespace engine
