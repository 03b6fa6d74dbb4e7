/*
 * Sends a click to the inventory's tab frame, but takes its own look from the frame's change
 * event, so it also follows tabs opened in other ways. The frame has to be registered before Start
 * runs.
 */
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "framework/core/registry/Singleton.h"
#include "game/screens/inventory/InventoryTab.h"

namespace game {

/// Opens one of the inventory's tabs, and stands out while that tab is open.
class TabButton : public VeskLib::UIBehaviour {
public:
    void OnClick() { VeskLib::Get<InventoryTab>()->ShowTab(m_tabType); }

private:
    void Start() override {
        // The unselected colour is whatever the image has at this point, so it must be read before
        // ShowSelected first overwrites it.
        m_baseColor = m_tabImage->color;
        InventoryTab& frame = *VeskLib::Get<InventoryTab>();
        // The button compares each new tab with its own, so the one that loses the selection
        // resets itself too.
        frame.OnTabChange.Add(this, [this](auto, InventoryTab::ETabType tab) { ShowSelected(tab == m_tabType); });
        ShowSelected(frame.CurrentTabType() == m_tabType);
    }
    void ShowSelected(bool selected) {
        m_tabImage->color = selected ? m_highlightColor : m_baseColor;
        m_highlight->SetActive(selected);
        m_title->color = selected ? m_textColorActive : m_textColorInactive;
    }

    InventoryTab::ETabType m_tabType = InventoryTab::ETabType::WEAPON;
    engine::Color m_highlightColor, m_textColorActive, m_textColorInactive;
    engine::Ref<engine::Image> m_tabImage;
    engine::Ref<engine::Object> m_highlight;
    engine::Ref<engine::Text> m_title;

    engine::Color m_baseColor;

    DESCRIBE(TabButton, (VeskLib::UIBehaviour), m_tabType, m_highlightColor, m_textColorActive, m_textColorInactive,
             m_tabImage, m_highlight, m_title, OnClick)
};

}  // namespace game
