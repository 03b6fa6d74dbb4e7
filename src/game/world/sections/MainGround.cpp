/*
 * Registers the ground as a singleton on waking and looks up its renderer once. The colour and
 * visibility methods use that renderer unchecked, so they need a renderer on or below the object
 * and must not run before Awake.
 */
#include "game/world/sections/MainGround.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "framework/core/registry/Singleton.h"

namespace game {
using namespace engine;

void MainGround::Awake() {
    VeskLib::InitSingleton(this);
    m_renderer = Owner().GetComponentInChildren<Renderer>();
}

Color MainGround::GroundColor() const {
    return m_renderer->SharedMaterial().MainColor();
}

void MainGround::SetGroundColor(Color color) {
    m_renderer->OwnMaterial().SetMainColor(color);
}

bool MainGround::GroundEnabled() const {
    return m_renderer->IsEnabled();
}

void MainGround::SetGroundEnabled(bool enabled) {
    m_renderer->SetEnabled(enabled);
}

}  // namespace game
