/*
 * Dresses a module card for display and pays it out: Awake sets the picture and the material by
 * rarity, and a claim goes to DroneManager as one more card.
 */
#include "game/combat/drone/DroneModuleReward.h"

#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "framework/core/registry/Singleton.h"
#include "game/combat/drone/DroneManager.h"
#include "game/combat/drone/DroneModuleBase.h"

namespace game {

using VeskLib::Get;

void DroneModuleReward::Awake() {
    m_renderer->Properties().SetTexture("_Icon", m_icon);
    const DroneManager& drones = *Get<DroneManager>();
    const auto rarity = static_cast<std::size_t>(drones.GetDroneModuleRarity(m_moduleType));
    // The rarity serves as the index, so LEGENDARY needs a third material; at throws if the list
    // is shorter.
    m_renderer->SetMaterial(drones.DroneRarityMaterials.at(rarity));
}

void DroneModuleReward::Update() {
    // Static, so the name becomes a PropertyId once for all cards, not in each frame.
    static const engine::PropertyId kUnscaledTime = "_UnscaledTime";
    m_renderer->Properties().SetFloat(kUnscaledTime, engine::Time::RealNow());
}

void DroneModuleReward::ClaimReward() {
    Get<DroneManager>()->IncreaseModuleQuantity(m_moduleType, 1);
}

std::string DroneModuleReward::RewardName() const {
    return Get<DroneManager>()->GetDroneModuleTemplate(m_moduleType)->UINameKey();
}

}  // namespace game
