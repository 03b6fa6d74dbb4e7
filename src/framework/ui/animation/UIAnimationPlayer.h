#pragma once

#include "framework/ui/views/UIBehaviour.h"

namespace VeskLib {

/// Plays one sequence on its view's manager, at the lowest priority, and stops it when the view is hidden.
class UIAnimationPlayer : public UIBehaviour {
public:
    /// Does nothing while the sequence is playing.
    void Play(float delay = 0);
    void Stop(bool shallFinishLoop = false);
    bool IsPlaying() const { return m_animationSequence.IsPlaying; }

private:
    void OnShow() override;
    void OnHidden() override { Stop(); }
    void OnDisable() override;

    UIAnimationSequence m_animationSequence;
    bool m_playOnShow = true;
    bool m_loopAnimation = true;

    DESCRIBE(UIAnimationPlayer, (), m_animationSequence, m_playOnShow, m_loopAnimation, Play, Stop)
};

/// The same outside a view: it needs only a `UIAnimationManager` on its object or above.
class UIAnimationPlayerStandalone : public engine::Component {
public:
    void Play(float delay = 0);
    void Stop(bool shallFinishLoop = false);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    UIAnimationSequence m_animationSequence;
    bool m_playOnEnable = true;
    bool m_loopAnimation = true;
    engine::Ref<UIAnimationManager> m_animationManager;

    DESCRIBE(UIAnimationPlayerStandalone, (), m_animationSequence, m_playOnEnable, m_loopAnimation, Play, Stop)
};

}  // namespace VeskLib
