/*
 * Picks the text key that matches how a skin is obtained and hands it, with the slot's position,
 * to the tooltip base class to show.
 */
#include "game/screens/skins/SkinUnlockInfo.h"

#include "framework/core/registry/Singleton.h"
#include "game/combat/skins/PlayerSkinReference.h"

namespace game {

namespace {

const char* KeyFor(PlayerSkinReference::UnlockConditionType condition) {
    using enum PlayerSkinReference::UnlockConditionType;
    switch (condition) {
        case DAILY_MISSION: return "ui_unlock_in_daily_missions";
        case DAILY_REWARD: return "ui_unlock_in_daily_rewards";
        case ACHIEVEMENT: return "ui_unlock_in_achievements";
        // Conditions without a text of their own, such as RANDOM, end here.
        default: return "";
    }
}

}  // namespace

void SkinUnlockInfo::Awake() {
    // This override replaces the base's Awake, so that one has to be called by name.
    UnlockTooltip::Awake();
    VeskLib::InitSingleton(this);
}

void SkinUnlockInfo::Show(engine::Vec3 slotPosition, EPlayerSkinType skin) {
    ShowAt(slotPosition, KeyFor(VeskLib::Get<PlayerSkinReference>()->PlayerSkinObtentionType(skin)));
}

}  // namespace game
