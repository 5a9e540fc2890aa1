/*
 * Polls the game after each frame and turns what changed into result lines and events. AfterFrame
 * takes a finished level's outcome, then compares each panel with its last known state. FindPanels
 * rebuilds the list when the object tree changes and carries known states over, so a rebuild
 * repeats no event. The stream may be null: both panel methods use it unchecked and rely on the
 * test in AfterFrame.
 */
#include "app/GameWatch.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/bot/GuestTally.h"
#include "game/level/LevelController.h"
#include "game/widgets/Panel.h"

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
        // Clearing the outcome makes each result count once, however many frames follow.
        outcome.reset();
        if (events_) events_->Emit("level_complete", line);
        // The move empties line, so it has to come after the event is sent.
        results_.push_back(std::move(line));
    }
    if (events_) WatchPanels();
}

void GameWatch::WatchPanels() {
    // The panels are looked for again only when the tree has changed shape;
    // between such changes, their showing is all there is to follow.
    if (engine::GameObject::hierarchyVersion() != version_) {
        version_ = engine::GameObject::hierarchyVersion();
        FindPanels();
    }
    for (Watched& w : panels_) {
        // A panel that is gone counts as closed, so its closing is reported before the entry is
        // erased below.
        const bool open = w.panel && w.panel->gameObject()->activeInHierarchy();
        if (open == w.open) continue;
        w.open = open;
        events_->Emit("panel", {{"name", w.name}, {"open", open}});
    }
    // Panels that went with their scene are closed.
    std::erase_if(panels_, [](const Watched& w) { return !w.panel; });
}

// Walks each scene depth first with its own stack; pushing in reverse visits siblings in their
// natural order.
void GameWatch::FindPanels() {
    std::vector<Watched> found;
    std::vector<engine::GameObject*> stack;
    for (engine::Scene* scene : engine::Engine::Get().scenes()) {
        auto roots = scene->GetRootGameObjects();
        stack.assign(roots.rbegin(), roots.rend());
        while (!stack.empty()) {
            engine::GameObject* obj = stack.back();
            stack.pop_back();
            if (auto* panel = obj->GetComponent<game::Panel>()) {
                // A known panel keeps its open flag. A new one starts closed, so one already
                // showing is reported as opened in this same frame.
                auto known = std::find_if(panels_.begin(), panels_.end(),
                                          [panel](const Watched& w) { return w.panel.get() == panel; });
                found.push_back(
                    known != panels_.end() ? *known : Watched{engine::Ref<game::Panel>(panel), obj->name()});
            }
            const auto& kids = obj->children();
            for (auto k = kids.rbegin(); k != kids.rend(); ++k) stack.push_back(*k);
        }
    }
    // An open panel missing from the new list would vanish unreported once the list is replaced,
    // so its closing is sent first.
    for (const Watched& w : panels_)
        if (w.open && std::none_of(found.begin(), found.end(),
                                   [&w](const Watched& f) { return f.panel.get() == w.panel.get(); }))
            events_->Emit("panel", {{"name", w.name}, {"open", false}});
    panels_ = std::move(found);
}

}  // namespace app
