#pragma once

#include "framework/ui/views/UIBehaviour.h"
#include "game/meta/energy/RefillCounter.h"

namespace engine {
class Text;
}
namespace VeskLib {
class TranslateText;
}

namespace game {

/// Offers energy or lives for a video, after which the next level starts.
class RefillPopup : public VeskLib::UIBehaviour {
protected:
    explicit RefillPopup(RefillKind kind) : m_kind(kind) {}
    int RewardAmount() const;
    void CloseAndPlay();

private:
    void Awake() override;
    void OnShow() override { RefreshDescription(); }
    void VisibleUpdate() override;
    void RefreshDescription();

    /// Its key takes the reward, then the minutes and the seconds until an empty counter has a unit again.
    engine::Ref<VeskLib::TranslateText> m_descriptionText;
    engine::Ref<engine::Text> m_buttonText;
    RefillKind m_kind;
    std::string m_descriptionKey;
    float m_lastRefreshTime = 0;  // real time

    DESCRIBE(RefillPopup, (VeskLib::UIBehaviour), m_descriptionText, m_buttonText)
};

class EnergyPopup : public RefillPopup {
public:
    EnergyPopup() : RefillPopup(RefillKind::ENERGY) {}
    void AddEnergy();

    DESCRIBE(EnergyPopup, (RefillPopup), AddEnergy)
};

class LifePopup : public RefillPopup {
public:
    LifePopup() : RefillPopup(RefillKind::LIFE) {}
    void AddLife();

    DESCRIBE(LifePopup, (RefillPopup), AddLife)
};

}  // namespace game
