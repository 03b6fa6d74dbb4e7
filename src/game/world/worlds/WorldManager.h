#pragma once

#include "engine/scene/Component.h"
#include "framework/core/events/OrderedAction.h"
#include "game/world/worlds/WorldDefinition.h"
#include "game/world/worlds/WorldLevel.h"

namespace game {

/// Keeps exactly one world standing, and its statistics; a singleton. The current world is known from the moment this
/// comes alive, and stands from its start.
class WorldManager : public engine::Component {
public:
    static constexpr int kExecutionOrder = -101;

    engine::Ref<WorldDefinition> CurrentWorldDefinition() const { return m_currentWorldDefinition; }
    engine::Ref<WorldLevel> CurrentWorldInstance() const { return m_currentWorldInstance; }
    /// None in the last world.
    engine::Ref<WorldDefinition> NextWorldDefinition() const;
    /// The world that begins with the level to play, while the player has yet to fly there; otherwise none.
    engine::Ref<WorldDefinition> WorldToJoin() const;
    int GetCurrentWorldIndex() const { return m_currentWorldDefinition->WorldIndex; }
    float GetCoinMultiplier() const { return m_currentWorldDefinition->CoinMultiplier; }
    /// The current world's record in the save.
    WorldData& CurrentWorldData() const;

    /// Level indices. An unlisted world starts at -1; the last one ends just below the largest int.
    int GetWorldStartLevel(engine::Ref<WorldDefinition> world) const;
    int GetWorldEndLevel(engine::Ref<WorldDefinition> world) const;

    void SwitchToNewWorld(engine::Ref<WorldDefinition> world);

    /// After every change of world, also the first, with the new one standing.
    VeskLib::OrderedAction<engine::Ref<WorldLevel>> OnLoadNewWorld;
    /// Where the helicopter will go.
    engine::Ref<WorldDefinition> AboutToJoinWorld;

private:
    void Awake() override;
    void Start() override;
    void ChooseSecondWorld() const;
    void KeepStatistics();
    void LoadWorld(engine::Ref<WorldDefinition> world);
    void UnloadWorld();
    void ApplyThemeSwitch() const;

    engine::Ref<WorldDefinition> m_base2WorldDefABTest;
    engine::Ref<WorldDefinition> m_base2WorldDefControl;
    engine::Ref<WorldDefinition> m_currentWorldDefinition;
    engine::Ref<WorldLevel> m_currentWorldInstance;

    DESCRIBE(WorldManager, (), m_base2WorldDefABTest, m_base2WorldDefControl)
};

}  // namespace game
