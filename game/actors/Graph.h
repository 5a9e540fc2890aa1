#pragma once
// The level designer's waypoint graph: vertices with optional tags and the
// undirected edges between them. It is plain level data; CWaypoints on the
// same object turns it into run-time waypoints.
//
// In a scene file:
//   { "type": "Graph",
//     "points": [ { "point": [0, 0] }, { "point": [2, 0], "property": "!" },
//                 { "point": [4, 0, 0.5], "property": "isHome_HERO" } ],
//     "edges": [ [0, 1], [1, 2] ] }
// A vertex's number is its place in "points"; each edge is the pair of the
// two vertex numbers it joins.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace game {

struct GraphVertice {
    THC_STRUCT(GraphVertice)
    // In the graph object's own local space.
    engine::Vec3 point;
    std::string property;
    static void Reflect(engine::TypeBuilder<GraphVertice>& t) {
        t.Field("point", &GraphVertice::point).Field("property", &GraphVertice::property);
    }
};

struct Edge {
    int32_t start = 0;
    int32_t end = 0;
};

class Graph : public engine::Component {
    THC_COMPONENT(Graph, engine::Component)
  public:
    std::string graphName;
    std::vector<GraphVertice> points;
    std::vector<Edge> edges;

    static void Reflect(engine::TypeBuilder<Graph>& t) {
        t.Field("graphName", &Graph::graphName).Field("points", &Graph::points).Field("edges", &Graph::edges);
    }
};

}  // namespace game

// An edge is written as the pair [start, end].
template <>
struct engine::FieldCodec<game::Edge> {
    static void Read(const Json& j, game::Edge& out, LoadContext& ctx) {
        if (!j.is_array() || j.size() != 2 || !j[0].is_number_integer() || !j[1].is_number_integer())
            ctx.Fail("expected an edge [start, end], got " + detail::JsonKind(j));
        out.start = j[0].get<int32_t>();
        out.end = j[1].get<int32_t>();
    }
    static void Copy(const game::Edge& s, game::Edge& d, const CloneMap&) { d = s; }
    static void Hash(const game::Edge& v, Hasher& h) {
        h.Value(v.start);
        h.Value(v.end);
    }
};
