/*
 * Hands StartGame to GameCtrl::LoadGame as a callback, so the scene changes only once the
 * channel's configuration has been applied, or at once if that was already done in this run.
 */
#include "publishing/edition/FirstSceneConsent.h"

#include "publishing/edition/GameCtrl.h"
#include "publishing/sdk/IPublisherAnalytics.h"
#include "publishing/statistics/MyGameTj.h"

namespace Relay {
namespace {

void StartGame() {
    Analytics().IsConsentCompleted() ? Analytics().LoadNextSceneAfterConsent() : Analytics().LoadNextScene();
}

}  // namespace

void FirstSceneConsent::Awake() {
    engine::Scenes::KeepAcrossLoads(Owner());
}

void FirstSceneConsent::Start() {
    MyGameTj::LoadingShow();
    GameCtrl::inst().LoadGame(StartGame);
}

}  // namespace Relay
