#include "framework/services/rating/RatingHandlers.h"

#include "engine/base/Log.h"
#include "engine/platform/Device.h"

namespace VeskLib {

void GenericRatingHandler::InitializeRating(const std::function<void(InitializeRatingResult)>& callback) {
    if (callback) callback(InitializeRatingResult::SUCCESS);
}

void GenericRatingHandler::NativeRateGame(const std::function<void(NativeRateGameResult)>& callback) {
    if (callback) callback(NativeRateGameResult::NATIVE_UNSUPPORTED);
}

void GenericRatingHandler::OpenStorePageForRating() {
    const RatingSettings& settings = *Get<RatingSettings>();
    if (settings.StoreHost.empty()) return engine::Log::Info("There is no store page to open");
    engine::Device::Current().OpenUrl(settings.StoreHost + "/store/apps/details?id=" + settings.ApplicationIdentifier);
}

}  // namespace VeskLib
