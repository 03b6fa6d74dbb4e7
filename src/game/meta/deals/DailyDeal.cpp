/*
 * Answers what a deal shows, costs and pays, and records its purchase. A weapon deal takes its
 * name, picture and price from WeaponManager, a pack of coins from its own fields. The purchase is
 * kept in the save under the deal's id, not in the deal.
 */
#include "game/meta/deals/DailyDeal.h"

#include "framework/ui/localisation/I18n.h"
#include "game/Shortcuts.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/meta/rewards/BakedPreview.h"
#include "game/world/worlds/WorldManager.h"

namespace game {

using namespace Shortcuts;
using VeskLib::I18n::GetString;

std::string DailyDeal::GetDisplayText() const {
    if (IsWeapon()) return GetString(Get<WeaponManager>()->GetWeaponTemplate(m_weaponType).UINameKey);
    return GetString(m_translationKey, GetCoins());
}

RewardIcon DailyDeal::GetIcon() const {
    if (!IsWeapon()) return {.sprite = m_customIcon};
    return {.texture = BakedPreviewOf(Get<WeaponManager>()->GetWeaponPlaceholderTemplate(m_weaponType))};
}

int DailyDeal::GetPrice() const {
    if (!IsWeapon()) return m_customPrice;
    const int fullPrice = Get<WeaponManager>()->GetWeaponTemplate(m_weaponType).UnlockCost();
    // A discount of 0.3 on a cost of 500 gives 350.
    return engine::RoundToInt((1 - m_discount) * static_cast<float>(fullPrice));
}

int DailyDeal::GetCoins() const {
    // A quantity of 100 with a multiplier of 1.5 pays 150.
    return engine::RoundToInt(static_cast<float>(m_quantity) * Get<WorldManager>()->GetCoinMultiplier());
}

bool DailyDeal::CanBeDisplayed() const {
    if (!IsWeapon()) return true;
    const WeaponData& weapon = SaveData().AllWeaponData.at(m_weaponType);
    return weapon.Discovered && !weapon.Unlocked;
}

DealSaveData* DailyDeal::Record() const {
    for (const auto& record : SaveData().ActiveDailyDeals) {
        if (record && record->Id == m_dealId) return record.get();
    }
    return nullptr;
}

bool DailyDeal::IsBought() const {
    const DealSaveData* record = Record();
    return (record && record->Taken) || (IsWeapon() && SaveData().AllWeaponData.at(m_weaponType).Unlocked);
}

void DailyDeal::BuyDeal() {
    // The record is marked before OnDealBought, so listeners in the draw already see the deal as
    // bought.
    if (DealSaveData* record = Record()) record->Taken = true;
    if (IsWeapon()) Get<WeaponManager>()->UnlockWeapon(m_weaponType);
    OnDealBought();
}

void DailyDealsList::OnLoaded() {
    SettingsSingleton::OnLoaded();
    // The id is the dictionary's key and no described field of the deal, so without this step
    // Record could not match it.
    for (auto& [id, deal] : Deals) deal.InitDeal(id);
}

}  // namespace game
