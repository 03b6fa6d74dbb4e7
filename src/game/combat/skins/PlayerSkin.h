#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/combat/skins/PlayerSkinType.h"

namespace engine {
class Model;
}

namespace game {

/// A `COLOR` skin is a look without a perk; a `MESH` skin is a character of its own, with one.
enum class EPlayerSkinCategory { COLOR, MESH };

/// Dresses the player, keeps the saved skins, and answers the perks of the one worn. A singleton on the player.
class PlayerSkin : public engine::Component {
public:
    static constexpr int kExecutionOrder = -1;

    /// Wears it, and so unlocks it.
    void ApplySkin(EPlayerSkinType skin);
    void UnlockSkin(EPlayerSkinType skin);
    static void LockSkin(EPlayerSkinType skin);
    static bool IsUnlocked(EPlayerSkinType skin);

    static void ApplySkinToRenderer(engine::Model& renderer, EPlayerSkinType skin);
    /// Winds the clock of a skin whose pattern moves, also during a pause. Call it every frame.
    static void AnimateSkin(engine::Model& renderer, EPlayerSkinType skin);
    /// Throws std::out_of_range for a value that is no skin.
    static EPlayerSkinCategory GetSkinCategory(EPlayerSkinType skin);

    static float GetCoinMultiplier();
    static float GetDamageMultiplier();
    static float GetFireRateMultiplier();
    static float GetSpeedMultiplier();
    static int GetAdditionalHealth();

    engine::Event<EPlayerSkinType> OnPlayerSkinChanged, OnPlayerSkinUnlocked;

private:
    void Awake() override;
    void Update() override;

    engine::Ref<engine::Model> m_skinnedMeshRenderer;

    DESCRIBE(PlayerSkin, (), m_skinnedMeshRenderer)
};

}  // namespace game
