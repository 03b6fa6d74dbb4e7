#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "engine/base/Math.h"

namespace playtest {

/// Where the player can stand at this moment: the rooms' floors less walls, furniture and stalls, as a grid of cells.
/// The zombies' waypoints would not do, since zombies walk through much that stops the player.
class Floor {
public:
    using Cell = int;
    static constexpr float kFar = std::numeric_limits<float>::infinity();

    /// How far each cell is from the nearest source, in metres, and the way back there.
    struct Field {
        std::vector<float> distance;
        std::vector<Cell> previous;  ///< -1 at a source.
    };
    struct Source {
        Cell cell;
        float distance = 0;
    };
    /// The metres that entering a cell costs on top of the walk, for one who has come `distance`. `kFar` bars it.
    using Toll = std::function<float(Cell cell, float distance)>;

    /// Surveys the rooms that stand. Throws Failure when there is none.
    Floor();

    int CellCount() const { return static_cast<int>(m_isOpen.size()); }
    engine::Vec2 PlaceOf(Cell cell) const;
    Cell NearestCell(engine::Vec2 place) const;

    Field Spread(const std::vector<Source>& sources, const Toll& toll = {}) const;
    /// The corners of the way from the field's source to `goal`, which comes last. Empty when there is no way.
    std::vector<engine::Vec2> WayTo(Cell goal, const Field& field) const;
    /// The cells leave a margin round the player and are half a metre apart, so they miss gaps that the player fits
    /// through. This is a way through those, from `place` to the nearest cell that `isWanted` accepts, which comes
    /// last. Empty when there is none within a few metres, nor within a room's width.
    std::vector<engine::Vec2> SqueezeTo(engine::Vec2 place, const std::function<bool(Cell)>& isWanted) const;

private:
    struct Window {
        engine::Vec2 low{-kFar}, high{kFar};
    };
    Floor(float cellSize, float clearance, Window window);

    /// Surveys a square reaching so many metres each way from `place`.
    std::vector<engine::Vec2> SqueezeWithin(float reach, engine::Vec2 place,
                                            const std::function<bool(Cell)>& isWanted) const;
    Cell CellAt(engine::Vec2 place) const;
    bool IsStraight(Cell from, Cell to, const Field& field) const;

    float m_cellSize = 0;  // metres
    engine::Vec2 m_corner{0};
    int m_width = 0;
    std::vector<char> m_isOpen;  // row by row; the outermost cells never are
};

}  // namespace playtest
