#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

class PlayerController;

/// The hub of the game scene, a singleton that comes alive before the rest of it. It holds the player, grants the gifts
/// that were earned, and sends a VIP's repair drones out in the lobby.
class GameLogic : public engine::Component {
public:
    static constexpr int kExecutionOrder = -1000;

    /// Whether coins fly to the player from anywhere. It lasts until the next level starts.
    bool GlobalCoinMagnetEnabled() const { return m_globalCoinMagnetEnabled; }
    void EnableGlobalCoinMagnetThisLevel() { m_globalCoinMagnetEnabled = true; }

    engine::Ref<PlayerController> Player;  ///< Set by the player as it comes alive.
    int SectionUnlocked = 0;               ///< Sections that were owned when the scene began.

private:
    void Awake() override;
    void Start() override;
    void SendRepairDrones();

    std::string m_droneSpawnSound;
    bool m_globalCoinMagnetEnabled = false;

    DESCRIBE(GameLogic, (), m_droneSpawnSound)
};

}  // namespace game
