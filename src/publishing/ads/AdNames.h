/*
 * Constant strings that name the ad placements, grouped by kind of ad. They are passed as `adName`
 * to the ad calls, and the string, not the constant's name, is what reaches the platform. The
 * groups exist only as comments: the constants share one type, so the compiler accepts an
 * interstitial's name in a call for a video.
 */
#pragma once

/// The placements that the publisher knows.
namespace Relay::AD::AdNames {

inline constexpr const char* Banner = "banner";

// Native ads
inline constexpr const char* LoadMsg = "load_msg";
// The string differs from the constant's name, so use the constant when searching or comparing, as
// with the last few videos below.
inline constexpr const char* Hutui = "mini_video";

// Interstitials
inline constexpr const char* game_win = "game_win";
inline constexpr const char* restart_game = "restart_game";
inline constexpr const char* level_up = "level_up";
inline constexpr const char* game_out = "game_out";
inline constexpr const char* game_in = "game_in";
inline constexpr const char* game_fail = "game_fail";

// Rewarded videos
inline constexpr const char* dj_mfzs = "dj_mfzs";
inline constexpr const char* double_mfzs = "double_mfzs";
inline constexpr const char* level_fail_mfzs = "level_fail_mfzs";
inline constexpr const char* upgrade_dj_mfzs = "upgrade_dj_mfzs";
inline constexpr const char* fast_mfzs = "fast_mfzs";
inline constexpr const char* buff_mfzs = "buff_mfzs";
inline constexpr const char* level_up_mfzs = "level_up_mfzs";
inline constexpr const char* add_energy_mfzs = "add_energy_mfzs";
inline constexpr const char* item_mfzs = "item_mfzs";
inline constexpr const char* box_mfzs = "box_mfzs";
inline constexpr const char* home_mfzs = "home_mfzs";
inline constexpr const char* mission_mfzs = "mission_mfzs";
inline constexpr const char* skin_mfzs = "skin_mfzs";
inline constexpr const char* coin_mfzs = "coin_mfzs";
inline constexpr const char* gift_mfzs = "gift_mfzs";
inline constexpr const char* shop_mfzs = "shop_mfzs";
inline constexpr const char* level_win_mfzs = "level_win_mfzs";
inline constexpr const char* out_mfzs = "out_mfzs";
inline constexpr const char* dashilibao = "rotary_mfzs";
inline constexpr const char* chaozhilibao = "pass_mfzs";
inline constexpr const char* wuqichaozhi = "skin";
// The same string as `skin_mfzs`, so whatever is keyed by placement, such as the lazy ready state,
// is shared by both.
inline constexpr const char* pifuchaozhi = "skin_mfzs";
inline constexpr const char* tryweapon = "zvaz_rdhz";

}  // namespace Relay::AD::AdNames
