/*
 * Hands the player's answer to NotificationManager and closes the popup. AskOnce has the popup
 * manager show the view after its usual pause, and does nothing once HasAlreadyAskedAuthorization
 * is true.
 */
#include "game/screens/popups/NotificationAskPopup.h"

#include "framework/services/notifications/NotificationManager.h"
#include "framework/ui/views/UIView.h"
#include "game/Shortcuts.h"
#include "game/screens/popups/PopupManager.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

using VeskLib::NotificationManager;

void NotificationAskPopup::Allow() {
    Get<NotificationManager>()->RequestAuthorization();
    UIView()->Hide();
}

void NotificationAskPopup::Refuse() {
    Get<NotificationManager>()->RefuseAuthorization();
    UIView()->Hide();
}

void NotificationCallback::AskOnce() {
    if (!Get<NotificationManager>()->HasAlreadyAskedAuthorization()) Get<PopupManager>()->ShowShortly(m_viewName);
}

}  // namespace game
