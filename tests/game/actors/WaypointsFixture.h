#pragma once
// Small level graphs built in code for the actor tests.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/actors/CWaypoints.h"
#include "game/actors/Graph.h"

namespace actors_test {

struct Vertex {
    float x, y, z = 0;
    std::string property;
};
using EdgeList = std::vector<std::pair<int, int>>;

// A level object with a Graph of these vertices and edges, and its CWaypoints.
inline game::CWaypoints* BuildGraph(const std::vector<Vertex>& vertices, const EdgeList& edges,
                                    engine::Vec3 place = {}, const char* name = "Level") {
    auto* level = engine::GameObject::Create(name);
    level->transform().SetPosition(place);
    auto* graph = level->AddComponent<game::Graph>();
    for (const Vertex& v : vertices) graph->points.push_back({{v.x, v.y, v.z}, v.property});
    for (auto [a, b] : edges) graph->edges.push_back({a, b});
    return level->AddComponent<game::CWaypoints>();
}

inline std::vector<int> Numbers(const std::vector<game::Point*>& path) {
    std::vector<int> out;
    for (const game::Point* p : path) out.push_back(p->point_number);
    return out;
}

// Collects the error lines logged while it lives.
struct ErrorLog {
    std::vector<std::string> lines;
    int id;
    ErrorLog() {
        id = engine::Log::AddListener(
            [this](engine::LogLevel level, const std::string& msg, const std::string&) {
                if (level == engine::LogLevel::Error) lines.push_back(msg);
            });
    }
    ~ErrorLog() { engine::Log::RemoveListener(id); }
};

}  // namespace actors_test
