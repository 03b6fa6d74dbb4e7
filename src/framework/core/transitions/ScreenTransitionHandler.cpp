/*
 * Plays a screen transition as one tween sequence that raises a cover value from 0 to 1 and later
 * lowers it again. Show refuses a call while that sequence is active, then prepares the image and
 * builds the sequence; SetCover turns the value into alpha for a fade or into shader progress for
 * the other types. The canvas is enabled only from Prepare until the sequence ends.
 */
#include "framework/core/transitions/ScreenTransitionHandler.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "framework/core/transitions/ScreenTransitionReference.h"

namespace VeskLib {
namespace {

using engine::EasingType;

constexpr const char* kProgress = "_Progress";
constexpr const char* kMaskTexture = "_MaskTexture";

}  // namespace

void ScreenTransitionHandler::CreateFromTemplate() {
    engine::Instantiate(*Get<ScreenTransitionReference>()->TransitionHandlerTemplate);
}

void ScreenTransitionHandler::Awake() {
    InitSingleton(this);
    m_canvas->SetEnabled(false);
    // Brings the list to one entry for each type. Added entries are empty names, which give null
    // materials, so both lists can be indexed by type.
    m_shadersForType.resize(engine::Enumerators<ETransitionType>().size());
    for (const std::string& shader : m_shadersForType) {
        m_materialForType.push_back(shader.empty() ? nullptr : std::make_shared<engine::Material>(shader));
    }
    engine::Scenes::KeepAcrossLoads(Owner());
}

bool ScreenTransitionHandler::Show(float durationIn, float durationStay, float durationOut,
                                   engine::Color backgroundColor, std::function<void()> onDisappearAction,
                                   std::function<void()> onFullyAppearedAction, ETransitionType transitionType,
                                   engine::Texture* optionalMask) {
    return Show({durationIn, durationStay, durationOut, backgroundColor, std::move(onDisappearAction),
                 std::move(onFullyAppearedAction), transitionType, optionalMask});
}

void ScreenTransitionHandler::ShowOrSkip(const ScreenTransitionDefinition& definition) {
    if (Show(definition)) return;
    // The same order as in a played transition: fully covered first, then uncovering.
    if (definition.OnFullyAppearedAction) definition.OnFullyAppearedAction();
    if (definition.DisappearAction) definition.DisappearAction();
}

bool ScreenTransitionHandler::Show(const ScreenTransitionDefinition& definition) {
    if (IsVisible()) {
        engine::Log::Error(
            "Trying to play multiple screen transitions at the same time. Your call will not be accounted for");
        return false;
    }
    const ETransitionType type = definition.TransitionType;
    // Checked before Prepare, so that a bad value throws without leaving the canvas enabled.
    if (static_cast<std::size_t>(type) >= m_materialForType.size()) throw std::out_of_range("transitionType");
    Prepare(definition);

    // Captures the type rather than the definition, which the caller may have destroyed by the
    // time the tweens run. The callbacks are copied for the same reason.
    const auto setCover = [this, type](float cover) { SetCover(type, cover); };
    engine::Tween cover = engine::Tweens::Value(this, 0.0f, 1, definition.DurationIn, setCover);
    engine::Tween uncover = engine::Tweens::Value(this, 1.0f, 0, definition.DurationOut, setCover);
    if (type == ETransitionType::MASK) {
        cover.Ease(EasingType::SIN_IN);
        uncover.Ease(EasingType::SIN_OUT);
    }
    cover.OnComplete([this, onFullyAppeared = definition.OnFullyAppearedAction] {
        // Touches pass again from full cover on, through the stay and the uncovering.
        m_transitionImage->touchable = false;
        if (onFullyAppeared) onFullyAppeared();
    });
    // The stay is the delay of the second tween. With durations 0.5, 1 and 0.5, the screen is
    // covered at 0.5 s, DisappearAction runs at 1.5 s and the canvas goes off at 2 s.
    uncover.Delay(definition.DurationStay).OnStart(definition.DisappearAction);
    uncover.OnComplete([this] { m_canvas->SetEnabled(false); });
    m_lastTween = engine::Sequence::Create(this).Then(cover).Then(uncover).RealTime();
    return true;
}

void ScreenTransitionHandler::Prepare(const ScreenTransitionDefinition& definition) {
    m_canvas->SetEnabled(true);
    m_transitionImage->touchable = true;
    // Types other than FADE never touch the alpha afterwards, so it has to be opaque here.
    m_transitionImage->color = definition.BackgroundColor.WithAlpha(1);
    engine::Material* material = m_materialForType[static_cast<int>(definition.TransitionType)].get();
    m_transitionImage->material = material;
    if (material) material->SetFloat(kProgress, 0);
    if (material && definition.OptionalMask) material->SetTexture(kMaskTexture, definition.OptionalMask);
    // Takes a fade back to alpha 0 at once, before the first tween step; the opaque colour set
    // above could otherwise show.
    SetCover(definition.TransitionType, 0);
}

void ScreenTransitionHandler::SetCover(ETransitionType type, float cover) {
    if (type == ETransitionType::FADE) {
        m_transitionImage->color.a = cover;
    } else if (m_transitionImage->material) {
        // A type other than FADE that has no material is not animated: its image stays opaque
        // until the canvas is turned off.
        m_transitionImage->material->SetFloat(kProgress, cover);
    }
}

}  // namespace VeskLib
