/*
 * Gives item cards their common look: a 3D preview, an equipped mark, a lock and tinted colours.
 * Derived slots pass in the model and the locked state from their own refresh, while SetIsEquipped
 * is public so that a grid or popup can move the mark from outside.
 */
#pragma once

#include <vector>

#include "engine/canvas/Image.h"
#include "framework/ui/buttons/IButtonFeedbackProvider.h"
#include "framework/ui/preview/UI3DImage.h"
#include "game/screens/inventory/LevelStars.h"

namespace game {

/// What the slots of weapons and of modules share. A slot reads the save at every refresh.
class InventorySlot : public VeskLib::UIBehaviour, public VeskLib::IButtonFeedbackProvider {
public:
    void SetIsEquipped(bool equipped) { m_equippedImage->SetActive(equipped); }

protected:
    void ShowPreview(const engine::Object& model) {
        m_ui3DImage->ChangePreviewObject(model.GetComponent<VeskLib::UI3DImagePreviewObject>(), "default");
    }
    void ShowLocked(bool locked) {
        m_lockIcon->SetActive(locked);
        // White leaves the preview's own colours unchanged, whereas the background has a separate
        // tint for each state.
        Tint(locked ? m_lockedColor : engine::kWhite, locked ? m_lockedBackgroundColor : m_unlockedBackgroundColor);
    }
    void Tint(engine::Color preview, engine::Color background) {
        m_ui3DImage->RawImage().color = preview;
        m_backgroundImage->color = background;
    }

    // Ordered from the first star on: level 3 lights indices 0 to 2.
    std::vector<engine::Ref<engine::Object>> m_stars;
    engine::Ref<engine::Image> m_backgroundImage;

private:
    engine::Ref<VeskLib::UI3DImage> m_ui3DImage;
    engine::Ref<engine::Object> m_equippedImage, m_lockIcon;
    engine::Color m_lockedColor, m_lockedBackgroundColor, m_unlockedBackgroundColor;

    DESCRIBE(InventorySlot, (VeskLib::UIBehaviour), m_stars, m_backgroundImage, m_ui3DImage, m_equippedImage,
             m_lockIcon, m_lockedColor, m_lockedBackgroundColor, m_unlockedBackgroundColor)
};

}  // namespace game
