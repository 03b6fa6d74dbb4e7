/*
 * Switches between the inventory's tabs and requests an interstitial on entry and exit, as the
 * game parameters allow. The current tab type outlives hiding, so the screen reopens on the tab
 * used last.
 */
#include "game/screens/inventory/InventoryTab.h"

#include "game/Shortcuts.h"
#include "game/screens/rewards/MenuInterstitial.h"

namespace game {

using namespace Shortcuts;

void InventoryTab::Awake() {
    InitSingleton(this);
}

void InventoryTab::Start() {
    m_tabsWrapper->SetActive(GameParameters().EnableInventoryTabs);
}

void InventoryTab::OnShow() {
    m_tabs.at(static_cast<std::size_t>(m_currentTabType))->Show(true);
    RequestMenuInterstitial(GameParameters().EnableInterstitialOnInventoryEnter);
}

void InventoryTab::OnHiding() {
    RequestMenuInterstitial(GameParameters().EnableInterstitialOnInventoryExit);
}

void InventoryTab::ShowTab(ETabType tabType) {
    if (tabType == m_currentTabType) return;
    m_tabs.at(static_cast<std::size_t>(m_currentTabType))->Hide();
    m_tabs.at(static_cast<std::size_t>(tabType))->Show();
    // Stored before the event, so listeners reading CurrentTabType get the new tab.
    const ETabType old = std::exchange(m_currentTabType, tabType);
    OnTabChange(old, tabType);
}

}  // namespace game
