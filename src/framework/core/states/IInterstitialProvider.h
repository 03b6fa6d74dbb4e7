#pragma once

#include <functional>

namespace VeskLib {

/// What state changes need of the ad service, which registers itself with `InitSingleton<IInterstitialProvider>(this)`.
/// Without one, changes go on without an interstitial.
class IInterstitialProvider {
public:
    /// Calls `onFinished` exactly once, whatever the result; it may do so before it returns.
    virtual void ShowStateChangeInterstitial(std::function<void()> onFinished) = 0;

protected:
    virtual ~IInterstitialProvider() = default;
};

}  // namespace VeskLib
