/*
 * Turns one room of a checked floor plan into the nodes of either its finished building or its
 * plot. For a building, the Add methods fill two lists that they share: shapes, which end up
 * merged in one model, and children, which stay objects of their own. Each room has its own
 * writer, so the objects of neighbouring rooms find each other by name alone, and both sides must
 * derive those names in the same way. Poses are relative to the room's centre, while edges and
 * posts are kept in plan coordinates until they are written.
 */
#include "game/world/plan/RoomWriter.h"

#include "engine/assets/Content.h"
#include "engine/assets/Reflect.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/ModelRecipe.h"
#include "game/world/plan/Approach.h"
#include "game/world/plan/PlanText.h"

namespace game {
using namespace engine;
using namespace PlanText;

namespace {

using Edge = RoomGrid::Edge;
using Room = RoomGrid::Room;

// Metres from the middle of an edge into the room, as is the inset of the build circle below.
constexpr float kWaypointInset = 1.3f;
constexpr float kCircleInset = 2;
constexpr float kFloorHeight = 0.012f;
constexpr float kRoomHeight = 3;
// Taken off the whole width and depth, not off each side.
constexpr float kPlotMargin = 1.5f;
constexpr float kCoverDensity = 0.25f;  // on a plot, for each square unit
/// Lower furniture is walked over.
constexpr float kAnkleHeight = 0.3f;

/// Of the barricade or the boards in an opening: "Hall north 2".
std::string NameOf(const Room& room, const Edge& edge) {
    // Other rooms' writers rebuild this name to refer to the object, so a change of format has to
    // reach every "$" reference, too. Numbers restart on each side, which is why the side is part
    // of it.
    return fmt::format("{} {} {}", room.name, EnumName(edge.side), edge.number);
}

/// Whether the opening is shut until the room beyond it is bought.
bool AwaitsNeighbour(const Room& room, const Edge& edge) {
    // The answer depends on the side it is asked from. If an annex can only stand along with the
    // hall, the hall's edge awaits the annex, but the annex's edge doesn't await the hall. A door
    // must have a room beyond it, as that is followed without a check.
    return edge.isDoor && !edge.beyond->StandsWith(room);
}

}  // namespace

// Keeps references only, so all three must outlive the writer. The room has to be the grid's own
// element, not a copy, because its address is compared with those of its neighbours.
RoomWriter::RoomWriter(const Node& plan, const RoomGrid& grid, const Room& room)
    : m_plan(plan), m_grid(grid), m_room(room) {}

// Call it once for each writer: the lists and the posts are never emptied, so a second call would
// write everything twice.
Node RoomWriter::Building() {
    AddFloor();
    m_children.Append(WalkingSpace());
    for (const Edge& edge : m_room.edges) AddWall(edge);
    // Circles for the rooms that are bought from this one stand in here, since those rooms aren't
    // there yet.
    for (const Room& other : m_grid.Rooms()) {
        if (other.from == &m_room && !other.isFree) AddBuildCircle(other);
    }
    if (const Node* furniture = m_room.text->Find("furniture")) {
        for (const Node& kind : furniture->Entries()) AddFurniture(kind);
    }
    for (const Node& shape : Listed(*m_room.text, "shapes")) m_shapes.Append(shape);
    for (const Node& child : Listed(*m_room.text, "children")) m_children.Append(child);

    Node building = Map("name: '{}', {}", m_room.name, Pose(m_room.centre));
    if (!m_room.isFree) building.Set("Section", SectionFields());
    building.Set("Model", ModelOf(m_shapes));
    building.Set("children", m_children);
    return building;
}

// Works on a list of its own and leaves the building's lists alone.
Node RoomWriter::Plot() const {
    Node shapes = List();
    for (const Edge& edge : m_room.edges) {
        // No line is drawn where a neighbour that is sure to stand already has its wall, nor
        // across a door.
        const bool isOtherRoomsWall = edge.beyond && edge.beyond->StandsWith(m_room);
        if (!isOtherRoomsWall && !edge.isDoor) shapes.Append(Include("models/base/plot:line", LocalPose(edge, 0.4f)));
    }
    // The middle of a corner cell: a room of 6 by 9 gives (1.5, 3), so the timber lies at (-1.5,
    // -3) and the bricks at (1.5, 3).
    const Vec2 corner = m_room.size / 2.0f - RoomGrid::kCellSize / 2;
    shapes.Append(Include("models/base/plot:timber", Pose(-corner)));
    shapes.Append(Include("models/base/plot:bricks", Pose(corner)));

    const Vec2 overgrown = m_room.size - kPlotMargin;
    // Of the plan's cover only scattered shapes are used, with their place and spread replaced to
    // fit this plot. A room of 6 by 6 leaves 4.5 by 4.5, and 20.25 * 0.25 rounds to 5 pieces.
    for (Node shape : Listed(m_plan, "cover")) {
        if (!shape.Find("scatter")) continue;
        shape.Set("at", Node::Text("0"));
        shape.Set("scatter", Map("count: {}, area: [{}, {}], spacing: 1",
                                 RoundToInt(overgrown.x * overgrown.y * kCoverDensity), overgrown.x, overgrown.y));
        shapes.Append(shape);
    }
    for (const Node& shape : Listed(*m_room.text, "plot")) shapes.Append(shape);

    Node plot = Map("name: '{} plot', {}", m_room.name, Pose(m_room.centre));
    plot.Set("Model", ModelOf(shapes));
    return plot;
}

// Lists what has to vanish when the room is bought: its plot, and whatever closes the neighbours'
// doors towards it.
Node RoomWriter::SectionFields() const {
    Node cleared = List();
    cleared.Append(Node::Text("$" + m_room.name + " plot"));
    for (const Edge& edge : m_room.edges) {
        if (!edge.isDoor) continue;
        const Edge& theirs = RoomGrid::OtherSide(edge);
        // Asked from the neighbour's side, with the same test by which its own writer puts up
        // boards in AddWall. The two must stay alike, or a name here would refer to nothing.
        if (AwaitsNeighbour(*edge.beyond, theirs)) cleared.Append(Node::Text("$" + NameOf(*edge.beyond, theirs)));
    }
    Node fields(Node::Kind::Map);
    fields.Set("m_uniqueId", m_room.text->At("id"));
    fields.Set("m_cost", m_room.text->At("cost"));
    fields.Set("m_objectsToDisableOnUnlock", cleared);
    return fields;
}

void RoomWriter::AddFloor() {
    Node floor = Map("plane: [{}, {}], at: [0, {}, 0], shadow: false, material: 'materials/world:ground_inside'",
                     m_room.size.x, m_room.size.y, kFloorHeight);
    if (const Node* style = Style("floor")) {
        // Both items are read by index below, so the count has to be checked first.
        if (style->Items().size() != 2) style->Fail("expected a pattern and a colour");
        const Node& pattern = style->Items()[0];
        floor.Set("material", Node::Text(Content::ResolvePath("materials/world:" + pattern.AsText(), pattern)));
        floor.Set("color", style->Items()[1]);
    }
    m_shapes.Append(floor);
}

// Puts a waypoint inside each door and barricade. Both rooms at a door write their own, even where
// AddWall leaves the wall to one of them, so the link across runs both ways.
Node RoomWriter::WalkingSpace() const {
    Node waypoints = List();
    for (const Edge& edge : m_room.edges) {
        if (!edge.isDoor && !edge.isBarricade) continue;
        Node waypoint = Map("template: 'templates/base/kit:waypoint', name: '{} way', {}", NameOf(m_room, edge),
                            LocalPose(edge, kWaypointInset));
        if (edge.isDoor) {
            const std::string across = NameOf(*edge.beyond, RoomGrid::OtherSide(edge));
            waypoint.Set("Waypoint", Map("m_connectedWaypoint: ['${} way']", across));
        }
        waypoints.Append(waypoint);
    }
    // A room without openings still gets one waypoint, in its middle.
    if (waypoints.Items().empty()) waypoints.Append(Map("template: 'templates/base/kit:waypoint'"));

    Node space = Map("template: 'templates/base/kit:room', name: '{} room', BoxCollider: {{m_size: [{}, {}, {}]}}",
                     m_room.name, m_room.size.x, kRoomHeight, m_room.size.y);
    space.Set("children", waypoints);
    return space;
}

void RoomWriter::AddWall(const Edge& edge) {
    // Keeps a shared wall from being written twice. A bought room leaves it to a neighbour that is
    // sure to stand; of two free rooms, the earlier in the grid writes it. Where neither is sure
    // of the other, both write it, since either may stand alone.
    if (edge.beyond && edge.beyond->StandsWith(m_room) && (!m_room.isFree || edge.beyond < &m_room)) return;

    // Swapping the axes turns the outward direction into one along the wall: north (0, 1) becomes
    // (1.5, 0), so the posts stand 1.5 m west and east of the middle.
    const Vec2 halfLength = glm::abs(Vec2(edge.Outwards().y, edge.Outwards().x)) * (RoomGrid::kCellSize / 2);
    AddPost(edge.middle - halfLength);
    AddPost(edge.middle + halfLength);
    // The barricade is tested first, so an opening that is a door as well gets no boards. A door
    // to a room that is sure to stand gets the threshold alone.
    if (edge.isBarricade) {
        AddBarricade(edge);
    } else if (AwaitsNeighbour(m_room, edge)) {
        m_children.Append(
            Map("template: 'templates/base/kit:boards', name: '{}', {}", NameOf(m_room, edge), LocalPose(edge)));
    } else if (!edge.isDoor) {
        m_children.Append(Map("template: 'templates/base/kit:wall', {}", LocalPose(edge)));
        m_shapes.Append(Include(WallModel(""), LocalPose(edge)));
    }
    if (edge.isDoor || edge.isBarricade) m_shapes.Append(Include("models/base/walls:threshold", LocalPose(edge)));
}

// Takes plan coordinates, so that places can be compared between rooms. Adjoining edges ask for
// the same post: with middles at x 0 and 3, both want one at 1.5.
void RoomWriter::AddPost(Vec2 place) {
    if (std::ranges::count(m_posts, place) > 0) return;
    for (const Room& earlier : m_grid.Rooms()) {
        // An earlier room that always stands with this one and touches the place is left to
        // provide the post.
        if (&earlier < &m_room && earlier.StandsWith(m_room) && earlier.Contains(place)) return;
    }
    m_posts.push_back(place);
    m_shapes.Append(Include(WallModel("_post"), Pose(place - m_room.centre)));
}

// Links the outside of the barricade to the waypoint that WalkingSpace names after the same edge.
// Doubled braces are literal ones in the format.
void RoomWriter::AddBarricade(const Edge& edge) {
    const Approach approach = Approach::Of(m_grid, m_room, edge);
    const std::string name = NameOf(m_room, edge);
    Node parts =
        Map("Outside: {{Waypoint: {{m_connectedWaypoint: ['${} way']}}}}, "
            "Spawner: {{ZombieSpawnerArc: {{m_radius: {}, m_angle: {}, m_anglesRange: {}}}}}",
            name, approach.length, edge.Degrees(), approach.degrees);
    if (const Node* colour = m_plan.Find("trail")) parts.Set("Trail", Map("Model: {{color: '{}'}}", colour->AsText()));
    // Leaning out, the planks would be edge-on to the camera.
    if (edge.side == Side::south) parts.Set("Visual", Map("rotate: 180"));
    Node barricade = Map("template: templates/base/barricade, name: '{}', {}", name, LocalPose(edge));
    barricade.Set("set", parts);
    m_children.Append(barricade);
}

// A circle given in the text is already relative to the room. Otherwise it lies 2 m inside the
// first door to the offered room, which must then exist: a door at (0, 4.5) on the north side of a
// room centred on 0 gives (0, 2.5).
void RoomWriter::AddBuildCircle(const Room& offered) {
    const Node* place = offered.text->Find("circle");
    const auto door =
        std::ranges::find_if(m_room.edges, [&](const Edge& e) { return e.isDoor && e.beyond == &offered; });
    m_children.Append(
        Map("template: templates/base/build_circle, name: '{} circle', {}, "
            "set: {{Unlocker: {{SectionUnlocker: {{m_sectionId: '{}'}}}}}}",
            offered.name,
            Pose(place ? ReadValue<Vec2>(*place) : door->middle - door->Outwards() * kCircleInset - m_room.centre),
            offered.text->At("id").AsText()));
}

// The key names the model, as a full path if it has a slash, and the items are the places where it
// stands.
void RoomWriter::AddFurniture(const Node& kind) {
    const bool isPath = kind.Key().find('/') != std::string::npos;
    const std::string model = Content::ResolvePath((isPath ? "" : "models/base/furniture:") + kind.Key(), kind);
    const Bounds bounds = Content::Load<ModelAsset>(model)->GetMesh().bounds;
    for (const Node& place : kind.Items()) {
        auto numbers = ReadValue<std::vector<float>>(place);
        if (numbers.size() != 2 && numbers.size() != 3) place.Fail("expected [x, z] or [x, z, degrees]");
        // Fills in 0 degrees where only x and z are given.
        numbers.resize(3);
        const std::string pose = Pose({numbers[0], numbers[1]}, numbers[2]);
        m_shapes.Append(Include(model, pose));
        if (bounds.max.y < kAnkleHeight) continue;
        // The box reaches from 0 to 2 m whatever the model's height; only its width and depth
        // follow the bounds, whose extents are half sizes.
        m_children.Append(Map(
            "template: 'templates/base/kit:furniture', name: '{}', {}, "
            "BoxCollider: {{m_center: [{}, 1, {}], m_size: [{}, 2, {}]}}",
            kind.Key(), pose, bounds.Centre().x, bounds.Centre().z, 2 * bounds.Extents().x, 2 * bounds.Extents().z));
    }
}

// Passes on just those plan colours that the model's own palette names.
Node RoomWriter::Include(const std::string& model, const std::string& pose) const {
    Node shape = Map("model: '{}', {}", model, pose);
    const Node* palette = m_plan.Find("palette");
    if (!palette) return shape;
    Node colours(Node::Kind::Map);
    const auto& named = Content::Load<ModelAsset>(model)->Recipe().palette;
    for (const Node& colour : palette->Entries()) {
        if (named.contains(colour.Key())) colours.Set(colour.Key(), colour);
    }
    shape.Set("palette", colours);
    return shape;
}

const Node* RoomWriter::Style(std::string_view key) const {
    const Node* own = m_room.text->Find(key);
    return own ? own : m_plan.Find(key);
}

// The suffix is joined to the style, so "plaster" with "_post" needs a model called
// "plaster_post".
std::string RoomWriter::WallModel(std::string_view suffix) const {
    const Node* style = Style("walls");
    return Content::ResolvePath(fmt::format("models/base/walls:{}{}", style ? style->AsText() : "plaster", suffix),
                                style ? *style : m_plan);
}

std::string RoomWriter::LocalPose(const Edge& edge, float inwards) const {
    return Pose(edge.middle - edge.Outwards() * inwards - m_room.centre, edge.Degrees());
}

}  // namespace game
