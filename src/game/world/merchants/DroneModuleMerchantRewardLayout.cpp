/*
 * Keeps one small card object for each saved offer, in a row under its own object. RefreshLayout
 * destroys the old cards and builds new ones from the save, and OnModuleBought shrinks one away. A
 * card is found by the index of its offer.
 */
#include "game/world/merchants/DroneModuleMerchantRewardLayout.h"

#include "engine/tween/Tweens.h"
#include "framework/ui/widgets/UIRotate.h"
#include "game/Shortcuts.h"
#include "game/combat/drone/DroneManager.h"
#include "game/combat/drone/DroneModuleReward.h"
#include "game/screens/inventory/ObjectInUI.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

namespace {

constexpr float kCardScale = 0.2f;
constexpr float kVanishSeconds = 0.5f;

/// A card is made for a screen, where it is large, turns and is drawn among the canvases.
void LayFlat(Object& card) {
    if (const auto turning = card.GetComponent<VeskLib::UIRotate>()) turning->SetEnabled(false);
    if (const auto onScreen = card.GetComponent<ObjectInUI>()) onScreen->SetEnabled(false);
    // The child's own scale is reset so that the root's scale, set next, sizes the card.
    card.Children().at(0)->SetLocalScale(kOne);
    card.SetLocalScale(Vec3(kCardScale));
    card.SetLocalRotation(Euler(90, 0, 0));
}

}  // namespace

void DroneModuleMerchantRewardLayout::RefreshLayout() {
    for (const Ref<Object>& card : m_droneModuleInstances) Destroy(card);
    m_droneModuleInstances.clear();

    const auto& offers = SaveData().LastDroneModuleSellableInfos;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const Object& source = Get<DroneManager>()->GetDroneModuleReward(offers[i]->ModuleType)->Owner();
        Object& card = Instantiate(source, &Owner(), LayFlat);
        // Runs from 0 to 1, so three cards at width 1 sit at -0.5, 0 and 0.5. A lone card takes
        // the middle, which also avoids dividing by zero.
        const float along = offers.size() > 1 ? static_cast<float>(i) / static_cast<float>(offers.size() - 1) : 0.5f;
        card.SetLocalPosition({m_width * (along - 0.5f), 0, 0});
        // A sold card is still made, only inactive, to keep the indices equal to those of the
        // offers.
        card.SetActive(!offers[i]->Sold);
        m_droneModuleInstances.emplace_back(&card);
    }
}

void DroneModuleMerchantRewardLayout::OnModuleBought(int index) {
    if (index >= std::ssize(m_droneModuleInstances)) return;
    Object& card = *m_droneModuleInstances.at(index);
    Tweens::Scale(card, 0, kVanishSeconds).Ease(EasingType::BACK_IN).OnComplete([&card] { card.SetActive(false); });
}

}  // namespace game
