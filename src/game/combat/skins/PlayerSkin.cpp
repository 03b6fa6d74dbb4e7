/*
 * Puts skins on the player and turns the worn one into perks. ApplySkin changes the model, the
 * unlock record and the save, then tells the listeners. The perk getters look at the saved skin on
 * each call, so they need no update when it changes. The static helpers also dress and animate
 * figures other than the player.
 */
#include "game/combat/skins/PlayerSkin.h"

#include <stdexcept>

#include "engine/base/Time.h"
#include "engine/render/Model.h"
#include "game/Shortcuts.h"
#include "game/combat/skins/PlayerSkinReference.h"
#include "publishing/statistics/MyGameTj.h"

namespace game {

using namespace engine;
using namespace Shortcuts;
using enum EPlayerSkinType;

namespace {

const PropertyId kUnscaledTime = "_UnscaledTime";

// Gives 1 for a skin that isn't worn, so callers can multiply without asking.
float FactorWhenWearing(EPlayerSkinType skin, float factor) {
    return SaveData().CurrentPlayerSkin == skin ? factor : 1;
}

}  // namespace

void PlayerSkin::Awake() {
    InitSingleton(this);
    // Also raises OnPlayerSkinChanged, and unlocks the saved skin if it was still locked.
    ApplySkin(SaveData().CurrentPlayerSkin);
}

void PlayerSkin::Update() {
    AnimateSkin(*m_skinnedMeshRenderer, SaveData().CurrentPlayerSkin);
}

void PlayerSkin::ApplySkin(EPlayerSkinType skin) {
    ApplySkinToRenderer(*m_skinnedMeshRenderer, skin);
    UnlockSkin(skin);
    // Saved before the event, because listeners such as PlayerColorHandler read the skin from the
    // save and not from the argument.
    SaveData().CurrentPlayerSkin = skin;
    OnPlayerSkinChanged(skin);
}

void PlayerSkin::UnlockSkin(EPlayerSkinType skin) {
    // Tests and sets in one step, so the event and the statistic go out once, unless LockSkin
    // clears the flag in between.
    if (std::exchange(SaveData().PlayerSkinData[skin].Unlocked, true)) return;
    OnPlayerSkinUnlocked(skin);
    Relay::MyGameTj::self_characters(EnumName(skin));
}

void PlayerSkin::LockSkin(EPlayerSkinType skin) {
    SaveData().PlayerSkinData[skin].Unlocked = false;
}

bool PlayerSkin::IsUnlocked(EPlayerSkinType skin) {
    return SaveData().PlayerSkinData[skin].Unlocked;
}

void PlayerSkin::ApplySkinToRenderer(Model& renderer, EPlayerSkinType skin) {
    const auto catalogue = Get<PlayerSkinReference>();
    const PlayerSkinReference::Skin& look = catalogue->Of(skin);
    renderer.SetAsset(look.model ? look.model : catalogue->PlayerColorSkinBaseMesh);
    renderer.SetMaterial(look.material);
}

void PlayerSkin::AnimateSkin(Model& renderer, EPlayerSkinType skin) {
    if (Get<PlayerSkinReference>()->Of(skin).animated) renderer.Properties().SetFloat(kUnscaledTime, Time::RealNow());
}

// Relies on the order of the enum: NINJA lies between CYBORG and VIP and is MESH, RAINBOW comes
// after and is COLOR. A skin added behind LEMONADE would throw until the bound is moved.
EPlayerSkinCategory PlayerSkin::GetSkinCategory(EPlayerSkinType skin) {
    if (skin < DEFAULT || skin > LEMONADE) throw std::out_of_range("playerSkinType");
    return skin >= CYBORG && skin <= VIP ? EPlayerSkinCategory::MESH : EPlayerSkinCategory::COLOR;
}

float PlayerSkin::GetCoinMultiplier() {
    return FactorWhenWearing(PIRATE, GameParameters().PirateSkinCoinMultiplier);
}

// One skin is worn at a time, so at most one factor differs from 1: a VIP factor of 1.5 gives 1 *
// 1.5.
float PlayerSkin::GetDamageMultiplier() {
    return FactorWhenWearing(RAMBO, GameParameters().SoldierSkinDamageMultiplier) *
           FactorWhenWearing(VIP, GameParameters().VIPSkinDamageMultiplier);
}

float PlayerSkin::GetFireRateMultiplier() {
    return FactorWhenWearing(NINJA, GameParameters().NinjaSkinFireRateMultiplier) *
           FactorWhenWearing(VIP, GameParameters().VIPSkinFireRateMultiplier);
}

float PlayerSkin::GetSpeedMultiplier() {
    return FactorWhenWearing(FUTURISTIC_FEMALE, GameParameters().FuturisticFemaleSkinSpeedMultiplier);
}

int PlayerSkin::GetAdditionalHealth() {
    return SaveData().CurrentPlayerSkin == CYBORG ? GameParameters().CyborgSkinAdditionalHealth.Value() : 0;
}

}  // namespace game
