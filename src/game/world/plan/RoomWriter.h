#pragma once

#include "game/world/plan/RoomGrid.h"

namespace game {

/// Writes the objects of one room of a floor plan. All that never moves becomes one model.
class RoomWriter {
public:
    RoomWriter(const engine::Node& plan, const RoomGrid& grid, const RoomGrid::Room& room);

    /// The room with all that is in it; a section if it has a cost.
    engine::Node Building();
    /// The staked-out ground that stands for the room until it is bought.
    engine::Node Plot() const;

private:
    using Edge = RoomGrid::Edge;

    void AddFloor();
    void AddWall(const Edge& edge);
    void AddPost(engine::Vec2 place);
    void AddBarricade(const Edge& edge);
    void AddBuildCircle(const RoomGrid::Room& offered);
    void AddFurniture(const engine::Node& kind);
    engine::Node WalkingSpace() const;
    engine::Node SectionFields() const;

    /// A shape that includes a model, in the plan's colours.
    engine::Node Include(const std::string& model, const std::string& pose) const;
    /// The room's own value for a key, else the plan's.
    const engine::Node* Style(std::string_view key) const;
    std::string WallModel(std::string_view suffix) const;
    std::string LocalPose(const Edge& edge, float inwards = 0) const;

    const engine::Node& m_plan;
    const RoomGrid& m_grid;
    const RoomGrid::Room& m_room;
    engine::Node m_shapes{engine::Node::Kind::List};
    engine::Node m_children{engine::Node::Kind::List};
    std::vector<engine::Vec2> m_posts;
};

}  // namespace game
