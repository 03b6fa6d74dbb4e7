#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/registry/Singleton.h"
#include "framework/core/transitions/ScreenTransitionDefinition.h"

namespace engine {
class Canvas;
class Image;
class Material;
}  // namespace engine

namespace VeskLib {

/// Covers the screen, holds it while the world changes behind it, and uncovers it: one transition at a time, on real
/// time. The UI takes no touches while it is being covered. A singleton for the whole run.
class ScreenTransitionHandler : public engine::Component {
public:
    /// Start-up hook: makes the handler from the template in the settings.
    static void CreateFromTemplate();

    /// False, with an error, while another transition plays; neither callback will then be called.
    bool Show(const ScreenTransitionDefinition& definition);
    bool Show(float durationIn, float durationStay, float durationOut, engine::Color backgroundColor,
              std::function<void()> onDisappearAction = {}, std::function<void()> onFullyAppearedAction = {},
              ETransitionType transitionType = ETransitionType::FADE, engine::Texture* optionalMask = nullptr);
    /// For steps that must not be lost: when the transition is refused, both its callbacks run at once.
    void ShowOrSkip(const ScreenTransitionDefinition& definition);
    bool IsVisible() const { return m_lastTween.IsActive(); }
    void PauseScreenTransition() { m_lastTween.Pause(); }
    void ResumeScreenTransition() { m_lastTween.Resume(); }

private:
    void Awake() override;
    void Prepare(const ScreenTransitionDefinition& definition);
    /// From 0 (uncovered) to 1 (covered).
    void SetCover(ETransitionType type, float cover);

    engine::Ref<engine::Image> m_transitionImage;
    /// By `ETransitionType`; a type with an empty name is drawn as a plain image.
    std::vector<std::string> m_shadersForType;
    std::vector<std::shared_ptr<engine::Material>> m_materialForType;
    engine::Tween m_lastTween;
    engine::Ref<engine::Canvas> m_canvas;

    DESCRIBE(ScreenTransitionHandler, (), m_transitionImage, m_shadersForType, m_canvas)
};

}  // namespace VeskLib
