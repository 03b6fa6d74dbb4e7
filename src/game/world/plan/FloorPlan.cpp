#include "game/world/plan/FloorPlan.h"

#include "engine/assets/Reflect.h"
#include "game/world/plan/Approach.h"
#include "game/world/plan/PlanText.h"
#include "game/world/plan/RoomWriter.h"

namespace game {
using namespace engine;
using namespace PlanText;

namespace {

/// Rectangles as a scatter lists them: centre and size.
using Clearings = std::vector<Vec4>;

/// How far what is scattered keeps from rooms and from the middle of trails. A tree to the south leans over the floor,
/// as the camera sees it.
struct Distances {
    float fromRooms;
    float fromSouthernWalls;
    float fromTrails;
    bool clearsWholeApproach;
};
constexpr Distances kForScenery{1.8f, 3.6f, 2.6f, true};
constexpr Distances kForCover{0.7f, 0.7f, 1.4f, false};
/// How far the field is dressed beyond the outermost rooms, which is as far as the camera sees.
constexpr Vec2 kSouthWestReach{13, 12};
constexpr Vec2 kNorthEastReach{13, 24};

Clearings FindClearings(const Node& plan, const RoomGrid& grid, const Distances& keep) {
    Clearings clearings;
    for (const Node& rectangle : Listed(plan, "clear")) clearings.push_back(ReadValue<Vec4>(rectangle));
    for (const RoomGrid::Room& room : grid.Rooms()) {
        const Vec2 southwards{0, keep.fromSouthernWalls - keep.fromRooms};
        clearings.emplace_back(room.centre - southwards / 2.0f, room.size + 2 * keep.fromRooms + southwards);
        for (const RoomGrid::Edge& edge : room.edges) {
            if (!edge.isBarricade) continue;
            const Approach approach = Approach::Of(grid, room, edge);
            const float width = std::max(2 * keep.fromTrails, keep.clearsWholeApproach ? approach.Width() : 0);
            const Vec2 way = edge.Outwards() * (approach.length + 1);
            clearings.emplace_back(edge.middle + way / 2.0f, glm::max(glm::abs(way), Vec2(width)));
        }
    }
    return clearings;
}

/// The shape, with its scatter (if it has one) kept out of the clearings and by default spread over the whole field.
Node Scattered(Node shape, const RoomGrid& grid, const Clearings& clearings) {
    if (!shape.Find("scatter")) return shape;
    Node scatter = shape.At("scatter");
    if (!scatter.Find("area")) {
        Vec2 low{0}, high{0};
        for (const RoomGrid::Room& room : grid.Rooms()) {
            low = glm::min(low, room.centre - room.size / 2.0f - kSouthWestReach);
            high = glm::max(high, room.centre + room.size / 2.0f + kNorthEastReach);
        }
        const Node field = Map("{}, area: [{}, {}]", Pose((low + high) / 2.0f), high.x - low.x, high.y - low.y);
        shape.Set("at", field.At("at"));
        scatter.Set("area", field.At("area"));
    }
    Node clear = List();
    for (const Node& own : Listed(scatter, "clear")) clear.Append(own);
    for (const Vec4& area : clearings) {
        Node& rectangle = clear.Append(List());
        for (const float number : {area.x, area.y, area.z, area.w}) rectangle.Append(Node::Number(number));
    }
    scatter.Set("clear", clear);
    shape.Set("scatter", scatter);
    return shape;
}

Node Field(const Node& plan, const RoomGrid& grid) {
    Node shapes = List();
    for (const auto& [key, distances] : {std::pair("scenery", kForScenery), std::pair("cover", kForCover)}) {
        const Clearings clearings = FindClearings(plan, grid, distances);
        for (const Node& shape : Listed(plan, key)) shapes.Append(Scattered(shape, grid, clearings));
    }
    Node field = Map("name: Field, MainOutsideDecoration: {{}}");
    field.Set("Model", ModelOf(shapes));
    return field;
}

}  // namespace

Node FloorPlan::Expand(const Node& fields) const {
    fields.AllowOnly({"map", "rooms", "walls", "floor", "palette", "trail", "scenery", "cover", "clear"});
    const RoomGrid grid(fields);
    Node children = List();
    children.Append(Field(fields, grid));
    for (const RoomGrid::Room& room : grid.Rooms()) {
        RoomWriter writer(fields, grid, room);
        if (!room.isFree) children.Append(writer.Plot());
        children.Append(writer.Building());
    }
    Node object(Node::Kind::Map);
    object.Set("children", children);
    return object;
}

}  // namespace game
