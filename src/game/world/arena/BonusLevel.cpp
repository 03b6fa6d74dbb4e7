/*
 * Dresses the arena for the current world whenever its components are enabled: the floor borrows
 * the material of the main ground, and the surroundings take lava or water by the world's index.
 */
#include "game/world/arena/BonusLevel.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "framework/core/registry/Singleton.h"
#include "game/world/sections/MainGround.h"
#include "game/world/worlds/WorldManager.h"

namespace game {
namespace {

constexpr int kLavaWorldIndex = 5;

}  // namespace

void BonusLevel::OnEnable() {
    m_groundRenderer->SetMaterial(&VeskLib::Get<MainGround>()->MeshRenderer()->SharedMaterial());
}

void BonusLevelWaterLavaSwitch::OnEnable() {
    const bool isLava = VeskLib::Get<WorldManager>()->GetCurrentWorldIndex() == kLavaWorldIndex;
    Owner().GetComponent<engine::Renderer>()->SetMaterial(isLava ? m_lavaMaterial : m_waterMaterial);
}

}  // namespace game
