#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "framework/ui/views/UIBehaviour.h"

namespace game {

/// The frame of the inventory, which shows one of its three tabs at a time. A singleton once its view has been made.
class InventoryTab : public VeskLib::UIBehaviour {
public:
    enum class ETabType { WEAPON, DRONE, SKIN };
    BOOST_DESCRIBE_NESTED_ENUM(ETabType, WEAPON, DRONE, SKIN)
    static constexpr const char* kViewName = "Inventory";

    ETabType CurrentTabType() const { return m_currentTabType; }
    /// Does nothing for the current tab.
    void ShowTab(ETabType tabType);

    /// The old tab and the new.
    engine::Event<ETabType, ETabType> OnTabChange;

private:
    void Awake() override;
    void Start() override;
    void OnShow() override;
    void OnHiding() override;

    std::vector<engine::Ref<VeskLib::UIView>> m_tabs;  // by `ETabType`
    engine::Ref<engine::Object> m_tabsWrapper;

    ETabType m_currentTabType = ETabType::WEAPON;

    DESCRIBE(InventoryTab, (VeskLib::UIBehaviour), m_tabs, m_tabsWrapper)
};

}  // namespace game
