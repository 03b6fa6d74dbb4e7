/*
 * Opens the shop scrolled to a section, requests interstitials on entry and exit by the game
 * parameters, and records which button led to an offer. The scrolling is left to a routine that
 * starts after the view is shown, as it measures positions that must be laid out first. The keys
 * of the three pack origins must match the product names given to GrantPack, which reads them for
 * its statistics.
 */
#include "game/screens/shop/IAPShopScreen.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "engine/scene/Object.h"
#include "framework/ui/views/UIView.h"
#include "game/Shortcuts.h"
#include "game/screens/offers/FullscreenOrigin.h"
#include "game/screens/rewards/MenuInterstitial.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

void IAPShopScreen::Awake() {
    InitSingleton(this);
}

void IAPShopScreen::OnShow() {
    RequestMenuInterstitial(GameParameters().EnableInterstitialOnShopEnter);
}

void IAPShopScreen::OnHiding() {
    RequestMenuInterstitial(GameParameters().EnableInterstitialOnShopExit);
}

void IAPShopScreen::OpenShopAtSection(EShopSection shopSection) {
    UIView()->Show();
    Run(FocusOnceLaidOut(shopSection));
}

Routine IAPShopScreen::FocusOnceLaidOut(EShopSection shopSection) {
    co_yield NextFrame();
    RectTransform& content = RectTransform::Of(*m_contentPanel);
    content.RebuildLayout();
    Object& viewport = m_scrollRect->Owner();
    const auto height = [&](const Object& object) { return viewport.InverseTransformPoint(object.Position()).y; };
    // Both heights move together as the list scrolls, so their difference doesn't depend on the
    // current position. With the content at 300 and the section at -900, depth is 1200; a viewport
    // 1000 high and a ratio of 0.2 then give an anchored y of 1000.
    const float depth = height(*m_contentPanel) - height(*m_shopSections.at(static_cast<std::size_t>(shopSection)));
    m_scrollRect->velocity = Vec2(0);
    content.SetAnchoredPosition({0, depth - RectTransform::Of(viewport).Size().y * m_scrollRatio});
}

void IAPShopScreen::UpdateVIPOrigin(int origin) {
    FullscreenOrigin("vip_subscription") = static_cast<EFullscreenOrigin>(origin);
}

void IAPShopScreen::UpdateStartOrigin(int origin) {
    FullscreenOrigin("starter_pack") = static_cast<EFullscreenOrigin>(origin);
}

void IAPShopScreen::UpdatePremiumOrigin(int origin) {
    FullscreenOrigin("premium_pack") = static_cast<EFullscreenOrigin>(origin);
}

void IAPShopScreen::UpdateProOrigin(int origin) {
    FullscreenOrigin("pro_pack") = static_cast<EFullscreenOrigin>(origin);
}

}  // namespace game
