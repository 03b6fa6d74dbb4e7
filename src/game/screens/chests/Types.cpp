/*
 * Adds the four chest types to the engine's type registry in one call. The includes supply full
 * definitions of classes that TreasureChestScreen.h only declares, such as Text, UIButton and
 * DroneProgressBarWidget, which its described fields refer to.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Reflect.h"
#include "engine/canvas/LinearGradient.h"
#include "engine/canvas/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/ui/animation/UIAnimationPlayer.h"
#include "framework/ui/buttons/UIButton.h"
#include "framework/ui/localisation/TranslateText.h"
#include "game/combat/skins/PlayerSkinChestReward.h"
#include "game/screens/chests/ChestSequence.h"
#include "game/screens/chests/NetworkReminder.h"
#include "game/screens/chests/TreasureChestAnim.h"
#include "game/screens/upgrades/DroneProgressBarWidget.h"

namespace game {

void RegisterChestTypes(engine::TypeRegistry& types) {
    types.Add<TreasureChestScreen, TreasureChestAnim, ChestSequence, NetworkReminder>();
}

}  // namespace game
