/*
 * Repaints the default skin at the start and whenever a colour parameter or the worn skin changes.
 */
#include "game/combat/skins/PlayerColorHandler.h"

#include "engine/render/Renderer.h"
#include "game/Shortcuts.h"
#include "game/combat/skins/PlayerSkin.h"

namespace game {

using namespace Shortcuts;

void PlayerColorHandler::Start() {
    // The event's value is ignored, because RefreshColors reads everything afresh.
    const auto refresh = [this](const auto&) { RefreshColors(); };
    GameParameters().PlayerColor.OnChanged.Add(this, refresh);
    GameParameters().PlayerOutlineColor.OnChanged.Add(this, refresh);
    Get<PlayerSkin>()->OnPlayerSkinChanged.Add(this, refresh);
    RefreshColors();
}

void PlayerColorHandler::RefreshColors() {
    // Other skins bring their own material, whose colours must stay.
    if (SaveData().CurrentPlayerSkin != EPlayerSkinType::DEFAULT) return;
    engine::Material& material = m_skinnedMeshRenderer->OwnMaterial();
    material.SetMainColor(GameParameters().PlayerColor);
    material.SetColor("_OutlineColor", GameParameters().PlayerOutlineColor);
}

}  // namespace game
