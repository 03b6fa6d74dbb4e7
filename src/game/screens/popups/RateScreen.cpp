/*
 * Offers two ways to ask for a rating. The popup's confirm button opens the store page and closes
 * the view, while the callback prepares a request and goes on to the native dialog only if that
 * succeeds.
 */
#include "game/screens/popups/RateScreen.h"

#include <stdexcept>
#include "engine/base/Log.h"
#include "framework/services/rating/RatingManager.h"
#include "framework/ui/views/UIView.h"
#include "game/Shortcuts.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

using VeskLib::RatingManager;

namespace {

void LogResponse(VeskLib::NativeRateGameResult rate) {
    using enum VeskLib::NativeRateGameResult;
    switch (rate) {
        case NOT_NECESSARY: return Log::Info("Rate Response NOT_NECESSARY");
        case NATIVE_UNSUPPORTED: return Log::Info("Rate Response NATIVE_UNSUPPORTED");
        case NATIVE_HANDLED: return Log::Info("Rate Response NATIVE_HANDLED");
    }
    // Each case returns, so only a value outside the three enumerators gets here.
    throw std::out_of_range("rate");
}

}  // namespace

void RateScreen::OnRateConfirm() {
    Get<RatingManager>()->OpenStorePageForRating();
    UIView()->Hide();
}

void RatingCallback::RateGame() {
    Get<RatingManager>()->InitRateRequest([](VeskLib::InitializeRatingResult result) {
        // Any other result ends the request silently.
        if (result == VeskLib::InitializeRatingResult::SUCCESS) Get<RatingManager>()->TryNativeRateGame(LogResponse);
    });
}

}  // namespace game
