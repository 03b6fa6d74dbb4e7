#pragma once

#include "publishing/statistics/GameTJ.h"

/// The edition's table of statistics events. Numbers go as decimal texts, types by their enumerators' names.
namespace Relay::MyGameTj {

using GameTJ::CustomEvent;
using GameTJ::Pairs;

void LoadingShow();
/// Once a run: opens the banner, reports the home screen and applies the saved music switch.
void HomeShow();
void VideoShow(const std::string& placement);

void self_inGame(const std::string& level, const Pairs& pairs);
void self_weapon(const std::string& weaponId, const Pairs& pairs);
/// A weapon has become golden.
void self_weapon(const std::string& golden);
void self_drone(const std::string& moduleType);
void self_characters(const std::string& skinType);
void self_world(const std::string& world, const Pairs& pairs);
void self_rewards(const std::string& day, const Pairs& pairs);
void self_store(const std::string& rewardName, const std::string& watchCount);

}  // namespace Relay::MyGameTj
