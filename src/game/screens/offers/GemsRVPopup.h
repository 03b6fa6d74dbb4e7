#pragma once

#include "engine/scene/Routine.h"
#include "framework/ui/views/UIBehaviour.h"
#include "game/screens/offers/GemShortage.h"
#include "publishing/ads/AdNames.h"

namespace engine {
class Text;
}

namespace VeskLib {
class TranslateText;
}

namespace game {

/// Offers a few gems for a video. A singleton from the opening of the game scene.
class GemsRVPopup : public VeskLib::UIBehaviour, public IGemsOffer {
public:
    /// Opens the shop's gems instead while the free ones are used up.
    void Show() override;
    void AddGems();
    void CloseView();

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    engine::Ref<VeskLib::TranslateText> m_descriptionText;
    engine::Ref<engine::Text> m_buttonText;

    float m_shownTime = 0;   // real time
    bool m_isHidden = true;  // no interstitial is due for this showing
    engine::RoutineHandle m_oppoRoutine;

    DESCRIBE(GemsRVPopup, (VeskLib::UIBehaviour), m_descriptionText, m_buttonText, AddGems, CloseView)
};

/// The gem counter's click.
class GemsWidgetButton : public engine::Component {
public:
    void OpenGemsRVPopup() { ReportGemShortage(Relay::AD::AdNames::coin_mfzs); }

    DESCRIBE(GemsWidgetButton, (), OpenGemsRVPopup)
};

}  // namespace game
