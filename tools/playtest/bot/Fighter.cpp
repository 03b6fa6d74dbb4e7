#include "playtest/bot/Fighter.h"

#include <algorithm>
#include <map>

#include "engine/scene/Scene.h"
#include "game/Shortcuts.h"
#include "game/combat/acid/AcidBall.h"
#include "game/combat/acid/AcidPuddle.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/weapons/WeaponBase.h"
#include "game/world/barricades/Barricade.h"
#include "game/world/barricades/BarricadeManager.h"
#include "game/world/elevator/ElevatorTrigger.h"
#include "game/world/navigation/Navigation.h"
#include "game/world/sections/SectionUnlockerTrigger.h"
#include "playtest/Walking.h"

namespace playtest {
namespace {

using namespace engine;
using namespace game;
using Shortcuts::Get;

// Metres.
constexpr float kBiteReach = 1.9f;
constexpr float kComfort = 4.5f;  // between the player and the nearest intruder, if the weapon reaches that far
constexpr float kPostDepth = 2.5f;
constexpr float kHazardReach = 1.7f;
constexpr float kLongestRetreat = 14;

constexpr float kZombiePace = 0.55f;  // of the player's
constexpr float kLoyalty = 2;         // how much more pressed another barricade must be to leave this one

const ZombieRoster& Zombies() {
    return Get<CrowdController>()->Zombies();
}

Vec2 Behind(const Barricade& barricade, float depth) {
    return OnGround(barricade.Position() - barricade.Owner().Forward() * depth);
}

/// Out of the reach of bombers, if the weapon allows.
Vec2 PostAt(const Barricade& barricade) {
    return Behind(barricade, std::min(kPostDepth, Get<PlayerController>()->CurrentWeapon()->ShootRange / 3));
}

/// Its post; but the last few attackers may stand behind the wall, and are seen only from up close and across.
Vec2 FiringPlace(const Barricade& barricade) {
    constexpr int kFew = 3;
    constexpr float kAtThePlanks = 0.8f;
    int count = 0;
    std::optional<Vec2> attacker;
    for (const ZombieInfo& zombie : Zombies()) {
        if (zombie.Barricade.Get() != &barricade) continue;
        if (++count > kFew) return PostAt(barricade);
        if (zombie.ZombieState == ZombieInfo::EZombieState::ATTACK) attacker = OnGround(zombie.Position());
    }
    if (!attacker) return PostAt(barricade);
    return Behind(barricade, kAtThePlanks) + Normalized(OnGround(barricade.Position()) - *attacker) / 2.0f;
}

bool HasSpitters() {
    for (const ZombieInfo& zombie : Zombies()) {
        if (zombie.ZombieState == ZombieInfo::EZombieState::SPIT) return true;
    }
    return false;
}

void AddAcid(std::vector<Vec2>& places) {
    for (const auto& ball : Scenes::FindAll<AcidBall>()) places.push_back(OnGround(ball->LandingPoint()));
    for (const auto& puddle : Scenes::FindAll<AcidPuddle>()) places.push_back(OnGround(puddle->Position()));
}

}  // namespace

Fighter::Fighter() : m_roomCount(Get<Navigation>()->Rooms().size()) {
    for (const auto& platform : Scenes::FindAll<ElevatorTrigger>()) m_hazards.push_back(OnGround(platform->Position()));
    for (const auto& circle : Scenes::FindAll<SectionUnlockerTrigger>())
        m_hazards.push_back(OnGround(circle->Position()));
    m_fixedHazards = m_hazards.size();
}

bool Fighter::IsOutdated() const {
    return m_roomCount != Get<Navigation>()->Rooms().size();
}

Vec2 Fighter::ChoosePlace() {
    // Looking for acid walks the whole scene, so it is done only while there may be some.
    const bool hadAcid = m_hazards.size() > m_fixedHazards;
    m_hazards.resize(m_fixedHazards);
    if (hadAcid || HasSpitters()) AddAcid(m_hazards);

    const PlayerController& player = *Get<PlayerController>();
    const Cell here = m_floor.NearestCell(PlayerPlace());
    const Floor::Field intruders = DistanceToIntruders();
    const float gap = intruders.distance[here];
    const float comfort = std::min(kComfort, player.CurrentWeapon()->ShootRange * 0.75f);
    const bool isUnderfoot = IsHazard(here);

    if (gap < comfort) {
        const Floor::Field ways = SafeWays(intruders);
        return HeadForBest(ways, [&](Cell cell) {
            const float walk = ways.distance[cell];
            return walk > kLongestRetreat ? -Floor::kFar : intruders.distance[cell] - walk * kZombiePace;
        });
    }
    // No place chosen below is a hazard, so one underfoot is left on the way the bot goes anyway. Fleeing from it
    // would turn the bot back whenever its way clips a hazard's margin, and it would come again at once.
    if (gap != Floor::kFar && player.CurrentInfo() && !isUnderfoot) return PlayerPlace();

    const Floor::Field ways = SafeWays(intruders);
    if (gap != Floor::kFar) {
        return HeadForBest(ways, [&](Cell cell) {
            return -std::abs(intruders.distance[cell] - comfort) - ways.distance[cell] * 0.1f;
        });
    }
    ChooseBarricade(ways);
    const Vec2 post = m_barricade ? FiringPlace(*m_barricade) : PlayerPlace();
    return HeadForBest(ways, [&](Cell cell) { return -Length(m_floor.PlaceOf(cell) - post); });
}

bool Fighter::IsHazard(Cell cell) const {
    const Vec2 place = m_floor.PlaceOf(cell);
    return std::ranges::any_of(m_hazards, [place](Vec2 hazard) { return Length(hazard - place) < kHazardReach; });
}

Floor::Field Fighter::DistanceToIntruders() const {
    constexpr float kAtTheBreach = 6;  // metres
    std::vector<Floor::Source> sources;
    for (const ZombieInfo& zombie : Zombies()) {
        if (zombie.WillDie) continue;
        const Vec2 place = OnGround(zombie.Position());
        if (!zombie.CurrentRooms.empty()) {
            sources.push_back({m_floor.NearestCell(place)});
        } else if (zombie.Barricade && zombie.Barricade->IsDestroyed()) {
            const Vec2 breach = Behind(*zombie.Barricade, 1);
            const float distance = Length(place - breach);
            if (distance < kAtTheBreach) sources.push_back({m_floor.NearestCell(breach), distance});
        }
    }
    return m_floor.Spread(sources);
}

Floor::Field Fighter::SafeWays(const Floor::Field& intruders) const {
    const Cell here = m_floor.NearestCell(PlayerPlace());
    // One who is already within reach may go wherever it gets no worse.
    const float margin = std::min(kBiteReach, intruders.distance[here] - 0.3f);
    return m_floor.Spread({{here}}, [&](Cell cell, float walk) {
        if (intruders.distance[cell] - walk * kZombiePace < margin) return Floor::kFar;
        return IsHazard(cell) ? 1.0f : 0.0f;
    });
}

void Fighter::ChooseBarricade(const Floor::Field& ways) {
    constexpr float kHalfPressure = 6;  // metres from its barricade at which a zombie counts half
    constexpr float kHalfWorth = 25;    // metres of walking that halve the worth of going
    const auto& barricades = Get<BarricadeManager>()->Barricades;
    std::vector<float> pressures(barricades.size());
    for (const ZombieInfo& zombie : Zombies()) {
        const auto own = std::ranges::find(barricades, zombie.Barricade);
        if (own == barricades.end()) continue;
        const float distance = Distance(zombie.Position(), zombie.Barricade->Position());
        pressures[own - barricades.begin()] += zombie.GetBarricadeDamage() / (1 + distance / kHalfPressure);
    }
    const Ref<Barricade> held = m_barricade;
    float most = 0;
    for (std::size_t i = 0; i < barricades.size(); ++i) {
        const float walk = ways.distance[m_floor.NearestCell(PostAt(*barricades[i]))];
        const float worth = pressures[i] / (1 + walk / kHalfWorth) * (barricades[i] == held ? kLoyalty : 1);
        if (worth > most) most = worth, m_barricade = barricades[i];
    }
}

Vec2 Fighter::HeadForBest(const Floor::Field& ways, const Score& score) const {
    std::optional<Cell> best;
    float highest = -Floor::kFar;
    for (Cell cell = 0; cell < m_floor.CellCount(); ++cell) {
        if (ways.distance[cell] == Floor::kFar) continue;
        if (const float value = score(cell); value > highest && !IsHazard(cell)) highest = value, best = cell;
    }
    if (!best) return PlayerPlace();
    const std::vector<Vec2> way = m_floor.WayTo(*best, ways);
    // Aiming past a corner keeps the pace up.
    return way.size() == 1 ? way.front() : way.front() + Normalized(way.front() - PlayerPlace()) * 0.6f;
}

}  // namespace playtest
