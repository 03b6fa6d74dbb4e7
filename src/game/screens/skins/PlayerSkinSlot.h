#pragma once

#include "engine/base/Color.h"
#include "framework/ui/buttons/IButtonFeedbackProvider.h"
#include "framework/ui/views/UIBehaviour.h"
#include "game/combat/skins/PlayerSkinType.h"

namespace engine {
class Image;
class RawImage;
}  // namespace engine

namespace game {

/// One skin in the grid. A tap turns the carousel to it and, if it is owned, puts it on; on a locked colour it tells
/// where that is earned. A skin that comes by chance is not listed until it has come.
class PlayerSkinSlot : public VeskLib::UIBehaviour, public VeskLib::IButtonFeedbackProvider {
public:
    void Setup(EPlayerSkinType skin);
    void RefreshState();
    void SetIsEquipped(bool isEquipped) { m_equippedImage->SetActive(isEquipped); }
    void OnClick();
    VeskLib::ButtonFeedbackType GetFeedback() override;

private:
    engine::Ref<engine::RawImage> m_rawImage;
    engine::Ref<engine::Object> m_equippedImage, m_lockIcon, m_unseenMarker;
    engine::Ref<engine::Image> m_backgroundImage;
    engine::Color m_lockedColor, m_lockedBackgroundColor, m_unlockedBackgroundColor;

    EPlayerSkinType m_playerSkinType = EPlayerSkinType::DEFAULT;

    DESCRIBE(PlayerSkinSlot, (UIBehaviour), m_rawImage, m_equippedImage, m_lockIcon, m_unseenMarker, m_backgroundImage,
             m_lockedColor, m_lockedBackgroundColor, m_unlockedBackgroundColor, OnClick)
};

}  // namespace game
