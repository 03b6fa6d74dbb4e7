#pragma once

#include "engine/scene/Component.h"
#include "game/meta/rewards/RewardBase.h"

namespace engine {
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace game {

/// A reward's icon, of either kind, and its amount.
class RewardDisplay : public engine::Component {
public:
    void Show(const RewardBase& reward, const RewardBase::OverrideData& data);
    void ShowIcon(const RewardIcon& icon);
    void HideAmount();

private:
    engine::Ref<engine::Image> m_drawing;
    engine::Ref<engine::RawImage> m_picture;
    engine::Ref<engine::Text> m_amount;
    engine::Ref<engine::Object> m_cardMark;

    DESCRIBE(RewardDisplay, (), m_drawing, m_picture, m_amount, m_cardMark)
};

}  // namespace game
