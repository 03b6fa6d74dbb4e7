/*
 * Holds the run's switches and the state of the remote video icon switch. IsVideoIconShow sends
 * the first query; GetOppoVideoStatus then repeats itself through AskAgain until it reads "0" or
 * "1" or has used up its tries, and the icon keeps its last known state meanwhile.
 */
#include "publishing/edition/GameTest.h"

#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Object.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "publishing/core/Texts.h"
#include "publishing/edition/PublishingSettings.h"
#include "publishing/tasks/Task.h"

namespace Relay::GameTest {

using namespace engine;

namespace {

constexpr const char* kVideoIconSwitch = "vlogo";
constexpr int kRetries = 5;
constexpr float kRetrySeconds = 3;

RunLocal<SwitchBoard> switches;

struct VideoIcon {
    bool shown = true;
    int queries = 0;
};
RunLocal<VideoIcon> videoIcon;

Routine AskAgain() {
    co_yield Seconds(kRetrySeconds);
    GetOppoVideoStatus();
}

void DeleteStoredData() {
    Preferences::DeleteAll();
    RemoveStoredData();
}

}  // namespace

SwitchBoard& Switches() {
    return *switches;
}

bool IsVideoIconShow() {
    if (videoIcon->queries == 0) {
        GetOppoVideoStatus();
        Log::Info(" 获取激励视频开关000002=====>{}", BoolText(videoIcon->shown));
    }
    return videoIcon->shown;
}

void GetOppoVideoStatus() {
    // Counted before the answer is known, so IsVideoIconShow doesn't send a query of its own
    // again, even if this one fails.
    ++videoIcon->queries;
    const std::string answer = Publisher().GetRemoteSwitch(kVideoIconSwitch);
    if (answer == "0" || answer == "1") {
        videoIcon->shown = answer == "1";
        Log::Info("====获取成功，===>{}", answer);
    } else if (videoIcon->queries <= kRetries) {
        // With kRetries at 5, queries 1 to 5 each plan another and the sixth plans none, so
        // without other callers the last one comes about 15 seconds after the first.
        Task::Start(AskAgain());
    }
}

void CheckTestProjectId(const std::string& projectId) {
    if (std::ranges::count(PublishingSettings::Current().testProjectIds, projectId) > 0) switches->isEnabled = true;
    Log::Info("@@@@@@@@@@@@ ProjectId:{} GameTest.isEnabled:{}", projectId, BoolText(switches->isEnabled));
}

void MySetActive(Object* object, bool active) {
    if (!object) return Log::Error("====空空空");
    object->SetActive(active);
}

void ResetGameData() {
    // Quitting saves the game, so the deletion has to come after that.
    Application::OnQuitting().Add(DeleteStoredData);
    Publisher().ExitApplication();
}

}  // namespace Relay::GameTest
