#pragma once

#include <array>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
}

namespace game {

/// What takes a colour from the world's theme or from the debug overlay.
BOOST_DEFINE_ENUM_CLASS(WorldSurface, GroundInside, Interactable, Wall, Fence, Decoration, Rock, Fog)

/// Colours the materials that all worlds share, and the fog; a singleton. It puts back the colours that it found when
/// it is disabled.
class GameColorManager : public engine::Component {
public:
    static constexpr int kExecutionOrder = -1000;

    /// The colour last set, which `ResetDefaults` doesn't change.
    engine::Color ColorOf(WorldSurface surface) const { return m_colors.at(static_cast<std::size_t>(surface)); }
    void SetColor(WorldSurface surface, engine::Color color);
    void ResetDefaults();

    /// These belong to the current world's ground and outside decoration.
    engine::Color GroundColor() const;
    void SetGroundColor(engine::Color color);
    bool GroundEnabled() const;
    void SetGroundEnabled(bool enabled);
    bool OutsideDecorationEnabled() const;
    void SetOutsideDecorationEnabled(bool enabled);

private:
    using Colors = std::array<engine::Color, static_cast<std::size_t>(WorldSurface::Fog) + 1>;

    void Awake() override;
    void OnDisable() override { ResetDefaults(); }
    engine::Material& MaterialOf(WorldSurface surface) const;
    void Paint(WorldSurface surface, engine::Color color) const;

    engine::Ref<engine::Material> m_groundInsideMaterial, m_interactableMaterial, m_wallMaterial, m_fenceMaterial;
    engine::Ref<engine::Material> m_decorationsMaterial, m_rockMaterial;
    engine::Ref<engine::Material> m_hybridMaterial;  // its wooden parts follow the interactable colour
    Colors m_defaultColors;
    Colors m_colors;

    DESCRIBE(GameColorManager, (), m_groundInsideMaterial, m_interactableMaterial, m_hybridMaterial, m_wallMaterial,
             m_fenceMaterial, m_decorationsMaterial, m_rockMaterial)
};

}  // namespace game
