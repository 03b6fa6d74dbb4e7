/*
 * Prepares the save records of all skins as the scene starts, and draws random rewards from those
 * still locked.
 */
#include "game/combat/skins/PlayerSkinReference.h"

#include "engine/base/Random.h"
#include "game/Shortcuts.h"
#include "game/combat/skins/PlayerSkin.h"

namespace game {

void PlayerSkinReference::Awake() {
    Shortcuts::InitSingleton(this);
    for (const EPlayerSkinType skin : engine::EnumValues<EPlayerSkinType>()) {
        PlayerSkinData& record = Shortcuts::SaveData().PlayerSkinData[skin];
        // The lookup throws for a skin that the catalogue lacks, so every enum value needs an
        // entry in m_skins.
        if (PlayerSkinObtentionType(skin) == UnlockConditionType::RANDOM) RandomSkinsToUnlock.push_back(skin);
        if (skin == EPlayerSkinType::DEFAULT || skin == EPlayerSkinType::PINK) record = {true, true};
        // These are on show in the carousel from the start, so getting one is no news.
        if (PlayerSkin::GetSkinCategory(skin) == EPlayerSkinCategory::MESH) record.Seen = true;
    }
}

std::optional<EPlayerSkinType> PlayerSkinReference::GetRandomUnlockableSkin() const {
    // A copy, so the pool stays whole and a skin that is locked again can be drawn once more.
    std::vector<EPlayerSkinType> locked = RandomSkinsToUnlock;
    std::erase_if(locked, PlayerSkin::IsUnlocked);
    if (locked.empty()) return std::nullopt;
    return locked[std::size_t(engine::Random().Range(0, int(locked.size())))];
}

}  // namespace game
