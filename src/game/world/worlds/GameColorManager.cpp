/*
 * Paints shared materials and the fog, and remembers both the colours found at the start and those
 * set since. Every colour goes through `Paint`, which knows the surfaces that need more than one
 * material or none. Ground and decoration calls are passed on to the current world's objects,
 * looked up each time because a world switch replaces them.
 */
#include "game/world/worlds/GameColorManager.h"

#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "framework/core/registry/Singleton.h"
#include "game/world/sections/MainGround.h"
#include "game/world/sections/MainOutsideDecoration.h"

namespace game {

using engine::Color;
using VeskLib::Get;

void GameColorManager::Awake() {
    VeskLib::InitSingleton(this);
    for (const WorldSurface surface : engine::EnumValues<WorldSurface>()) {
        // The fog has no material, and asking `MaterialOf` for it would throw. These colours have
        // to be read before the first `SetColor`, or a theme's colour would become the default.
        m_defaultColors.at(static_cast<std::size_t>(surface)) =
            surface == WorldSurface::Fog ? engine::RenderSettings::Current().fogColor : MaterialOf(surface).MainColor();
    }
    m_colors = m_defaultColors;
}

void GameColorManager::SetColor(WorldSurface surface, Color color) {
    m_colors.at(static_cast<std::size_t>(surface)) = color;
    Paint(surface, color);
}

void GameColorManager::ResetDefaults() {
    for (const WorldSurface surface : engine::EnumValues<WorldSurface>()) {
        // Calls `Paint` and not `SetColor`, which would overwrite the remembered colours.
        Paint(surface, m_defaultColors.at(static_cast<std::size_t>(surface)));
    }
}

engine::Material& GameColorManager::MaterialOf(WorldSurface surface) const {
    // Must follow the order of `WorldSurface`, as the enum's value is the index: `Wall` is 2 and
    // picks the third entry.
    const std::array materials{m_groundInsideMaterial, m_interactableMaterial, m_wallMaterial,
                               m_fenceMaterial,        m_decorationsMaterial,  m_rockMaterial};
    return *materials.at(static_cast<std::size_t>(surface));
}

void GameColorManager::Paint(WorldSurface surface, Color color) const {
    if (surface == WorldSurface::Fog) {
        engine::RenderSettings::Current().fogColor = color;
        return;
    }
    MaterialOf(surface).SetMainColor(color);
    if (surface == WorldSurface::Interactable) m_hybridMaterial->SetColor("_WoodColor", color);
}

Color GameColorManager::GroundColor() const {
    return Get<MainGround>()->GroundColor();
}

void GameColorManager::SetGroundColor(Color color) {
    Get<MainGround>()->SetGroundColor(color);
}

bool GameColorManager::GroundEnabled() const {
    return Get<MainGround>()->GroundEnabled();
}

void GameColorManager::SetGroundEnabled(bool enabled) {
    Get<MainGround>()->SetGroundEnabled(enabled);
}

bool GameColorManager::OutsideDecorationEnabled() const {
    return Get<MainOutsideDecoration>()->Enabled();
}

void GameColorManager::SetOutsideDecorationEnabled(bool enabled) {
    Get<MainOutsideDecoration>()->SetEnabled(enabled);
}

}  // namespace game
