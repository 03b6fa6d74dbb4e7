#pragma once

#include <string>

#include "framework/ui/localisation/I18n.h"
#include "framework/ui/views/UIBehaviour.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace VeskLib {
class TranslateText;
}

namespace game {

/// The bubble that points at a locked slot and says how its item is earned. It fades by itself, a few seconds after
/// it first appeared.
class UnlockTooltip : public VeskLib::UIBehaviour {
protected:
    void Awake() override;
    void ShowAt(engine::Vec3 slotPosition, const std::string& key, const VeskLib::I18n::Arguments& arguments = {});

private:
    void KeepTextInView();

    engine::Ref<VeskLib::TranslateText> m_text;
    engine::Ref<engine::RectTransform> m_textRect;  // the bubble without its tail

    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    bool m_isVisible = false;

    DESCRIBE(UnlockTooltip, (UIBehaviour), m_text, m_textRect)
};

}  // namespace game
