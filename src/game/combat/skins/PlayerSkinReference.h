#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/combat/skins/PlayerSkinType.h"

namespace engine {
class Material;
class ModelAsset;
class Texture;
}  // namespace engine

namespace game {

/// The catalogue of skins. A singleton in the game scene, which gives every skin its record in the save.
class PlayerSkinReference : public engine::Component {
public:
    static constexpr int kExecutionOrder = -100;  // the player dresses from it as it comes alive

    enum class UnlockConditionType { NONE, PREMIUM, DAILY_MISSION, DAILY_REWARD, ACHIEVEMENT, RANDOM };
    BOOST_DESCRIBE_NESTED_ENUM(UnlockConditionType, NONE, PREMIUM, DAILY_MISSION, DAILY_REWARD, ACHIEVEMENT, RANDOM)

    struct Skin {
        std::string nameKey;
        /// None: the shared body.
        engine::Ref<engine::ModelAsset> model;
        engine::Ref<engine::Material> material;
        /// A portrait, for a `RawImage`.
        engine::Ref<engine::Texture> preview;
        UnlockConditionType obtention = UnlockConditionType::NONE;
        /// Whether its pattern moves.
        bool animated = false;

        DESCRIBE(Skin, (), nameKey, model, material, preview, obtention, animated)
    };

    /// Throws std::out_of_range for a skin that the catalogue lacks.
    const Skin& Of(EPlayerSkinType skin) const { return m_skins.at(skin); }
    UnlockConditionType PlayerSkinObtentionType(EPlayerSkinType skin) const { return Of(skin).obtention; }
    engine::Ref<engine::Texture> SkinPreviewTexture(EPlayerSkinType skin) const { return Of(skin).preview; }
    /// One of `RandomSkinsToUnlock` that is still locked.
    std::optional<EPlayerSkinType> GetRandomUnlockableSkin() const;

    engine::Ref<engine::ModelAsset> PlayerColorSkinBaseMesh;
    std::vector<EPlayerSkinType> InventoryPlayerSkinOrder;
    std::vector<EPlayerSkinType> RandomSkinsToUnlock;

private:
    void Awake() override;

    std::map<EPlayerSkinType, Skin> m_skins;

    DESCRIBE(PlayerSkinReference, (), PlayerColorSkinBaseMesh, InventoryPlayerSkinOrder, m_skins)
};

}  // namespace game
