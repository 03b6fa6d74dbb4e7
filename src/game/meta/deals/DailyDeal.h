#pragma once

#include "engine/base/Event.h"
#include "framework/core/collections/SerializableDictionary.h"
#include "framework/core/registry/SettingsSingleton.h"
#include "game/combat/weapons/WeaponType.h"
#include "game/meta/rewards/RewardBase.h"
#include "game/save/SaveRecords.h"

namespace game {

BOOST_DEFINE_ENUM_CLASS(DailyDealType, SOFT_CURRENCY, WEAPON)

/// Something sold for gems for one day: a pack of coins, or a discovered weapon at a discount.
class DailyDeal {
public:
    void InitDeal(std::string id) { m_dealId = std::move(id); }
    const std::string& DealId() const { return m_dealId; }
    DailyDealType DealType() const { return m_dealType; }
    bool CanBeSameAsYesterday() const { return m_canBeSameAsYesterday; }
    /// Coins, before the world's multiplier.
    int Quantity() const { return m_quantity; }
    game::WeaponType WeaponType() const { return m_weaponType; }
    /// A fraction. On a pack of coins it is only shown.
    float GetDiscount() const { return m_discount; }

    std::string GetDisplayText() const;
    RewardIcon GetIcon() const;
    /// In gems.
    int GetPrice() const;
    /// What a pack pays in the current world.
    int GetCoins() const;
    bool CanBeDisplayed() const;

    /// None unless it is in the current draw.
    DealSaveData* Record() const;
    /// A weapon that the player came by in another way counts as bought.
    bool IsBought() const;
    /// Marks it as taken and unlocks its weapon. The caller takes the gems.
    void BuyDeal();

    /// The slot that shows a pack pays its coins on this.
    engine::Event<> OnDealBought;

private:
    bool IsWeapon() const { return m_dealType == DailyDealType::WEAPON; }

    DailyDealType m_dealType = DailyDealType::SOFT_CURRENCY;
    bool m_canBeSameAsYesterday = false;
    float m_discount = 0;
    game::WeaponType m_weaponType = game::WeaponType::RIFLE;
    // Of a pack of coins.
    std::string m_translationKey;
    engine::Ref<engine::Sprite> m_customIcon;
    int m_quantity = 0;
    int m_customPrice = 0;

    std::string m_dealId;

    DESCRIBE(DailyDeal, (), m_dealType, m_canBeSameAsYesterday, m_discount, m_weaponType, m_translationKey,
             m_customIcon, m_quantity, m_customPrice)
};

/// Every deal that can be drawn, by the id under which saves know it.
class DailyDealsList : public VeskLib::SettingsSingleton<DailyDealsList> {
public:
    void OnLoaded() override;

    VeskLib::SerializableDictionary<std::string, DailyDeal> Deals;

    DESCRIBE(DailyDealsList, (), Deals)
};

}  // namespace game
