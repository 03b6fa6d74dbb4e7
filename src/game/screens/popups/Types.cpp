/*
 * Adds the component types of the popups and their event-list callbacks to the registry that is
 * passed in.
 */
#include "engine/assets/Reflect.h"
#include "game/screens/popups/NotificationAskPopup.h"
#include "game/screens/popups/PopupManager.h"
#include "game/screens/popups/RateScreen.h"

namespace game {

void RegisterPopupTypes(engine::TypeRegistry& types) {
    types.Add<PopupManager, RateScreen, RatingCallback, NotificationAskPopup, NotificationCallback>();
}

}  // namespace game
