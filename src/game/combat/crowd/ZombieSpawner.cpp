/*
 * Picks a point and passes it to the crowd, with a random heading and the barricade to attack.
 * Enabling registers the spawner with the level and the barricade's event, and disabling undoes
 * both.
 */
#include "game/combat/crowd/ZombieSpawner.h"

#include "engine/base/Random.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/world/barricades/Barricade.h"
#include "game/world/level/LevelLogic.h"

namespace game {

using namespace engine;
using Shortcuts::Get;

void ZombieSpawner::SpawnZombie(EZombieType type) {
    const Vec3 position = PickSpawnPoint();
    Get<CrowdController>()->SpawnZombie(type, position, AngleAxis(Random().Range(0.0f, 360.0f), kUp), m_barricade);
}

void ZombieSpawner::OnEnable() {
    if (m_barricade) m_barricade->OnDisableBarricade.Add(this, [this] { Owner().SetActive(false); });
    if (const auto level = Get<LevelLogic>()) level->RegisterSpawner(this);
}

void ZombieSpawner::OnDisable() {
    if (m_barricade) m_barricade->OnDisableBarricade.RemoveAll(this);
    if (const auto level = Get<LevelLogic>()) level->UnregisterSpawner(this);
}

Vec3 ZombieSpawnerArc::PickSpawnPoint() const {
    // The offset runs half the width to either side: a middle of 90 and a range of 60 give
    // directions from 60 to 120 degrees.
    const float offset = Random().Range(-m_anglesRange / 2, m_anglesRange / 2);
    return Position() + AngleAxis(m_angle + offset, kUp) * kForward * m_radius;
}

}  // namespace game
