#pragma once
// The viewer of the game's 3D figures. Every child of the scene object
// "Heroes" is a figure with an animator and the holders of its parts; a
// drop-down picks the figure shown. The arrow keys turn it a quarter turn
// (left and right), switch between standing and walking (up) and step to its
// next move (down); Space puts the holders' textures on again. Textures are
// read again from "assets/textures/" whenever a figure is shown and when the
// window regains focus, if their file was written since the last look, so
// an artist sees an edited picture without a restart.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "game/extras/PropertyBlockHolder.h"

namespace game {

class Helper3D : public engine::Component {
    THC_COMPONENT(Helper3D, engine::Component)
  public:
    using FileTime = std::filesystem::file_time_type;

    engine::Ref<engine::Dropdown> Dropdown;
    // The text that lists the shown figure's texture names.
    engine::Ref<engine::Text> UsingTextures;

    std::vector<engine::Ref<engine::Animator>> _models;
    int _curentModel = 0;
    std::vector<std::vector<engine::Ref<PropertyBlockHolder>>> _modelsPropertys;
    std::vector<std::vector<FileTime>> _lastChecks;
    engine::Vec2 _lastDirection{0, -1};
    // Where texture pictures are looked up: the assets' "textures" folder.
    std::filesystem::path _subDirName;

    void ShowModel(int index);
    void CheckTextures();
    void CheckTexture(PropertyBlockHolder& holder, FileTime lastTime);
    // A fresh texture from fileName + ".jpg" (else ".png") in _subDirName,
    // when that file was written at or after lastCheck; null otherwise or
    // when the picture does not decode.
    std::shared_ptr<engine::Sprite> LoadNewTexture(const std::string& fileName, FileTime lastCheck) const;
    // A quarter turn: (y, -x) when toRight, else (-y, x).
    static engine::Vec2 NextDirection(bool toRight, engine::Vec2 lastDirection);

    static void Reflect(engine::TypeBuilder<Helper3D>& t) {
        t.Field("Dropdown", &Helper3D::Dropdown).Field("UsingTextures", &Helper3D::UsingTextures);
    }

  protected:
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

  private:
    engine::GameObject* Figure(int index) const;
    std::vector<engine::Ref<engine::GameObject>> figures_;
};

// Turns a figure to face the direction its animator's "DirectionX" and
// "DirectionY" parameters give ((0, -1) toward the viewer, (1, 0) to the
// right), easing round at TurnSpeed degrees a second.
class FigureTurn : public engine::Component {
    THC_COMPONENT(FigureTurn, engine::Component)
  public:
    float TurnSpeed = 540;
    static void Reflect(engine::TypeBuilder<FigureTurn>& t) { t.Field("TurnSpeed", &FigureTurn::TurnSpeed); }
    // The turn about y, in degrees, that faces (x, y).
    static float YawFor(engine::Vec2 direction);

  protected:
    void Update() override;
};

}  // namespace game
