#pragma once
// What the object tests share: an engine stepped at a fixed 1/60 s, a level
// controller that keeps the level's resources, named pictures made in memory
// and a log catcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Resource.h"
#include "game/level/LevelController.h"
#include "game/objects/Inventory.h"

namespace game::objectstest {

constexpr double kStep = 1.0 / 60;

inline Resource MakeSprite(const std::string& name, int width = 8, int height = 8) {
    auto sprite = engine::Sprite::Create(engine::Bitmap::Create(width, height));
    sprite->SetName(name);
    return sprite;
}

struct ObjectsTest : ::testing::Test {
    engine::Engine engine;
    LevelController* level = engine::GameObject::Create("Level")->AddComponent<LevelController>();
    std::vector<std::string> logLines;
    int logListener = engine::Log::AddListener([this](engine::LogLevel, const std::string& message,
                                                      const std::string&) { logLines.push_back(message); });

    // One frame first: the level controller takes the objects that exist at
    // its start into its list and starts them itself, so the tests' objects
    // come after it and are started by the tests.
    ObjectsTest() { Frames(1); }
    ~ObjectsTest() override { engine::Log::RemoveListener(logListener); }

    // A tray whose panel has `children` slots (a background, an icon and a
    // count text each), of which the first `slots` are used.
    Inventory* MakeTray(int slots = 5, int children = 5) {
        engine::GameObject* tray = engine::GameObject::Create("Tray", level->gameObject());
        tray->SetActive(false);
        engine::GameObject* panel = engine::GameObject::Create("Panel", tray, true);
        for (int i = 0; i < children; ++i) {
            engine::GameObject* slot = engine::GameObject::Create("Slot" + std::to_string(i), panel, true);
            slot->AddComponent<engine::Image>();
            slot->AddComponent<engine::Button>();
            engine::GameObject::Create("Icon", slot, true)->AddComponent<engine::Image>();
            engine::GameObject::Create("Count", slot, true)->AddComponent<engine::Text>();
        }
        auto* inventory = tray->AddComponent<Inventory>();
        inventory->InventorySlots = slots;
        inventory->InventoryPanel = panel;
        tray->SetActive(true);
        return inventory;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kStep);
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    bool Logged(const std::string& line) const {
        for (auto& l : logLines)
            if (l == line) return true;
        return false;
    }
};

}  // namespace game::objectstest
