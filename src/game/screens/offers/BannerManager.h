#pragma once

#include "framework/core/events/TokenStack.h"
#include "framework/core/registry/Singleton.h"
#include "framework/ui/views/UIBehaviour.h"

namespace game {

/// Knows whether a view would rather have no banner over it. In this edition the publishing layer opens the banner
/// and doesn't ask, so nothing comes of it. A singleton of the game scene.
class BannerManager : public engine::Component {
public:
    static constexpr int kExecutionOrder = -100;

    void AddPreventBanner(const engine::Tracked* token) {
        if (!m_preventBanner.Holds(token)) m_preventBanner.AddToken(token);
    }
    void RemovePreventBanner(const engine::Tracked* token) {
        if (m_preventBanner.Holds(token)) m_preventBanner.RemoveToken(token);
    }

private:
    void Awake() override { VeskLib::InitSingleton(this); }

    VeskLib::TokenStack m_preventBanner;
};

/// Asks for no banner while its view is visible.
class NoBannerInUI : public VeskLib::UIBehaviour {
    void OnShow() override { VeskLib::Get<BannerManager>()->AddPreventBanner(this); }
    void OnHidden() override {
        if (const auto banner = VeskLib::Get<BannerManager>()) banner->RemovePreventBanner(this);
    }

    DESCRIBE(NoBannerInUI, (VeskLib::UIBehaviour))
};

}  // namespace game
