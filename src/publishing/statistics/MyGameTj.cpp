/*
 * Reports moments of play as statistics events, each through CustomEvent with a fixed event name.
 * Weapon, golden weapon, drone and character reports share one event name and differ by their key.
 * HomeShow does more than report, and a flag kept for the run holds it to a single pass.
 */
#include "publishing/statistics/MyGameTj.h"

#include "engine/base/RunLocal.h"
#include "publishing/ads/AD.h"
#include "publishing/bridge/SavedState.h"
#include "publishing/sound/GameBgmManager.h"

namespace Relay::MyGameTj {
namespace {

engine::RunLocal<bool> homeShown;

}  // namespace

void LoadingShow() {
    CustomEvent("app_loading_show");
}

void HomeShow() {
    // The exchange sets the flag and gives its old value: the first call reads false and goes on,
    // a later one reads true and leaves before the banner.
    if (std::exchange(*homeShown, true)) return;
    AD::OpenBanner();
    CustomEvent("app_home_show");
    GameBgmManager::inst().PlayOrStopMusic(bridge::IsMusicEnabled());
}

void VideoShow(const std::string& placement) {
    CustomEvent("ad_video_ready", "ad_pos", placement);
}

void self_inGame(const std::string& level, const Pairs& pairs) {
    CustomEvent("self_inGame", "level", level, pairs);
}

void self_weapon(const std::string& weaponId, const Pairs& pairs) {
    CustomEvent("self_weapon", "weapon_id", weaponId, pairs);
}

void self_weapon(const std::string& golden) {
    CustomEvent("self_weapon", "golden", golden);
}

void self_drone(const std::string& moduleType) {
    CustomEvent("self_weapon", "drone_id", moduleType);
}

void self_characters(const std::string& skinType) {
    CustomEvent("self_weapon", "characters_id", skinType);
}

void self_world(const std::string& world, const Pairs& pairs) {
    CustomEvent("self_world", "world", world, pairs);
}

void self_rewards(const std::string& day, const Pairs& pairs) {
    CustomEvent("self_rewards", "days", day, pairs);
}

// The reward's name is the key here, not a value.
void self_store(const std::string& rewardName, const std::string& watchCount) {
    CustomEvent("self_store", rewardName, watchCount);
}

}  // namespace Relay::MyGameTj
