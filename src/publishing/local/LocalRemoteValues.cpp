/*
 * Loads the remote values while RemoteFile is being constructed and hands the map out by
 * reference, so a change made through it is seen by LocalAnalytics and LocalPlatform alike.
 */
#include "publishing/local/LocalRemoteValues.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/platform/Device.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace Relay {

using namespace engine;

namespace {

struct RemoteFile {
    RemoteFile() {
        Guarded([this] {
            const auto text = ReadFile(Device::Current().DataFolder() / kRemoteValuesFile);
            // A parse that throws never reaches the assignment, which leaves the map empty.
            if (text) values = FromJson<decltype(values)>(*text, kRemoteValuesFile);
        });
    }

    std::map<std::string, std::string> values;
};
RunLocal<RemoteFile> file;

}  // namespace

std::map<std::string, std::string>& LocalRemoteValues() {
    return file->values;
}

}  // namespace Relay
