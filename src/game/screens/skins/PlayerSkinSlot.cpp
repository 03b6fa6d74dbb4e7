/*
 * Draws one skin's slot from the saved record of that skin and handles a tap on it. Setup binds
 * the slot to a skin and subscribes it to the unlock and change events of PlayerSkin, which redraw
 * it later. GetFeedback decides whether a tap succeeds, and OnClick follows the same answer.
 */
#include "game/screens/skins/PlayerSkinSlot.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "game/Shortcuts.h"
#include "game/combat/skins/PlayerSkin.h"
#include "game/combat/skins/PlayerSkinReference.h"
#include "game/screens/skins/PlayerSkinCarousel.h"
#include "game/screens/skins/SkinUnlockInfo.h"

namespace game {

using namespace Shortcuts;
using VeskLib::ButtonFeedbackType;

void PlayerSkinSlot::Setup(EPlayerSkinType skin) {
    m_playerSkinType = skin;
    Owner().SetName("Skin_" + engine::EnumName(skin));
    m_rawImage->texture = Get<PlayerSkinReference>()->SkinPreviewTexture(skin);
    // The skin that was unlocked is ignored: whichever it is, the slot reads its own record again.
    Get<PlayerSkin>()->OnPlayerSkinUnlocked.Add(this, [this](EPlayerSkinType) { RefreshState(); });
    Get<PlayerSkin>()->OnPlayerSkinChanged.Add(
        this, [this](EPlayerSkinType worn) { SetIsEquipped(worn == m_playerSkinType); });
    SetIsEquipped(skin == SaveData().CurrentPlayerSkin);
    RefreshState();
}

void PlayerSkinSlot::RefreshState() {
    const PlayerSkinData& record = SaveData().PlayerSkinData[m_playerSkinType];
    m_rawImage->color = record.Unlocked ? engine::kWhite : m_lockedColor;
    m_backgroundImage->color = record.Unlocked ? m_unlockedBackgroundColor : m_lockedBackgroundColor;
    m_lockIcon->SetActive(!record.Unlocked);
    m_unseenMarker->SetActive(record.Unlocked && !record.Seen);
    const auto obtention = Get<PlayerSkinReference>()->PlayerSkinObtentionType(m_playerSkinType);
    Owner().SetActive(record.Unlocked || obtention != PlayerSkinReference::UnlockConditionType::RANDOM);
}

ButtonFeedbackType PlayerSkinSlot::GetFeedback() {
    // A MESH skin gives SUCCESS even while locked, since a tap can still turn the carousel to it;
    // a locked skin of another category gives FAILURE.
    const bool isInCarousel = PlayerSkin::GetSkinCategory(m_playerSkinType) == EPlayerSkinCategory::MESH;
    return isInCarousel || PlayerSkin::IsUnlocked(m_playerSkinType) ? ButtonFeedbackType::SUCCESS
                                                                    : ButtonFeedbackType::FAILURE;
}

void PlayerSkinSlot::OnClick() {
    if (GetFeedback() == ButtonFeedbackType::FAILURE) return Get<SkinUnlockInfo>()->Show(Position(), m_playerSkinType);

    Get<PlayerSkinCarousel>()->FocusOnSkin(m_playerSkinType, false);
    // A locked MESH skin stops here: the carousel has turned to it, but it is neither worn nor
    // marked as seen.
    if (!PlayerSkin::IsUnlocked(m_playerSkinType)) return;
    Get<PlayerSkin>()->ApplySkin(m_playerSkinType);
    SaveData().PlayerSkinData[m_playerSkinType].Seen = true;
    // The unseen marker reads Seen only in RefreshState, so it has to be redrawn by hand.
    RefreshState();
}

}  // namespace game
