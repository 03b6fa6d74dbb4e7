#include "game/screens/shop/PackGrant.h"

#include "framework/services/analytics/AnalyticManager.h"
#include "framework/ui/views/UIView.h"
#include "game/Shortcuts.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/skins/PlayerSkin.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/screens/offers/FullscreenOrigin.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

void GrantPack(const PackContents& pack, Ref<VeskLib::UIView> screen) {
    // These come first: they save, and would write the wallet without the currencies that are still to land.
    Get<WeaponManager>()->UnlockWeapon(pack.weapon);
    Get<PlayerController>()->RequestSwitch(pack.weapon);
    if (pack.skin) {
        Get<PlayerSkin>()->UnlockSkin(*pack.skin);
        Get<PlayerSkin>()->ApplySkin(*pack.skin);
    }
    Get<VeskLib::AnalyticManager>()->TrackDesignEvent(
        fmt::format("IAPOrigin:{}:{}", pack.eventName, EnumName(FullscreenOrigin(pack.product))));
    PayFromShop(pack.payouts, [screen] {
        if (screen) screen->Hide();
    });
}

}  // namespace game
