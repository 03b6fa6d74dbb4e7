#pragma once

#include "engine/assets/EventList.h"
#include "engine/base/OrderedMap.h"
#include "engine/platform/Haptics.h"
#include "framework/ui/buttons/IButtonFeedbackProvider.h"
#include "framework/ui/views/UIBehaviour.h"

namespace engine {
class Button;
}

namespace VeskLib {

/// Gives the `Button` on its object a cooldown and feedback: an animation, a sound, a haptic and an analytics event.
/// Both come before the button's own click event. The cooldown runs on real time, and ends when the view is hidden.
class UIButton : public UIBehaviour {
public:
    static constexpr int kExecutionOrder = -8000;

    using FeedbackType = ButtonFeedbackType;

    struct FeedbackDefinition {
        UIAnimationSequence m_clickAnimationSequence;
        std::string m_clickSound = "UI_Button_OK";
        engine::HapticKind m_hapticType = engine::HapticKind::Selection;
        std::string m_analyticsEventName;  // empty sends nothing
        engine::EventList m_customEvent;   // for the game's use; the button never invokes it

        DESCRIBE(FeedbackDefinition, (), m_clickAnimationSequence, m_clickSound, m_hapticType, m_analyticsEventName,
                 m_customEvent)
    };

    engine::Button& Button() const;
    /// The wanted state; during a cooldown the button refuses clicks whatever this says.
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    float ClickCooldownDuration() const { return m_clickCooldownDuration; }
    void SetClickCooldownDuration(float seconds) { m_clickCooldownDuration = std::max(seconds, 0.0f); }
    const engine::OrderedMap<FeedbackType, FeedbackDefinition>& FeedbackDefinitions() const {
        return m_feedbackDefinitions;
    }

    /// A button without multiple feedbacks plays its default one, whatever the type.
    void PlayFeedback(FeedbackType type);
    /// Makes the default feedback, and the only one by type, a punch of the button's scale.
    void ResetFeedbacks();
    /// Content starts from those feedbacks.
    void Read(const engine::Node& node, const engine::Reader& reader);

    /// A click then only starts the cooldown, and code calls `PlayFeedback` once the result is known.
    bool PreventPlayFeedbackAutomatically = false;

private:
    void Awake() override;
    void Start() override;
    void VisibleUpdate() override;
    void OnHidden() override { EndCooldown(); }

    void OnPreClick();
    void EndCooldown();
    void Play(FeedbackDefinition& feedback);

    float m_clickCooldownDuration = 1;  // seconds; 0 for none
    bool m_hasMultipleFeedbacks = false;
    engine::Ref<engine::Object> m_feedbackProviderObject;
    engine::OrderedMap<FeedbackType, FeedbackDefinition> m_feedbackDefinitions;
    FeedbackDefinition m_defaultFeedback;

    bool m_interactable = true;
    bool m_isInClickCooldown = false;
    float m_clickCooldown = 0;  // seconds left
    engine::Ref<IButtonFeedbackProvider> m_feedbackProvider;

    DESCRIBE(UIButton, (), m_clickCooldownDuration, m_hasMultipleFeedbacks, m_feedbackProviderObject,
             m_feedbackDefinitions, m_defaultFeedback, PreventPlayFeedbackAutomatically, SetInteractable, PlayFeedback)
};

}  // namespace VeskLib
