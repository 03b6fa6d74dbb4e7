#pragma once

#include <string>

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class Section;
class SectionBuildView;

BOOST_DEFINE_ENUM_CLASS(ManualSectionType, GUARD, TRAP)

/// The floor marker of a guard post or a trap place. It opens a build panel for the section among its children, which
/// is then bought at once.
class ManualSectionUnlocker : public engine::Component, public engine::TriggerListener {
public:
    /// None until it has started.
    engine::Ref<Section> SoldSection() const { return m_section; }
    ManualSectionType SoldKind() const { return m_manualSectionType; }

private:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<SectionBuildView> BuildView() const;
    bool CanSwitchTrap() const;
    void PlaceSavedTrap();
    void ShowPrice();
    void OnUnlocked();

    engine::Ref<engine::Object> m_canvas;  // the floor display
    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::ParticleSystem> m_unlockFX;
    std::string m_sectionUiNameKey;  // of the panel's title
    ManualSectionType m_manualSectionType = ManualSectionType::GUARD;

    engine::Ref<Section> m_section;
    engine::Vec3 m_canvasScale{1};

    DESCRIBE(ManualSectionUnlocker, (), m_canvas, m_text, m_unlockFX, m_sectionUiNameKey, m_manualSectionType)
};

}  // namespace game
