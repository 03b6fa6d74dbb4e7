/*
 * Keeps the crowd's records from spawn to removal and drives them from the physics step. InitLevel
 * works out the base values, RegisterZombie copies them into each new record, and FixedUpdate
 * hands the live ones to a CrowdStep built afresh for that step. A counted death goes through
 * OnZombieKilled, which ends in UnregisterZombie; the return to the lobby calls the latter
 * directly. World, level and player are looked up when needed, but the spawn level is remembered
 * from InitLevel.
 */
#include "game/combat/crowd/CrowdController.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "framework/core/pools/MasterPool.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/CrowdStep.h"
#include "game/combat/crowd/ZombieGameLevel.h"
#include "game/combat/player/PlayerController.h"
#include "game/world/barricades/Barricade.h"
#include "game/world/hub/MasterPoolReference.h"
#include "game/world/worlds/WorldManager.h"

namespace game {
namespace {

using namespace engine;
using Shortcuts::Get;
using VeskLib::EGameState;
using VeskLib::MasterPool;

/// With no more than these left, one that is stuck outside would keep the level from ending.
constexpr int kStragglers = 9;

// The enumerator is the index, so the template list must keep the order of EZombieType. A type
// beyond its end throws.
const Object& TemplateOf(EZombieType type) {
    return *Get<MasterPoolReference>()->ZombieTemplates().at(static_cast<std::size_t>(type));
}

// A zombie inside a room is never removed this way. Outside, an inactive barricade is reason
// enough; otherwise the safety check decides, and it is given time only in steps where few are
// left.
bool MustDespawn(ZombieInfo& zombie, bool fewLeft) {
    if (!zombie.CurrentRooms.empty()) return false;
    const Barricade* barricade = zombie.Barricade;
    if (barricade && !barricade->Owner().IsActive()) return true;
    return fewLeft && zombie.CheckForSafetyDespawn(Time::kFixedStep);
}

}  // namespace

void CrowdController::Awake() {
    Shortcuts::InitSingleton(this);
    std::vector<int>& killCounts = Shortcuts::SaveData().ZombieTypeKillCount;
    // Grows the saved table to cover each zombie type and never shrinks it, so old counts stay.
    // Without this the checked access in OnZombieKilled would throw for a type the save has no
    // entry for.
    killCounts.resize(std::max(killCounts.size(), Enumerators<EZombieType>().size()));

    const auto& parameters = Shortcuts::GameParameters();
    m_zombieCoinFormula = parameters.ZombieCoinFormula.ToFormula();
    m_kamikazeDamageFormula = parameters.KamikazeDamageFormula.ToFormula();
    m_zombieSpeedFactorFormula = parameters.ZombieSpeedFactorFormula.ToFormula();
    m_zombieHealthFactorFormula = parameters.ZombieHealthFactorFormula.ToFormula();

    const auto dismissAll = [this](EGameState, EGameState) {
        for (ZombieInfo& zombie : m_zombies) UnregisterZombie(zombie);
    };
    Shortcuts::GameStateManager()->RegisterOnEnterState(EGameState::LOBBY, {this, dismissAll});
}

// The objects are not returned to their pools here; the records just get their despawn call.
void CrowdController::OnDestroy() {
    for (ZombieInfo& zombie : m_zombies) zombie.OnDespawn();
}

void CrowdController::FixedUpdate() {
    m_zombies.Tidy();
    m_zombieToDespawn.clear();
    const CrowdStep step(*this, Get<PlayerController>());
    // Counted once before the walk, so that removals during it do not change the rule for the
    // zombies that come later. It holds at 9 and fails at 10.
    const bool fewLeft = m_zombies.Count() <= kStragglers;

    for (ZombieInfo& zombie : m_zombies) {
        if (!zombie.ZombieObject) {
            m_zombies.Remove(zombie);  // destroyed with its scene
        } else if (zombie.IsFakeZombie) {
            continue;
        } else if (MustDespawn(zombie, fewLeft)) {
            m_zombieToDespawn.push_back(&zombie);
        } else {
            step.Advance(zombie);
        }
    }
    // Done after the walk, so these deaths and whatever they set off do not mix with the moves of
    // this step. One point more than full health is dealt: 21 for a maximum of 20.
    for (auto doomed = m_zombieToDespawn.rbegin(); doomed != m_zombieToDespawn.rend(); ++doomed) {
        (*doomed)->Hurt((*doomed)->MaxHealth + 1, *doomed);
    }
}

ZombieInfo* CrowdController::FindNearest(const TargetSearch& search) const {
    ZombieInfo* nearest = nullptr;
    // Starting from the range limit lets one comparison check both range and nearness: with a
    // limit of 25, distances of 16, 9 and 12 leave the 9.
    float best = search.sqrRange;
    for (ZombieInfo& zombie : m_zombies) {
        if (zombie.WillDie) continue;
        const float sqrDistance = search.SqrDistance(zombie.Position());
        if (sqrDistance > best) continue;
        best = sqrDistance;
        nearest = &zombie;
    }
    return nearest;
}

void CrowdController::ScanFromPlayer(const TargetSearch& search, std::vector<ZombieInfo*>& inRange) const {
    inRange.clear();
    for (ZombieInfo& zombie : m_zombies) {
        if (zombie.WillDie) continue;
        // Stored before the range test because CrowdStep compares it with ranges of its own, for
        // zombies out of this search's reach too. Doomed zombies keep their last value.
        zombie.SqrDistanceToPlayer = search.SqrDistance(zombie.Position());
        if (zombie.SqrDistanceToPlayer <= search.sqrRange) inRange.push_back(&zombie);
    }
}

void CrowdController::InitLevel(float zombieSpawnLevel, const ZombieGameLevel& zombieGameLevel) {
    // Must come first, since FullSpeed reads it below.
    m_zombieSpawnLevel = zombieSpawnLevel;
    const WorldDefinition& world = *Get<WorldManager>()->CurrentWorldDefinition();
    const FormulaVariables variables{{"zombie_level", zombieSpawnLevel},
                                     {"level", Shortcuts::LevelManager().CurrentLevelIndex()}};
    // The health formula belongs to the world, so it is built here for each level, unlike those
    // parsed once in Awake.
    BaseZombieHealth =
        Formula(world.ZombieHealthFormula).Evaluate(variables) * m_zombieHealthFactorFormula.Evaluate(variables);
    BaseZombieCoin = m_zombieCoinFormula.Evaluate(variables);
    BaseZombieSpeed = FullSpeed() * zombieGameLevel.ZombieSpeedFactor;
    BaseZombieAttack = world.ZombieDamageFactor;
}

// Replaces the level's factor instead of adding to it: with a full speed of 5, a level factor of
// 0.6 gives 3, and a call with 1.2 then gives 6. Call it after InitLevel, which would overwrite
// the result. Zombies already registered keep their speed.
void CrowdController::SetBonusLevelBaseZombieSpeedFactor(float speed) {
    BaseZombieSpeed = FullSpeed() * speed;
}

float CrowdController::FullSpeed() const {
    const int level = Shortcuts::LevelManager().CurrentLevelIndex();
    return Get<WorldManager>()->CurrentWorldDefinition()->MaxZombieSpeed *
           m_zombieSpeedFactorFormula.Evaluate({{"zombie_level", m_zombieSpawnLevel}, {"level", level}});
}

float CrowdController::GetKamikazeDamage(float zombieLevel) const {
    return m_kamikazeDamageFormula.Evaluate({{"zombie_level", zombieLevel}});
}

ZombieInfo& CrowdController::SpawnZombie(EZombieType type, Vec3 position, Quat rotation, Barricade* barricade) {
    return RegisterZombie(MasterPool::SpawnObject(TemplateOf(type), position, rotation), barricade, type);
}

ZombieInfo& CrowdController::RegisterZombie(Object& zombieObject, Barricade* barricade, EZombieType zombieType) {
    ZombieInfo& zombie = AddRecord(zombieObject, zombieType);
    // Up to a fifth slower or faster, so a base of 5 gives 4 to 6 and the crowd does not move in
    // lockstep.
    zombie.Speed = BaseZombieSpeed * Random().Range(0.8f, 1.2f);
    zombie.Level = m_zombieSpawnLevel;
    zombie.Barricade = barricade;
    // Comes last, so that speed, level and barricade are in place when it runs.
    zombie.Init(BaseZombieHealth, BaseZombieAttack, BaseZombieCoin);
    return zombie;
}

ZombieInfo& CrowdController::AddRecord(Object& zombieObject, EZombieType zombieType) {
    if (Find(zombieObject)) Log::Info("wtf");
    return m_zombies.Add(zombieObject, zombieType);
}

// The total is raised outside the guard, so it counts even if a later step throws. Inside, a throw
// skips the steps after it. Removal comes last because the killer and the listeners still need the
// record and its object.
void CrowdController::OnZombieKilled(ZombieInfo& zombieInfo, IZombieKiller* killer) {
    GameSaveData& save = Shortcuts::SaveData();
    ++save.KillCount;
    // A listener that throws must not leave a dead zombie walking.
    Guarded([&] {
        ++save.ZombieTypeKillCount.at(static_cast<std::size_t>(zombieInfo.ZombieType));
        ++Get<WorldManager>()->CurrentWorldData().KillCount;
        if (killer) killer->OnKillZombie(zombieInfo);
        OnZombieKilledEvent(zombieInfo, killer);
    });
    UnregisterZombie(zombieInfo);
}

void CrowdController::UnregisterZombie(ZombieInfo& zombieInfo) {
    // Fetched before the removal, so the object can be reached whatever that does to the record.
    // It is null when the scene has destroyed the object, and then there is nothing to return.
    Object* object = zombieInfo.ZombieObject;
    m_zombies.Remove(zombieInfo);
    if (!object) return;
    if (object->IsHidden()) {
        // The type is read after Remove, so the roster must keep a removed record readable until
        // this call is over.
        MasterPool::ReturnObject(TemplateOf(zombieInfo.ZombieType), *object);
    } else {
        object->SetActive(false);  // no pool made it
    }
}

// Just marks the paths as out of date; nothing is computed here.
void CrowdController::OnPlayerChangeRoom() {
    for (ZombieInfo& zombie : m_zombies) zombie.IsPlayerPathDirty = true;
}

void CrowdController::SetAllZombiesToIdle() {
    for (ZombieInfo& zombie : m_zombies) zombie.ChangeState(ZombieInfo::EZombieState::IDLE);
}

// Sets RUN whatever the zombie was doing, a blow at a barricade or a spit included.
void CrowdController::ResetAllZombiesState() {
    for (ZombieInfo& zombie : m_zombies) zombie.ChangeState(ZombieInfo::EZombieState::RUN);
}

}  // namespace game
