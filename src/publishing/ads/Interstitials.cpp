/*
 * Opens and closes interstitials. Each call that takes handlers packs them with the placement into
 * a `PlaqueRequest`, which either answers at once, when a check stops the ad, or hands itself to
 * the platform and answers when the result comes. The variants differ in the checks made first and
 * in who picks the position.
 */
#include "engine/base/Log.h"
#include "framework/services/levels/VLevelManager.h"
#include "publishing/ads/AD.h"
#include "publishing/core/Texts.h"
#include "publishing/edition/GameTest.h"
#include "publishing/sdk/IPublisherPlatform.h"

namespace Relay::AD {

using namespace engine;

namespace {

constexpr int kFirstLevelWithPlaques = 2;

struct PlaqueRequest {
    std::string adName;
    Callback<bool> onPlayed;
    Action onFailed, onNotReady, onCompleted;

    // Exactly one of the three result handlers can match, and `onCompleted` runs after it.
    // `playAgain` stays false for answers that don't come from the platform.
    void Answer(ADResult result, bool playAgain = false) const {
        Log::Info("=========> AD Plaque [{}] open result = {}", adName, EnumName(result));
        if (result == ADResult::NotReady) onNotReady();
        if (result == ADResult::Success) onPlayed(playAgain);
        if (result == ADResult::Failed) onFailed();
        onCompleted();
    }

    void Open() const {
        // Captures a copy of the request, because the caller's local one may be gone when the
        // platform answers.
        Publisher().OpenAd(adName, [*this](const AdResultRecord& record) { Answer(record.result, record.playAgain); });
    }

    /// Whether the ad is to be opened at that level. If not, the request has been answered.
    bool PassesGates(int level, int firstLevel) const {
        Log::Info("=========> OpenPlaqueByLevel adName:{}, level:{}", adName, level);
        // With a first level of 2, level index 1 fails here and index 2 goes on. This comes before
        // the skip switch, so an empty name fails even when ads are skipped.
        if (level < firstLevel || adName.empty()) {
            Answer(ADResult::Failed);
            return false;
        }
        // With the switch on, the platform isn't asked about the level.
        if (GameTest::Switches().isSkipPlaqueAd || !Publisher().IsAdAllowedAtLevel(adName, level)) {
            Answer(ADResult::Success);
            return false;
        }
        Log::Info("=========> OpenPlaque {}, level {}", adName, level);
        return true;
    }
};

}  // namespace

void MyOpenPlaque(const std::string& adName, Callback<bool> onPlayed, Action onFailed, Action onNotReady,
                  Action onCompleted) {
    const PlaqueRequest request{adName, onPlayed, onFailed, onNotReady, onCompleted};
    // `Open` must follow only a true result; after a false one the handlers would be answered
    // twice.
    if (request.PassesGates(VeskLib::LevelManager().CurrentLevelIndex(), kFirstLevelWithPlaques)) request.Open();
}

void OpenPlaque(const std::string& adName, Callback<bool> onPlayed, Action onFailed, Action onNotReady,
                Action onCompleted) {
    const PlaqueRequest request{adName, onPlayed, onFailed, onNotReady, onCompleted};
    const bool skip = GameTest::Switches().isSkipPlaqueAd;
    Log::Info("=========> OpenPlaque adName:{}{}", adName, BoolText(skip));
    // No level is checked in this variant, only the name and then the switch.
    if (adName.empty()) return request.Answer(ADResult::Failed);
    skip ? request.Answer(ADResult::Success) : request.Open();
}

void OpenPlaqueByLevel(const std::string& adName, int level, Callback<bool> onPlayed, Action onFailed,
                       Action onNotReady, Action onCompleted) {
    const PlaqueRequest request{adName, onPlayed, onFailed, onNotReady, onCompleted};
    // A first level of 0 means that only negative levels fail.
    if (request.PassesGates(level, 0)) request.Open();
}

void OpenAutoPlaqueByLevel(const std::string& adName, int level, Callback<bool> onPlayed, Action onFailed,
                           Action onNotReady, Action onCompleted) {
    const PlaqueRequest request{adName, onPlayed, onFailed, onNotReady, onCompleted};
    if (request.PassesGates(level, 0)) OpenAutoPlaqueByLevel(adName);
}

void OpenAutoPlaqueByLevel(const std::string& adName) {
    // Called with just a name, this makes none of the checks above.
    Publisher().OpenAdAtAutoPosition(adName);
}

void ClosePlaque(const std::string& adName) {
    if (adName.empty()) return;
    Log::Info("=========> ClosePlaque {}", adName);
    CloseAD(adName);
}

}  // namespace Relay::AD
