/*
 * Puts a reward's icon and amount into the widgets of one display, which can be reused for another
 * reward.
 */
#include "game/screens/rewards/RewardDisplay.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/Text.h"

namespace game {

void RewardDisplay::Show(const RewardBase& reward, const RewardBase::OverrideData& data) {
    ShowIcon(reward.GetIcon());
    // An amount of 5 reads "x5"; the text is set even when the reward keeps it hidden.
    m_amount->SetText(fmt::format("x{}", reward.GetAmount(data)));
    m_amount->Owner().SetActive(reward.DisplayAmount());
}

void RewardDisplay::ShowIcon(const RewardIcon& icon) {
    m_drawing->sprite = icon.sprite;
    m_drawing->Owner().SetActive(icon.sprite);
    m_picture->texture = icon.texture;
    m_cardMark->SetActive(icon.isCard);
}

void RewardDisplay::HideAmount() {
    m_amount->Owner().SetActive(false);
}

}  // namespace game
