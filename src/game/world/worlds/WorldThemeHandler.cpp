/*
 * Reads seven colours out of a theme through the handler's properties and passes each to the
 * colour manager.
 */
#include "game/world/worlds/WorldThemeHandler.h"

#include "game/Shortcuts.h"
#include "game/world/worlds/GameColorManager.h"

namespace game {

void WorldThemeHandler::OnThemeUpdate(const VeskLib::BaseTheme& theme) {
    // Returning here leaves the manager's colours as they were.
    if (!Shortcuts::GameParameters().EnableThemes) return;
    using engine::Color;
    GameColorManager& colors = *Shortcuts::Get<GameColorManager>();
    colors.SetColor(WorldSurface::GroundInside, m_insideGroundColor.GetValue<Color>(theme));
    // The outside ground has a setter of its own; the other six name a `WorldSurface`.
    colors.SetGroundColor(m_outsideGroundColor.GetValue<Color>(theme));
    colors.SetColor(WorldSurface::Wall, m_wallColor.GetValue<Color>(theme));
    colors.SetColor(WorldSurface::Fence, m_fenceColor.GetValue<Color>(theme));
    colors.SetColor(WorldSurface::Interactable, m_interactableColor.GetValue<Color>(theme));
    colors.SetColor(WorldSurface::Decoration, m_decorationColor.GetValue<Color>(theme));
    colors.SetColor(WorldSurface::Fog, m_fogColor.GetValue<Color>(theme));
}

}  // namespace game
