#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Graphic;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class MoneyFXAnchor;
class Section;

/// The build circle of a section: it draws coins from a player who stands in it, ever faster, and shows what is left
/// to pay.
class SectionUnlocker : public engine::Component {
public:
    /// Each physics step; `timeInTrigger` is the weighted length of this visit.
    void OnCharacterInTrigger(float timeInTrigger);
    void OnCharacterOutOfTrigger();
    bool IsHidden() const;
    const std::string& SectionId() const { return m_sectionId; }

private:
    void Start() override;
    void Update() override;

    float PaidShare() const;
    void OnCoinsArrived(unsigned value);
    void OnUnlocked();
    void OnLocked();
    void SetHidden(bool hidden);
    void Refresh();
    void TryOfferVideo();

    std::string m_sectionId;
    engine::Ref<engine::Object> m_canvas;  // the floor display
    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::Graphic> m_progressBar;  // optional; its alpha is the share paid
    engine::Ref<engine::Object> m_wall;          // optional
    engine::Ref<engine::ParticleSystem> m_unlockFX;
    engine::Ref<MoneyFXAnchor> m_moneyFXAnchor;
    engine::Ref<engine::Object> m_ruban;  // optional

    engine::Ref<Section> m_section;
    engine::Vec3 m_canvasScale{1};
    float m_lastTriggerTime = 0;  // real seconds
    float m_targetProgress = 0;
    bool m_triedShowRV = false;

    DESCRIBE(SectionUnlocker, (), m_sectionId, m_canvas, m_text, m_progressBar, m_wall, m_unlockFX, m_moneyFXAnchor,
             m_ruban)
};

}  // namespace game
