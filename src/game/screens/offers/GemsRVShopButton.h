#pragma once

#include "engine/scene/Component.h"

namespace VeskLib {
class TranslateText;
class UIButton;
}  // namespace VeskLib

namespace game {

class BuyGemButton;

/// The shop's free gems: a few claims in a window of time that opens with the first of them.
class GemsRVShopButton : public engine::Component {
public:
    /// The video has been watched.
    void OnGetFreeRV();

private:
    void OnEnable() override { RefreshDisplay(); }
    void Update() override;
    void RefreshDisplay();

    engine::Ref<engine::Object> m_icon;           // shown while a claim is possible
    engine::Ref<VeskLib::TranslateText> m_timer;  // shown while none is
    engine::Ref<BuyGemButton> m_buyGemButton;
    engine::Ref<VeskLib::UIButton> m_uiButton;

    DESCRIBE(GemsRVShopButton, (), m_icon, m_timer, m_buyGemButton, m_uiButton, OnGetFreeRV)
};

}  // namespace game
