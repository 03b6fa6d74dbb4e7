#include "engine/assets/Reflect.h"
#include "engine/canvas/Text.h"
#include "game/screens/lobby/KillText.h"
#include "game/screens/lobby/OpenShopButton.h"
#include "game/screens/lobby/OpenURL.h"
#include "game/screens/lobby/SettingScreen.h"
#include "game/screens/lobby/TopDiamondClick.h"
#include "game/screens/lobby/TranslateUIUV.h"
#include "game/screens/lobby/UnlockVipButton.h"

namespace game {

void RegisterLobbyTypes(engine::TypeRegistry& types) {
    types.Add<KillText, OpenShopButton, OpenURL, SettingScreen, TopDiamondClick, TranslateUIUV, UnlockVipButton>();
}

}  // namespace game
