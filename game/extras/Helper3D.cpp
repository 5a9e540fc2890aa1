/*
 * Shows one figure at a time and keeps its textures in step with the picture files. Start gathers
 * the figures into parallel lists, and _curentModel is the index that ShowModel, Update and
 * CheckTextures use in them. The arrow keys only set animator parameters; FigureTurn reads the
 * direction back from the animator and does the visible turning. A texture check goes from
 * CheckTextures through LoadNewTexture, which returns a sprite only for a file written since the
 * last look, to the holder.
 */
#include "game/extras/Helper3D.h"

#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ImageCodec.h"
#include "game/text/TextReplaceController.h"

namespace game {

// Four turns of the same kind lead back to the start: with toRight, (0, -1) goes to (-1, 0), (0,
// 1), (1, 0) and (0, -1). The two kinds undo each other.
engine::Vec2 Helper3D::NextDirection(bool toRight, engine::Vec2 d) {
    return toRight ? engine::Vec2{d.y, -d.x} : engine::Vec2{-d.y, d.x};
}

engine::GameObject* Helper3D::Figure(int index) const {
    if (index < 0 || index >= static_cast<int>(figures_.size())) return nullptr;
    return figures_[static_cast<size_t>(index)].get();
}

void Helper3D::Start() {
    if (_subDirName.empty()) _subDirName = engine::App::assetsPath() / "textures";
    engine::GameObject* heroes = engine::GameObject::FindActive("Heroes");
    if (!heroes) {
        engine::Log::Error(gameObject()->name() + " finds no Heroes");
        return;
    }
    std::vector<std::string> names;
    for (engine::GameObject* figure : heroes->children()) {
        auto* animator = figure->GetComponentInChildren<engine::Animator>(true);
        if (!animator) {
            engine::Log::Error(figure->name() + " has no animator");
            continue;
        }
        // A figure without an animator has been skipped before anything is stored, so figures_,
        // _models, _modelsPropertys, _lastChecks and the drop-down's names keep the same index for
        // the same figure.
        figures_.emplace_back(figure);
        _models.emplace_back(animator);
        // The list shows the figure's name in the player's language.
        const std::string key = "figure_" + figure->name();
        const std::string shown = TextReplaceController::GetTextByKey(key);
        names.push_back(shown == key ? figure->name() : shown);
        auto& holders = _modelsPropertys.emplace_back();
        // Holders of the type PropertyBlockHolderOff stay out of the list, so neither the texture
        // check nor Space reaches them.
        for (auto* h : figure->GetComponentsInChildren<PropertyBlockHolder>(true))
            if (!h->IsA(PropertyBlockHolderOff::StaticType())) holders.emplace_back(h);
        // One time per holder, at the same index. The earliest possible time makes any file count
        // as new, so the first look reads it.
        _lastChecks.emplace_back(holders.size(), FileTime::min());
        figure->SetActive(false);
    }
    if (Dropdown) {
        Dropdown->ClearOptions();
        Dropdown->AddOptions(names);
        // The callback holds a Ref and tests it, since the drop-down may outlive this component.
        Dropdown->onValueChanged.Add([self = engine::Ref<Helper3D>(this)](int i) {
            if (self) self->ShowModel(i);
        });
        // Set without notifying, because ShowModel(0) below shows the first figure, with or
        // without a drop-down.
        Dropdown->SetValueWithoutNotify(0);
        Dropdown->RefreshShownValue();
    }
    if (!_models.empty()) ShowModel(0);
}

void Helper3D::ShowModel(int index) {
    engine::GameObject* next = Figure(index);
    if (!next) return;
    // Hiding comes before showing: when index is already the current figure, the other order would
    // leave it hidden.
    if (engine::GameObject* current = Figure(_curentModel)) current->SetActive(false);
    next->SetActive(true);
    // Must be set before CheckTextures, which looks at the current figure only.
    _curentModel = index;
    CheckTextures();
    if (UsingTextures) {
        std::string list;
        for (auto& h : _modelsPropertys[static_cast<size_t>(index)])
            if (h && h->MainTex()) list += h->MainTex()->name() + "\n";
        UsingTextures->text = list;
    }
    if (auto& animator = _models[static_cast<size_t>(index)]) {
        // Each figure has its own animator, so the direction kept here is handed on and the new
        // figure faces the way the last one did.
        animator->SetFloat("DirectionX", _lastDirection.x);
        animator->SetFloat("DirectionY", _lastDirection.y);
        animator->Play("Idle");
    }
}

void Helper3D::Update() {
    engine::Animator* animator = _curentModel < static_cast<int>(_models.size())
                                     ? _models[static_cast<size_t>(_curentModel)].get()
                                     : nullptr;
    if (!animator) return;
    const bool left = engine::Input::GetKeyUp(engine::Key::Left),
               right = engine::Input::GetKeyUp(engine::Key::Right);
    // Each released arrow turns by its own side.
    if (left || right) {
        // From (0, -1), Left gives (-1, 0) and Right gives (1, 0). Both released in one frame
        // cancel out.
        if (left) _lastDirection = NextDirection(true, _lastDirection);
        if (right) _lastDirection = NextDirection(false, _lastDirection);
        animator->SetFloat("DirectionX", _lastDirection.x);
        animator->SetFloat("DirectionY", _lastDirection.y);
    }
    // Swaps two values that add up to 3: a Speed of 1 becomes 2, and 2 becomes 1 again.
    if (engine::Input::GetKeyUp(engine::Key::Up))
        animator->SetFloat("Speed", 3 - animator->GetFloat("Speed"));
    if (engine::Input::GetKeyUp(engine::Key::Down)) animator->SetTrigger("Next");
    if (engine::Input::GetKeyUp(engine::Key::Space))
        for (auto& h : _modelsPropertys[static_cast<size_t>(_curentModel)])
            if (h) h->OverridePropertyToAllRenderers();
}

void Helper3D::OnApplicationFocus(bool focused) {
    if (focused) CheckTextures();
}

void Helper3D::CheckTextures() {
    // Focus can come before Start has filled the lists, or there may be no figures; index 0 is
    // then already out of range.
    if (_curentModel >= static_cast<int>(_modelsPropertys.size())) return;
    auto& holders = _modelsPropertys[static_cast<size_t>(_curentModel)];
    auto& checks = _lastChecks[static_cast<size_t>(_curentModel)];
    for (size_t i = 0; i < holders.size(); ++i) {
        if (!holders[i]) continue;
        // The time is taken before the look, so a file written while it
        // is read is read again next time.
        const FileTime now = FileTime::clock::now();
        CheckTexture(*holders[i], checks[i]);
        // Moves on even when nothing was loaded, so a picture that did not decode is tried again
        // only after its file is written anew.
        checks[i] = now;
    }
}

void Helper3D::CheckTexture(PropertyBlockHolder& holder, FileTime lastTime) {
    if (!holder.MainTex()) return;
    if (auto texture = LoadNewTexture(holder.MainTex()->name(), lastTime))
        holder.SetLoadedTexture(std::move(texture));
}

std::shared_ptr<engine::Sprite> Helper3D::LoadNewTexture(const std::string& fileName,
                                                         FileTime lastCheck) const {
    // A name is one file of the folder, never a path out of it.
    if (fileName.empty() || fileName.find('/') != std::string::npos ||
        fileName.find("..") != std::string::npos)
        return nullptr;
    std::error_code ec;
    std::filesystem::path file = _subDirName / (fileName + ".jpg");
    // The .jpg wins when both exist; a .png beside it is not looked at.
    if (!std::filesystem::is_regular_file(file, ec)) file = _subDirName / (fileName + ".png");
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    const FileTime written = std::filesystem::last_write_time(file, ec);
    if (ec || written < lastCheck) return nullptr;
    std::string error;
    auto pixels = engine::DecodeImageFile(file, error);
    if (!pixels) {
        engine::Log::Warning(gameObject()->name() + " cannot read " + file.string() + ": " + error);
        return nullptr;
    }
    auto sprite = engine::Sprite::Create(std::move(pixels));
    // CheckTexture finds the file by the texture's name, so the new sprite takes the name it was
    // looked up under.
    sprite->SetName(fileName);
    return sprite;
}

// (0, -1) gives 0 degrees, (1, 0) gives -90 and (-1, 0) gives 90.
float FigureTurn::YawFor(engine::Vec2 d) {
    // The figure's front is -z; facing (x, y) on the floor is the front at (x, 0, y).
    return std::atan2(-d.x, -d.y) * engine::kRad2Deg;
}

void FigureTurn::Update() {
    auto* animator = gameObject()->GetComponentInParent<engine::Animator>();
    if (!animator) return;
    const float target = YawFor({animator->GetFloat("DirectionX"), animator->GetFloat("DirectionY")});
    engine::Vec3 e = transform().localEulerAngles();
    // The remainder lies between -180 and 180, so the figure takes the shorter way round: from 200
    // to -90 the difference of -290 becomes 70.
    float delta = std::remainder(target - e.y, 360.f);
    const float step = TurnSpeed * engine::Time::deltaTime();
    // The last step is cut to what is left, so the figure stops on the target instead of swinging
    // past it. At 540 degrees a second and 60 frames a second a step is 9 degrees, and a quarter
    // turn takes 10 frames.
    e.y += std::fabs(delta) <= step ? delta : std::copysign(step, delta);
    transform().SetLocalEulerAngles(e);
}

}  // namespace game

THC_REGISTER_COMPONENT(game::Helper3D)
THC_REGISTER_COMPONENT(game::FigureTurn)
