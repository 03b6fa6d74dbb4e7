#pragma once

#include <string>
#include <vector>

#include "engine/assets/Node.h"
#include "engine/base/Describe.h"
#include "engine/base/Math.h"

namespace game {

/// Clockwise from +z.
BOOST_DEFINE_ENUM_CLASS(Side, north, east, south, west)

/// The geometry of a floor plan: rectangular rooms on a grid of square cells, and what stands on each cell's length of
/// their outlines. Places are (x, z) in metres from the middle of the first room.
/// Making one checks the plan, and throws a `ContentError` that points at the first mistake.
class RoomGrid {
public:
    static constexpr float kCellSize = 3;

    struct Room;

    struct Edge {
        Side side = Side::north;
        int number = 0;  ///< From 1 at the west or north end of its side.
        engine::Vec2 middle{0};
        Room* beyond = nullptr;
        bool isDoor = false;
        bool isBarricade = false;  ///< With a room beyond it is a door too, once that room stands.

        engine::Vec2 Outwards() const;
        float Degrees() const { return 90.0f * static_cast<float>(side); }
    };

    struct Room {
        const engine::Node* text = nullptr;
        std::string name;
        Room* from = nullptr;  ///< Where it is bought.
        bool isFree = false;   ///< Stands from the start.
        engine::Vec2 centre{0};
        engine::Vec2 size{0};
        std::vector<Edge> edges;

        /// Outlines included.
        bool Contains(engine::Vec2 place) const;
        /// Whether it is always there when `other` is.
        bool StandsWith(const Room& other) const;
    };

    /// The plan must outlive it.
    explicit RoomGrid(const engine::Node& plan);
    RoomGrid(const RoomGrid&) = delete;

    const std::vector<Room>& Rooms() const { return m_rooms; }
    /// The same stretch of wall, as the room beyond it has it.
    static Edge& OtherSide(const Edge& edge);
    /// The room at that place, unless it is none or the barricade is gone by the time it stands.
    const Room* Obstacle(const Edge& barricade, engine::Vec2 place) const;

private:
    void ReadMap(const engine::Node& map);
    void Outline(Room& room);
    void ReadPurchase(Room& room);
    void PlaceBarricade(Room& room, const engine::Node& place);
    void PlaceDoor(Room& room, Room& other, const engine::Node& where);
    Room& Lettered(const engine::Node& letter);

    std::vector<Room> m_rooms;
};

}  // namespace game
