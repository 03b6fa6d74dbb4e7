#pragma once

#include "engine/base/Ref.h"
#include "playtest/bot/Floor.h"

namespace game {
class Barricade;
}

namespace playtest {

/// Decides where to stand during one level; the player fires by itself. It holds the barricade that is most pressed,
/// meets those who have broken in, backs away from them while they are near, and steps out of acid.
class Fighter {
public:
    Fighter();

    /// The place to head for until it is next asked.
    engine::Vec2 ChoosePlace();
    /// A room has been built since it surveyed the floor.
    bool IsOutdated() const;

private:
    using Cell = Floor::Cell;
    using Score = std::function<float(Cell)>;

    bool IsHazard(Cell cell) const;
    Floor::Field DistanceToIntruders() const;
    /// The ways from the player on which the intruders don't get there first.
    Floor::Field SafeWays(const Floor::Field& intruders) const;
    void ChooseBarricade(const Floor::Field& ways);
    engine::Vec2 HeadForBest(const Floor::Field& ways, const Score& score) const;

    Floor m_floor;
    std::size_t m_roomCount;
    std::vector<engine::Vec2> m_hazards;  // elevators and build circles, then acid
    std::size_t m_fixedHazards = 0;
    engine::Ref<game::Barricade> m_barricade;
};

}  // namespace playtest
