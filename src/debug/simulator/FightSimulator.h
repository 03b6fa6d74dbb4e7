#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

namespace game {
class ZombieInfo;
}

namespace debug {

/// A part of a test arrangement, which is told when that stands in the simulator's scene.
class ISimulationEntity {
public:
    virtual ~ISimulationEntity() = default;
    virtual void OnSimulationStart() = 0;
};

/// For weighing weapons against each other: sets up characters and standing zombies in a scene of its own, and lets
/// them fight once. It needs the crowd controller, the weapon manager and the pools. A singleton.
class FightSimulator : public engine::Component {
public:
    /// The live ones, by object.
    engine::OrderedMap<engine::Ref<engine::Object>, engine::Ref<game::ZombieInfo>> Zombies;

private:
    void Awake() override;
    void Start() override;

    engine::Ref<engine::Object> m_testTemplate;

    DESCRIBE(FightSimulator, (), m_testTemplate)
};

}  // namespace debug
