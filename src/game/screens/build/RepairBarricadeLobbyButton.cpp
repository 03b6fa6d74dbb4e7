/*
 * Sells the repair of all barricades from the lobby. Refresh decides whether the view stays and
 * what price it shows; it runs on showing, after a click that repairs, and on changes of money,
 * barricade damage and barricade health upgrades. The icon, the money listener and the payment all
 * take their currency from RepairCurrency.
 */
#include "game/screens/build/RepairBarricadeLobbyButton.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Haptics.h"
#include "framework/services/analytics/AnalyticManager.h"
#include "game/Shortcuts.h"
#include "game/world/barricades/BarricadeManager.h"
#include "game/world/upgrades/UpgradeSystem.h"
#include "game/world/worlds/WorldManager.h"
#include "publishing/edition/GameCtrl.h"
#include "publishing/gifts/MyGameDataManager.h"

namespace game {

using namespace engine;
using namespace Shortcuts;
using VeskLib::ButtonFeedbackType;

namespace {

constexpr std::size_t kFewestSections = 4;  // saved ones; a smaller base is repaired on foot

Ref<VeskLib::GCurrency> RepairCurrency() {
    return GameParameters().RepairUseGems ? HardCurrency() : MainCurrency();
}

}  // namespace

void RepairBarricadeLobbyButton::Awake() {
    InitSingleton(this);
}

void RepairBarricadeLobbyButton::Start() {
    Inventory().RegisterOnMoneyChange(RepairCurrency(), {this, [this](auto, float, float) { Refresh(); }});
    Get<UpgradeSystem>()->OnUpgrade.Add(this, [this](EUpgradeType type) {
        if (type == EUpgradeType::BARRICADE_HEALTH) Refresh();
    });
    Get<BarricadeManager>()->OnDamageChanged.Add(this, [this] { Refresh(); });
    Get<WorldManager>()->OnLoadNewWorld.Add({this, [this](Ref<WorldLevel>) { UIView()->Hide(true); }});
}

void RepairBarricadeLobbyButton::Refresh(bool isOnShow) {
    // Events also arrive while the view is hidden. Refresh can hide the view but never shows it,
    // so new damage doesn't bring the button back by itself.
    if (!UIView() || !UIView()->IsVisible()) return;
    const BarricadeManager& barricades = *Get<BarricadeManager>();
    // With three saved sections the view hides; with four it stays, provided a barricade needs
    // fixing and VIP isn't unlocked.
    if (SaveData().SectionData.size() < kFewestSections || !barricades.BarricadeNeedFix() ||
        Relay::MyGameDataManager::inst().VipUnlocked()) {
        return UIView()->Hide(isOnShow);
    }
    m_currencyIcon->sprite = RepairCurrency()->Icons.at("default");
    m_priceText->SetText(std::to_string(barricades.RepairAllPrice()));
    m_priceText->color = barricades.CanRepair() ? m_upgradePossibleColor : m_upgradeImpossibleColor;
}

ButtonFeedbackType RepairBarricadeLobbyButton::GetFeedback() {
    return Get<BarricadeManager>()->CanRepair() ? ButtonFeedbackType::SUCCESS : ButtonFeedbackType::FAILURE;
}

void RepairBarricadeLobbyButton::OnClick() {
    BarricadeManager& barricades = *Get<BarricadeManager>();
    if (!barricades.CanRepair()) return Relay::GameCtrl::ShowTip("金币不足");
    // Payment comes before RepairAll, because the price is asked of the same manager whose
    // barricades the repair changes.
    Inventory().RemoveMoney(RepairCurrency(), static_cast<float>(barricades.RepairAllPrice()));
    barricades.RepairAll();
    Haptics::Play(HapticKind::Selection);
    Get<VeskLib::AnalyticManager>()->TrackDesignEvent("Repair:RepairFromLobbyButton");
    Refresh();
}

}  // namespace game
