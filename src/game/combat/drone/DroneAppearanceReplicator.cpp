/*
 * Shows a hovering copy of the equipped module. Start puts up the saved one, each change of
 * equipment replaces it through ShowModule, and Update moves just the visual's height.
 */
#include "game/combat/drone/DroneAppearanceReplicator.h"

#include "engine/base/Time.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "game/Shortcuts.h"
#include "game/combat/drone/DroneManager.h"
#include "game/combat/drone/DroneModuleBase.h"
#include "game/combat/drone/Flight.h"
#include "game/screens/inventory/ObjectInUI.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

namespace {
constexpr int kRenderOrder = 502;
constexpr int kUiLayer = 5;
constexpr float kGrowSeconds = 0.3f;
}  // namespace

void DroneAppearanceReplicator::Start() {
    ShowModule(SaveData().DroneData.EquippedModule);
    Get<DroneManager>()->OnEquippedModuleChanged.Add(
        this, [this](EDroneModuleType, EDroneModuleType type) { ShowModule(type); });
}

void DroneAppearanceReplicator::Update() {
    Vec3 position = m_visual->LocalPosition();
    position.y = Flight::Bob(Time::RealNow());
    m_visual->SetLocalPosition(position);
}

void DroneAppearanceReplicator::ShowModule(EDroneModuleType type) {
    Destroy(m_currentModule);
    // The module is copied from the same template that the real drone uses, then moved to the UI
    // layer with its children.
    Object& module = Instantiate(Get<DroneManager>()->GetDroneModuleTemplate(type)->Owner(), m_visual);
    m_currentModule = &module;
    module.SetLayerRecursively(kUiLayer);
    module.AddComponent<ObjectInUI>().RenderOrder = kRenderOrder;
    // The final scale is read before From sets the start to zero, so the module grows to its
    // template's own size.
    Tweens::Scale(module, module.LocalScale(), kGrowSeconds).From(kZero).Ease(EasingType::BACK_OUT).RealTime();
}

}  // namespace game
