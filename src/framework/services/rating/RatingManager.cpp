#include "framework/services/rating/RatingManager.h"

#include "engine/scene/Object.h"

namespace VeskLib {

void RatingManager::Awake() {
    Owner().SetName("Rating Manager");
    InitSingleton(this);
    m_ratingHandler->Init();
    m_record = RatingSaveData::LoadOrDefault();
}

void RatingManager::InitRateRequest(const std::function<void(InitializeRatingResult)>& callback) {
    if (!HasAlreadyAsked()) return m_ratingHandler->InitializeRating(callback);
    if (callback) callback(InitializeRatingResult::NOT_NECESSARY);
}

void RatingManager::TryNativeRateGame(const std::function<void(NativeRateGameResult)>& callback) {
    const auto finish = [record = m_record, callback](NativeRateGameResult result) {
        record->HasAlreadyAsked = true;
        if (callback) callback(result);
    };
    HasAlreadyAsked() ? finish(NativeRateGameResult::NOT_NECESSARY) : m_ratingHandler->NativeRateGame(finish);
}

}  // namespace VeskLib
