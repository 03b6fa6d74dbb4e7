/*
 * Draws the modules on offer into the save and shows them through the reward layout. Start checks
 * whether the saved offers are stale, and Update draws anew once the interval has passed. Each
 * draw stamps the time and the world index, which the staleness tests compare against. The
 * trader's object stays inactive until the drone is unlocked.
 */
#include "game/world/merchants/DroneModuleMerchantTrigger.h"

#include "engine/tween/Tweens.h"
#include "framework/core/collections/CollectionHelper.h"
#include "framework/ui/views/UIViewManager.h"
#include "game/Shortcuts.h"
#include "game/combat/drone/DroneManager.h"
#include "game/screens/inventory/BuyDroneModuleScreen.h"
#include "game/world/merchants/DroneModuleMerchantRewardLayout.h"
#include "game/world/worlds/WorldList.h"
#include "game/world/worlds/WorldManager.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

namespace {

bool IsNewWorld() {
    return SaveData().LastDroneModuleSellableWorldIndexRefresh != Get<WorldManager>()->GetCurrentWorldIndex();
}

bool IsRenewalDue() {
    return DroneModuleMerchantTrigger::NextRefresh() <= DateTime::Now();
}

std::vector<DroneModuleSellableInfo> Candidates(bool thisWorldOnly) {
    const WorldManager& worlds = *Get<WorldManager>();
    if (thisWorldOnly) return worlds.CurrentWorldDefinition()->DroneModuleSellables;
    std::vector<DroneModuleSellableInfo> candidates;
    // The break relies on the worlds coming in rising order of WorldIndex; the current world is
    // still included.
    for (const auto& [firstLevel, world] : Get<WorldList>()->WorldDefinitions) {
        if (world->WorldIndex > worlds.GetCurrentWorldIndex()) break;
        candidates.insert(candidates.end(), world->DroneModuleSellables.begin(), world->DroneModuleSellables.end());
    }
    return candidates;
}

}  // namespace

DateTime DroneModuleMerchantTrigger::NextRefresh() {
    return SaveData().LastDroneModuleSellableRefresh.AddSeconds(GameParameters().DroneModuleSellerRefreshInterval);
}

void DroneModuleMerchantTrigger::Start() {
    MerchantTrigger::Start();
    CheckForModuleRefresh();
    // Needed even after the check, which lays nothing out when the saved offers are still good.
    m_rewardLayout->RefreshLayout();
    if (SaveData().DroneData.IsUnlocked) return;
    Owner().SetActive(false);
    Get<DroneManager>()->OnDroneUnlocked.Add(this, &DroneModuleMerchantTrigger::Appear);
}

void DroneModuleMerchantTrigger::Appear() {
    constexpr float kGrowSeconds = 0.5f;
    if (Owner().IsActiveSelf()) return;
    Owner().SetActive(true);
    // The target scale is read before From is given zero, so the object grows back to its own
    // size.
    Tweens::Scale(Owner(), Owner().LocalScale(), kGrowSeconds).From(kZero).Ease(EasingType::BACK_OUT);
}

void DroneModuleMerchantTrigger::Update() {
    if (!IsRenewalDue()) return;
    // IsNewWorld is asked before the call, because the draw overwrites the saved world index. The
    // draw also stamps the time, which puts off the next renewal by a full interval.
    RefreshSellableModules(IsNewWorld());
    if (Get<VeskLib::UIViewManager>()->IsViewActive(m_upgradeScreenName)) Screen().RefreshButtons();
}

void DroneModuleMerchantTrigger::OnPlayerEnter() {
    MerchantTrigger::OnPlayerEnter();
    Screen().Setup(*this);
}

BuyDroneModuleScreen& DroneModuleMerchantTrigger::Screen() const {
    return *Get<VeskLib::UIViewManager>()->GetView(m_upgradeScreenName)->Owner().GetComponent<BuyDroneModuleScreen>();
}

void DroneModuleMerchantTrigger::CheckForModuleRefresh() {
    const auto& offers = SaveData().LastDroneModuleSellableInfos;
    // A count other than m_maxItemsSold is stale too, so a changed limit takes effect at the next
    // check.
    if (IsNewWorld() || IsRenewalDue() || offers.empty() || std::ssize(offers) != m_maxItemsSold) {
        RefreshSellableModules(IsNewWorld());
    }
}

void DroneModuleMerchantTrigger::RefreshSellableModules(bool isWorldFirstRefresh) {
    GameSaveData& save = SaveData();
    auto& offers = save.LastDroneModuleSellableInfos;
    offers.clear();
    save.LastDroneModuleSellableRefresh = DateTime::Now();
    save.LastDroneModuleSellableWorldIndexRefresh = Get<WorldManager>()->GetCurrentWorldIndex();

    const DroneManager& drones = *Get<DroneManager>();
    std::vector<DroneModuleSellableInfo> candidates = Candidates(isWorldFirstRefresh);
    VeskLib::CollectionHelper::Shuffle(candidates);
    std::erase_if(candidates,
                  [&](const auto& candidate) { return drones.IsDroneModuleMaxLevel(candidate.ModuleType); });

    const auto hasRoom = [&] { return std::ssize(offers) < m_maxItemsSold; };
    // Copies the entry before erasing it, since erasing invalidates the iterator. An erased entry
    // cannot be picked twice.
    const auto offer = [&](auto candidate) {
        offers.push_back(std::make_shared<DroneModuleSellableInfo>(*candidate));
        offers.back()->Sold = false;
        candidates.erase(candidate);
    };
    // With 3 places and candidates of two rarities, this loop fills 2 and the next takes the third
    // from what remains, if anything does. Rarities late in the enum get nothing once the places
    // run out.
    for (const EDroneModuleRarity rarity : EnumValues<EDroneModuleRarity>()) {
        const auto first = std::ranges::find(candidates, rarity, [&](const auto& candidate) {
            return drones.GetDroneModuleRarity(candidate.ModuleType);
        });
        if (first != candidates.end() && hasRoom()) offer(first);
    }
    while (!candidates.empty() && hasRoom()) offer(candidates.begin());
    m_rewardLayout->RefreshLayout();
}

}  // namespace game
