#pragma once

#include "engine/base/RunLocal.h"
#include "engine/scene/Component.h"

namespace engine {
class AnimationClip;
class Animator;
}  // namespace engine

namespace game {

/// For load tests of ordinary skinned models: plays one clip on its object's animator, and logs how many there are.
class ZombieAnimator : public engine::Component {
    void Awake() override;
    void OnDisable() override;
    engine::Routine ReportCount();

    inline static engine::RunLocal<int> s_count;
    engine::Ref<engine::AnimationClip> clip;
    engine::Ref<engine::Animator> m_animator;

    DESCRIBE(ZombieAnimator, (), clip)
};

}  // namespace game
