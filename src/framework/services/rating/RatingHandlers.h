#pragma once

#include <functional>

#include "framework/core/registry/SettingsSingleton.h"

namespace VeskLib {

enum class InitializeRatingResult { NOT_NECESSARY, ALREADY_LOADING, FAILED, SUCCESS };
enum class NativeRateGameResult { NOT_NECESSARY, NATIVE_UNSUPPORTED, NATIVE_HANDLED };

class RatingSettings : public SettingsSingleton<RatingSettings> {
public:
    std::string AppStoreId;  ///< For stores that don't go by the application's identifier.
    std::string StoreHost;   ///< Such as "https://store.example"; empty while the game is in no store.
    std::string ApplicationIdentifier;

    DESCRIBE(RatingSettings, (), AppStoreId, StoreHost, ApplicationIdentifier)
};

/// A platform's way of having the game rated.
class IRatingHandler {
public:
    virtual ~IRatingHandler() = default;
    virtual void Init() = 0;
    virtual void InitializeRating(const std::function<void(InitializeRatingResult)>& callback) = 0;
    virtual void NativeRateGame(const std::function<void(NativeRateGameResult)>& callback) = 0;
    virtual void OpenStorePageForRating() = 0;
};

/// Has no rating dialog of its own, only the store's page.
class GenericRatingHandler : public IRatingHandler {
public:
    void Init() override {}
    void InitializeRating(const std::function<void(InitializeRatingResult)>& callback) override;
    void NativeRateGame(const std::function<void(NativeRateGameResult)>& callback) override;
    void OpenStorePageForRating() override;
};

/// The regional stores offer no in-app dialog either.
using AndroidRatingHandler = GenericRatingHandler;

}  // namespace VeskLib
