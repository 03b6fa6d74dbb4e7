/*
 * Writes design, progression and purchase events to the log, looks configuration strings up in the
 * map that LocalPlatform also reads, and passes scene changes and the privacy page on to Scenes
 * and Publisher().
 */
#include "publishing/local/LocalAnalytics.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "publishing/local/LocalRemoteValues.h"
#include "publishing/sdk/IPublisherPlatform.h"

namespace Relay {

using namespace engine;

LocalAnalytics& LocalAnalytics::Current() {
    static RunLocal<LocalAnalytics> current;
    return *current;
}

void LocalAnalytics::NewDesignEvent(const std::string& name, std::optional<float> value) {
    // An event without a value is logged as 0, so the log does not tell it from an event whose
    // value is 0.
    Log::Info("[analytics] design {} {}", name, value.value_or(0));
}

void LocalAnalytics::NewProgressionEvent(VeskLib::ProgressionStatus status, const std::string& name) {
    Log::Info("[analytics] progression {} {}", EnumName(status), name);
}

void LocalAnalytics::NewBusinessEvent(const std::string& productId, const std::string& currencyCode, double unitPrice) {
    Log::Info("[analytics] purchase {} {} {}", productId, unitPrice, currencyCode);
}

std::optional<std::string> LocalAnalytics::FindString(const std::string& key) const {
    const auto found = LocalRemoteValues().find(key);
    // An absent key gives nullopt and a key stored with an empty text gives that text, whereas
    // LocalPlatform::GetGameParam answers both with an empty string.
    if (found == LocalRemoteValues().end()) return std::nullopt;
    return found->second;
}

void LocalAnalytics::LoadNextScene() {
    Scenes::Load(Scenes::Active().BuildIndex() + 1);
}

void LocalAnalytics::OpenPrivacySettings() {
    Publisher().OpenPage(PlatformPage::PrivacyPolicy);  // nothing is collected, so there is nothing to set
}

void LocalAnalytics::ReportNoBanner() {
    Log::Info("[analytics] there is no banner");
}

}  // namespace Relay
