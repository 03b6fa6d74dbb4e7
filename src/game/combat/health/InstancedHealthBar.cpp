/*
 * Draws the bars of all registered zombies that are in view as copies of one mesh. LateUpdate
 * eases each zombie's LastHealth towards its Health, and Submit turns the result into a matrix and
 * a fill share. The two vectors run in parallel: an index means the same bar in both.
 */
#include "game/combat/health/InstancedHealthBar.h"

#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/ModelQueue.h"
#include "framework/core/registry/Singleton.h"
#include "game/combat/crowd/ZombieInfo.h"
#include "game/combat/health/HealthBar.h"

namespace game {

using namespace engine;

void InstancedHealthBar::Awake() {
    VeskLib::InitSingleton(this);
}

void InstancedHealthBar::LateUpdate() {
    const float delta = Time::Delta();
    // Eases every registered zombie, seen or not; done in Submit, it would stall for those out of
    // view.
    m_registeredZombies.ForEach([delta](ZombieInfo& zombie) {
        zombie.LastHealth =
            SmoothDamp(zombie.LastHealth, zombie.Health, zombie.HealthVelocity, HealthBar::kSmoothTime, delta);
    });
}

void InstancedHealthBar::Submit(RenderPass& pass) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // The bars share one rotation and scale, so this is composed once and only the translation
    // column is replaced for each zombie.
    Mat4 toWorld = Compose(kZero, LookRotation(camera->Owner().Forward()), m_scale);

    m_healthBarMatrices.clear();
    m_healthProgress.clear();
    m_registeredZombies.ForEach([&](const ZombieInfo& zombie) {
        const Vec3 position = zombie.GetHealthBarPosition();
        if (!pass.Sees(Bounds::Around(position, m_scale))) return;
        toWorld[3] = Vec4(position, 1);
        m_healthBarMatrices.push_back(toWorld);
        // LastHealth is in health points here, so 30 of 120 gives a share of 0.25.
        m_healthProgress.push_back(zombie.LastHealth / zombie.MaxHealth);
    });
    if (m_healthProgress.empty()) return;

    Material* const inUse[] = {&SharedMaterial()};
    const ModelLook look{inUse, &Properties(), sortingLayer, sortingOrder, false};
    pass.Models().AddCopies(m_mesh->GetMesh(), look, m_healthBarMatrices, m_healthProgress);
}

}  // namespace game
