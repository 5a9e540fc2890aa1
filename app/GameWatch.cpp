#include "app/GameWatch.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/bot/GuestTally.h"
#include "game/level/LevelController.h"
#include "game/shell/Panel.h"

namespace app {

void GameWatch::AfterFrame() {
    if (auto& outcome = game::LevelController::LastOutcome) {
        // Nothing of the wall clock here: the same seed gives the same line.
        nlohmann::ordered_json line = outcome->ToJson();
        game::GuestTally guests;
        if (engine::Scene* played = engine::SceneManager::ActiveScene())
            guests = game::GuestTally::Of(*played);
        line["bot"] = bot_;
        line["served"] = guests.served;
        line["lost"] = guests.lost;
        outcome.reset();
        if (events_) events_->Emit("level_complete", line);
        results_.push_back(std::move(line));
    }
    if (events_) WatchPanels();
}

void GameWatch::WatchPanels() {
    for (Watched& w : panels_) w.seen = false;
    std::vector<engine::GameObject*> stack;
    for (engine::Scene* scene : engine::Engine::Get().scenes()) {
        auto roots = scene->GetRootGameObjects();
        stack.assign(roots.rbegin(), roots.rend());
        while (!stack.empty()) {
            engine::GameObject* obj = stack.back();
            stack.pop_back();
            if (auto* panel = obj->GetComponent<game::Panel>()) {
                auto it = std::find_if(panels_.begin(), panels_.end(),
                                       [panel](const Watched& w) { return w.panel.get() == panel; });
                if (it == panels_.end())
                    it = panels_.insert(panels_.end(), Watched{engine::Ref<game::Panel>(panel), obj->name()});
                it->seen = true;
                if (obj->activeInHierarchy() != it->open) {
                    it->open = !it->open;
                    events_->Emit("panel", {{"name", it->name}, {"open", it->open}});
                }
            }
            const auto& kids = obj->children();
            for (auto k = kids.rbegin(); k != kids.rend(); ++k) stack.push_back(*k);
        }
    }
    // Panels that went with their scene are closed.
    for (const Watched& w : panels_)
        if (!w.seen && w.open) events_->Emit("panel", {{"name", w.name}, {"open", false}});
    std::erase_if(panels_, [](const Watched& w) { return !w.seen; });
}

}  // namespace app
