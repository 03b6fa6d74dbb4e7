/*
 * Asks the location service over the web and keeps its parsed reply for the run. GetLocationInfo
 * only starts the request; OnGetText fills in what Info gives out, some frames later.
 */
#include "publishing/web/Location.h"

#include "engine/base/Log.h"
#include "engine/storage/Json.h"
#include "publishing/core/Texts.h"
#include "publishing/edition/PublishingSettings.h"
#include "publishing/web/Loaders.h"

namespace Relay::Location {

using namespace engine;

namespace {

RunLocal<std::optional<LocationInfo>> info;

void OnGetText(const std::string& text) {
    Log::Info("GetLocationInfo response: {}", text);
    // Cleared first, so a blank or unreadable reply leaves none instead of the previous place.
    info->reset();
    if (!IsBlank(text)) Guarded([&] { *info = FromJson<LocationInfo>(text, "the location reply"); });
}

}  // namespace

void GetLocationInfo() {
    const PublishingSettings& settings = PublishingSettings::Current();
    if (settings.locationHost.empty()) return;
    LoadWebText(fmt::format("{}/location/ip?ak={}&coor=bd09ll", settings.locationHost, settings.locationKey),
                OnGetText);
}

const std::optional<LocationInfo>& Info() {
    return *info;
}

}  // namespace Relay::Location
