#pragma once

#include "engine/scene/Component.h"
#include "framework/core/save/ModuleRecord.h"
#include "framework/services/rating/RatingHandlers.h"

namespace VeskLib {

struct RatingSaveData : ModuleRecord<RatingSaveData> {
    bool HasAlreadyAsked = false;

    DESCRIBE(RatingSaveData, (), HasAlreadyAsked)
};

/// Asks the player to rate the game, once.
class RatingManager : public engine::Component {
public:
    bool HasAlreadyAsked() const { return m_record->HasAlreadyAsked; }
    void InitRateRequest(const std::function<void(InitializeRatingResult)>& callback = {});
    /// Whatever comes of it, the player counts as asked.
    void TryNativeRateGame(const std::function<void(NativeRateGameResult)>& callback = {});
    void OpenStorePageForRating() { m_ratingHandler->OpenStorePageForRating(); }

private:
    void Awake() override;

    std::unique_ptr<IRatingHandler> m_ratingHandler = std::make_unique<AndroidRatingHandler>();
    std::shared_ptr<RatingSaveData> m_record;
};

}  // namespace VeskLib
