/*
 * Reads a base plan's letter map into rooms with walls cut into cell-long edges, and marks which
 * edges are doors or barricades. The constructor works in passes over the rooms, because later
 * ones follow pointers and sizes that earlier ones set. Other code then asks which room, if any,
 * is in a barricade's way. Contradictions found in the plan are reported on the node concerned.
 */
#include "game/world/plan/RoomGrid.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/render/Bounds.h"
#include "game/world/plan/PlanText.h"

namespace game {
using namespace engine;

namespace {

constexpr char kOpenField = '.';
// Indexed by `Side`, so both must keep the same order.
constexpr Vec2 kOutwards[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

/// Of an even count, the western or northern of the two.
RoomGrid::Edge& Middle(const std::vector<RoomGrid::Edge*>& edges) {
    return *edges[(edges.size() - 1) / 2];
}

template <class Predicate>
std::vector<RoomGrid::Edge*> EdgesWhere(RoomGrid::Room& room, Predicate matches) {
    std::vector<RoomGrid::Edge*> found;
    for (RoomGrid::Edge& edge : room.edges) {
        if (matches(edge)) found.push_back(&edge);
    }
    return found;
}

void Open(RoomGrid::Edge& edge) {
    edge.isDoor = RoomGrid::OtherSide(edge).isDoor = true;
}

}  // namespace

Vec2 RoomGrid::Edge::Outwards() const {
    return kOutwards[static_cast<int>(side)];
}

bool RoomGrid::Room::Contains(Vec2 place) const {
    return glm::all(glm::lessThanEqual(glm::abs(place - centre), size / 2.0f));
}

bool RoomGrid::Room::StandsWith(const Room& other) const {
    // True if this room is there whenever `other` is. With B from A and C from B, B stands with C,
    // but C with B only if C is free. The recursion ends because `ReadPurchase` lets a room follow
    // only earlier ones.
    return isFree || this == &other || (other.from && StandsWith(*other.from));
}

RoomGrid::RoomGrid(const Node& plan) {
    for (const Node& text : plan.At("rooms").Entries()) {
        text.AllowOnly({"name", "from", "id", "cost", "circle", "barricades", "doors", "floor", "walls", "furniture",
                        "shapes", "plot", "children"});
        const std::string& name = text.At("name").AsText();
        if (std::ranges::count(m_rooms, name, &Room::name) > 0) text.Fail("there are two rooms of this name");
        m_rooms.emplace_back().name = name;
        // Points into the plan, which must outlive the grid's use of it.
        m_rooms.back().text = &text;
    }
    if (m_rooms.empty()) plan.Fail("a base needs a room");
    ReadMap(plan.At("map"));
    for (Room& room : m_rooms) Outline(room);
    for (Room& room : m_rooms) ReadPurchase(room);
    // Barricades need `from` and `isFree` of the other rooms too, and come before doors so that a
    // passage they open isn't opened a second time elsewhere on the wall.
    for (Room& room : m_rooms) {
        for (const Node& place : PlanText::Listed(*room.text, "barricades")) PlaceBarricade(room, place);
    }
    for (Room& room : m_rooms) {
        if (room.from) PlaceDoor(room, *room.from, room.text->At("from"));
        for (const Node& letter : PlanText::Listed(*room.text, "doors")) PlaceDoor(room, Lettered(letter), letter);
    }
}

void RoomGrid::ReadMap(const Node& map) {
    std::vector<Bounds> extents(m_rooms.size());
    std::vector<float> areas(m_rooms.size());
    Vec3 cell = kZero;
    for (const char letter : map.AsText()) {
        if (letter == '\n') cell = {0, 0, cell.z - kCellSize};
        if (letter == '\n' || letter == ' ') continue;
        cell.x += kCellSize;
        if (letter == kOpenField) continue;
        const auto room =
            std::ranges::find(m_rooms, std::string(1, letter), [](const Room& r) { return r.text->Key(); });
        if (room == m_rooms.end()) map.Fail(fmt::format("there is no room {}", letter));
        extents[room - m_rooms.begin()].Include(Bounds::Around(cell, Vec3(kCellSize / 2)));
        areas[room - m_rooms.begin()] += kCellSize * kCellSize;
    }

    for (std::size_t i = 0; i < m_rooms.size(); ++i) {
        Room& room = m_rooms[i];
        // The first room becomes the origin, so open field around the edge of the map shifts
        // nothing.
        const Vec3 centre = extents[i].Centre() - extents[0].Centre();
        room.centre = {centre.x, centre.z};
        room.size = 2.0f * Vec2(extents[i].Extents().x, extents[i].Extents().z);
        // An L of three cells has a box of four, so the areas differ and the plan is refused.
        if (room.size.x * room.size.y != areas[i]) room.text->Fail("its letter must fill one rectangle of the map");
    }
}

void RoomGrid::Outline(Room& room) {
    for (const Side side : EnumValues<Side>()) {
        const Vec2 out = kOutwards[static_cast<int>(side)];
        // Walls are walked eastwards or southwards, so number 1 is the western or northern end of
        // each side.
        const Vec2 along = out.x == 0 ? Vec2(1, 0) : Vec2(0, -1);
        const Vec2 start = room.centre + (out - along) * room.size / 2.0f;
        const int count = RoundToInt(Length(along * room.size) / kCellSize);
        for (int i = 0; i < count; ++i) {
            Edge edge{side, i + 1, start + along * (static_cast<float>(i) + 0.5f) * kCellSize};
            for (Room& other : m_rooms) {
                // One step outwards, as the middle itself lies on the border of both rooms.
                if (other.Contains(edge.middle + out)) edge.beyond = &other;
            }
            room.edges.push_back(edge);
        }
    }
}

void RoomGrid::ReadPurchase(Room& room) {
    room.isFree = !room.text->Find("cost");
    if (&room == &m_rooms.front()) {
        if (!room.isFree || room.text->Find("from")) room.text->Fail("the first room has no `cost` and no `from`");
        return;
    }
    const Node& from = room.text->At("from");
    room.from = &Lettered(from);
    if (room.from >= &room) from.Fail("name a room that is listed earlier");
    if (room.isFree && !room.from->isFree) from.Fail("a room without a cost can't follow one that has a cost");
}

void RoomGrid::PlaceBarricade(Room& room, const Node& place) {
    std::istringstream words(place.AsText());
    std::string sideName;
    int number = 0;
    words >> sideName >> number;
    const std::optional<Side> side = ParseEnum<Side>(sideName);
    // A missing number stays 0 and matches the whole side, so "north" gives its middle cell and
    // "north 2" the second; an unknown side matches nothing.
    const auto edges =
        EdgesWhere(room, [&](const Edge& edge) { return edge.side == side && (number == 0 || edge.number == number); });
    if (edges.empty()) place.Fail("expected north, east, south or west, and perhaps the number of a cell on that side");

    Edge& edge = Middle(edges);
    edge.isBarricade = true;
    if (!edge.beyond) return;
    // Such a neighbour is there whenever this room is, so the barricade would never face the
    // field.
    if (edge.beyond->StandsWith(room)) place.Fail("it would open into " + edge.beyond->name);
    Open(edge);
}

void RoomGrid::PlaceDoor(Room& room, Room& other, const Node& where) {
    const auto shared = EdgesWhere(room, [&](const Edge& edge) { return edge.beyond == &other; });
    if (shared.empty()) {
        if (&other == room.from && room.text->Find("circle")) return;  // another floor, reached by elevator
        where.Fail("the two rooms share no wall");
    }
    // A barricade, or the other room's list, may have opened the wall already; then this adds
    // nothing.
    if (std::ranges::none_of(shared, &Edge::isDoor)) Open(Middle(shared));
}

RoomGrid::Room& RoomGrid::Lettered(const Node& letter) {
    const auto room = std::ranges::find(m_rooms, letter.AsText(), [](const Room& r) { return r.text->Key(); });
    if (room == m_rooms.end()) letter.Fail("there is no room of this letter");
    return *room;
}

RoomGrid::Edge& RoomGrid::OtherSide(const Edge& edge) {
    return *std::ranges::find(edge.beyond->edges, edge.middle, &Edge::middle);
}

const RoomGrid::Room* RoomGrid::Obstacle(const Edge& barricade, Vec2 place) const {
    for (const Room& room : m_rooms) {
        // A room doesn't block if the one beyond the barricade is there whenever it is, since by
        // then the barricade's edge leads indoors.
        if (room.Contains(place) && !(barricade.beyond && barricade.beyond->StandsWith(room))) return &room;
    }
    return nullptr;
}

}  // namespace game
