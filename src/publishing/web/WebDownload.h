#pragma once

#include <list>

#include "publishing/core/Callback.h"
#include "publishing/core/PersistentSingleton.h"

namespace Relay {

/// Downloads files, going on from the bytes that an earlier run left. A path is downloaded once a run: its record
/// stays, whether the download finished, failed or was stopped.
class WebDownload : public PersistentSingleton<WebDownload> {
public:
    struct Downloader {
        std::string url;
        std::string savePath;
        Action callBack;  ///< Only for a file that is complete.
        float progress = 0;
        bool isDone = false;
        bool isStop = false;
        engine::RoutineHandle routine{};
    };

    void Download(const std::string& url, const std::string& savePath, Action callBack = {});
    Downloader* GetDownloader(const std::string& savePath);
    void Stop(const std::string& savePath);

private:
    std::list<Downloader> m_downloads;
};

}  // namespace Relay
