/*
 * Pays cards of a drone module by playing them into the progress bar. The number of cards is
 * either fixed or taken from an earlier draw of the drone's loot, and Claim treats both alike
 * through GetAmount.
 */
#include "game/meta/rewards/DroneModuleRewards.h"

#include "engine/render/Texture.h"
#include "game/Shortcuts.h"
#include "game/combat/drone/DroneManager.h"
#include "game/combat/drone/DroneModuleBase.h"
#include "game/combat/drone/DroneModuleReward.h"
#include "game/meta/rewards/BakedPreview.h"
#include "game/screens/upgrades/DroneProgressBarWidget.h"

namespace game {

using namespace Shortcuts;

namespace {

constexpr float kSecondsPerCard = 0.1f;
constexpr int kCardsWithoutLoot = 5;

}  // namespace

// The module's template must carry a preview component with a "default" picture.
RewardIcon DroneModuleRewardBase::GetIcon() const {
    return {.texture = BakedPreviewOf(Get<DroneManager>()->GetDroneModuleTemplate(m_droneModuleType)->Owner()),
            .isCard = true};
}

// The bar must be set in the data. It is activated and set up for this module before it plays, and
// it takes over onEnd.
void DroneModuleRewardBase::Claim(const OverrideData& data, std::function<void()> onEnd) const {
    const int cards = GetAmount(data);
    DroneProgressBarWidget& bar = *data.DroneProgressBarWidget;
    bar.Owner().SetActive(true);
    bar.Setup(Get<DroneManager>()->GetDroneModuleReward(m_droneModuleType), cards);
    bar.Play(cards, kSecondsPerCard, std::move(onEnd));
}

bool RewardDroneModule::CanBeRewarded() const {
    return !Get<DroneManager>()->IsDroneModuleMaxLevel(m_droneModuleType);
}

// Without a drawn loot in the data, it shows and pays 5 cards.
int RewardDroneModuleRandom::GetAmount(const OverrideData& data) const {
    const bool hasLoot = data.RandomData.Kind == ERewardRandomValueKind::DRONE_LOOT;
    return hasLoot ? data.RandomData.Loot.Quantity : kCardsWithoutLoot;
}

// Returns the kind NONE when there is no loot to pick, which CanBeRewarded reads as nothing to
// give. That check makes a draw of its own and drops it, so its result can differ from the value
// that is kept.
RewardRandomValue RewardDroneModuleRandom::GenerateRandomValue() const {
    const DroneModuleLoot loot = Get<DroneManager>()->PickDroneModuleLoot();
    if (!loot.Reward) return {};
    return {.Kind = ERewardRandomValueKind::DRONE_LOOT, .Loot = {loot.Reward->ModuleType(), loot.Quantity}};
}

}  // namespace game
