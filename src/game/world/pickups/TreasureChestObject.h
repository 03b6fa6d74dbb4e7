#pragma once

#include <string>

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "framework/ui/views/UIViewName.h"

namespace VeskLib {
class UIView;
}

namespace game {

/// A chest that stands in the base until its reward has been claimed, and never comes back.
class TreasureChestObject : public engine::Component, public engine::TriggerListener {
public:
    const std::string& UniqueId() const { return m_uniqueId; }
    /// Shows the reward screen, which works out the amounts and pays them.
    void OpenChest();
    /// For the reward screen, once it has paid.
    void ClaimChest();

private:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Register();
    void HidePrompt(bool instantly);

    std::string m_uniqueId;
    engine::Ref<VeskLib::UIView> m_openCanvas;  // the prompt, whose button calls OpenChest
    VeskLib::UIViewName m_uiViewToOpen;
    engine::Ref<engine::Object> m_reward;  // optional: a template with an IReward
    bool m_isDroneModuleReward = false;
    bool m_enableCurrencyGain = true;
    bool m_openDirectlyWithoutPopup = false;

    DESCRIBE(TreasureChestObject, (), m_uniqueId, m_openCanvas, m_uiViewToOpen, m_reward, m_isDroneModuleReward,
             m_enableCurrencyGain, m_openDirectlyWithoutPopup, OpenChest)
};

}  // namespace game
