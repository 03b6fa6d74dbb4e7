/*
 * Copies the publisher's answer about a newer version into fields that last for the run, then
 * tells the listeners.
 */
#include "publishing/web/VersionUpdate.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "publishing/core/Texts.h"
#include "publishing/sdk/IPublisherPlatform.h"

namespace Relay {

VersionUpdate& VersionUpdate::Current() {
    static engine::RunLocal<VersionUpdate> current;
    return *current;
}

void VersionUpdate::CheckVersionUpdate() {
    currVersion = Publisher().Identity().versionName;
    const UpdateInfo update = Publisher().GetUpdateInfo();
    engine::Log::Info("GetUpdateInfo:  {} {} {}", BoolText(update.canUpdate), update.versionName, update.url);
    haveNewVersion = update.canUpdate;
    // Without an update the fields below keep what they held, so haveNewVersion has to be read
    // first.
    if (haveNewVersion) {
        newVersion = update.versionName;
        newVersionDesc = IsBlank(update.tips) ? kDefVersionDesc : update.tips;
        newVersionUrl = update.url;
        forceUpdate = update.flag == UpdateInfo::Flag::Force;
    }
    // Called with or without an update, once the fields are set.
    onVersionChecked();
}

}  // namespace Relay
