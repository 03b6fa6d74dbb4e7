#pragma once

#include <optional>
#include <vector>

#include "engine/tween/Tween.h"
#include "framework/ui/views/UIBehaviour.h"
#include "game/combat/skins/PlayerSkinType.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class ScrollView;
}  // namespace engine

namespace VeskLib {
class TranslateText;
}

namespace game {

class PlayerAppearanceReplicator;
class UnlockPlayerSkinButton;

/// The row of figures in the skin tab: one for all the colour skins, then one for each character. The one in the middle
/// poses, and is put on when the row comes to rest on it, or offered for sale. A singleton.
class PlayerSkinCarousel : public VeskLib::UIBehaviour {
public:
    void FocusOnSkin(EPlayerSkinType skin, bool instantaneous);
    /// An index beyond the row does nothing.
    void MoveToTargetIndex(int index, bool instantaneous);
    void OnArrowClicked(int direction) { MoveToTargetIndex(ClosestIndex() + direction, false); }
    /// Stops the row, and pulls it that share of the way to where the figure is in the middle. 1 or more is a jump.
    void FocusOnTransform(const engine::Object& target, float speed);
    void UpdateSkinBonusText(EPlayerSkinType skin);
    void OpenVip();
    /// The trigger of a figure's pose.
    static const char* GetAnimProperty(EPlayerSkinType skin);

private:
    struct InstancedSkin {
        EPlayerSkinType Skin;
        engine::Ref<PlayerAppearanceReplicator> Replicator;
        engine::Vec3 Scale;
        engine::Ref<engine::Animator> Animator;
        const char* AnimProperty;
    };

    void Awake() override;
    void OnShow() override;
    void OnHiding() override;
    void VisibleUpdate() override;

    void Init();
    void ScaleFigures(float from, float to);
    void OnVipShown(bool instant);
    void OnVipHidden() { ScaleFigures(0, 1); }
    void Arrange(const InstancedSkin& figure) const;
    int ClosestIndex() const;
    void RefreshButtons(EPlayerSkinType skin);
    void MoveFocusTo(int index);
    void ShowName(EPlayerSkinType skin);
    bool IsAtRest() const;
    void SettleOn(const InstancedSkin& figure);
    /// The holder's anchored position that puts the figure in the middle.
    engine::Vec2 CentringPosition(const engine::Object& figure) const;
    /// The skin that a figure wears.
    EPlayerSkinType SkinOf(const InstancedSkin& figure) const;

    engine::Ref<engine::RectTransform> m_skinHolder;
    engine::Ref<engine::ScrollView> m_scrollRect;
    engine::Ref<PlayerAppearanceReplicator> m_playerSkinPlaceholderTemplate;
    engine::Ref<engine::Image> m_backgroundColor;
    engine::Ref<UnlockPlayerSkinButton> m_unlockPlayerSkinButton;
    engine::Ref<engine::Object> m_vipButton;
    engine::Ref<VeskLib::TranslateText> m_nameText, m_bonusSkinText;

    std::vector<InstancedSkin> m_instancedSkins;
    std::optional<int> m_prevClosestItem;
    EPlayerSkinType m_lastValidSkin = EPlayerSkinType::DEFAULT;  // of the figure that was last put on
    EPlayerSkinType m_lastColorSkinSelected = EPlayerSkinType::DEFAULT;
    engine::Ref<VeskLib::UIView> m_vipView;
    engine::Tween m_moveTween, m_scaleTween;
    float m_scaleFactor = 1;

    DESCRIBE(PlayerSkinCarousel, (UIBehaviour), m_skinHolder, m_scrollRect, m_playerSkinPlaceholderTemplate,
             m_backgroundColor, m_unlockPlayerSkinButton, m_vipButton, m_nameText, m_bonusSkinText, OnArrowClicked,
             OpenVip)
};

}  // namespace game
