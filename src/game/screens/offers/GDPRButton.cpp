/*
 * Shows the button only in a protected region with ENABLE_GDPR on, and otherwise has the layout
 * ignore it too, so that it takes no space.
 */
#include "game/screens/offers/GDPRButton.h"

#include "engine/canvas/Layout.h"
#include "engine/scene/Object.h"
#include "game/world/hub/DVR.h"
#include "publishing/sdk/IPublisherAnalytics.h"

namespace game {

void GDPRButton::OnShow() {
    const bool isNeeded = Relay::Analytics().IsProtectedRegion() && DVR::ENABLE_GDPR();
    m_button->SetActive(isNeeded);
    m_layoutElement->ignore = !isNeeded;
}

void GDPRButton::OnClick() {
    Relay::Analytics().OpenPrivacySettings();
}

}  // namespace game
