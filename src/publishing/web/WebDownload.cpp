#include "publishing/web/WebDownload.h"

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/base/ParseNumber.h"
#include "engine/web/WebRequest.h"
#include "publishing/core/Texts.h"
#include "publishing/web/Loaders.h"

namespace Relay {

using namespace engine;

namespace {

constexpr int kWholeFile = 200;
constexpr int kRequestedRange = 206;

using Downloader = WebDownload::Downloader;  // the service keeps each record for longer than its routine runs

/// The bytes that the file holds already. It is made, with its folder, if need be.
std::uintmax_t PrepareFile(const std::filesystem::path& path) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::app).close();
    return std::filesystem::file_size(path);
}

WebRequest RequestRange(const std::string& url, std::uintmax_t from, std::uintmax_t to) {
    return WebRequest(url, {.headers = {{"Range", fmt::format("bytes={}-{}", from, to)}}});
}

/// Where the bytes of a reply belong in the file: from its start for the whole file, else where the part that a 206
/// reply carries begins ("bytes 400-999/1000"). None for any other reply.
std::optional<std::uintmax_t> StartOfBody(const WebRequest& request) {
    constexpr std::string_view kUnit = "bytes ";
    if (request.Status() == kWholeFile) return 0;
    const std::string range = request.Header("Content-Range").value_or("");
    if (request.Status() != kRequestedRange || !range.starts_with(kUnit)) return std::nullopt;
    return ParseNumber<std::uintmax_t>(std::string_view(range).substr(kUnit.size(), range.find('-') - kUnit.size()));
}

Routine FetchRest(Downloader& download, std::uintmax_t length, std::uintmax_t total) {
    WebRequest request = RequestRange(download.url, length, total);
    std::ofstream file;
    file.exceptions(std::ios::failbit | std::ios::badbit);
    while (!download.isStop && !request.IsDone()) {
        co_yield NextFrame();
        request.Poll();
        if (request.Body().empty()) continue;  // until there is a body, the status may be a redirect's
        if (!file.is_open()) {
            // Bytes from anywhere but the file's end or its start would tear the file, so it then stays as it was.
            const auto start = StartOfBody(request);
            if (!start || (*start != length && *start != 0)) co_return;
            length = *start;
            file.open(download.savePath, std::ios::binary | (length == 0 ? std::ios::trunc : std::ios::app));
        }
        const std::string bytes = request.TakeBody();
        file << bytes << std::flush;
        length += bytes.size();
        download.progress = std::min(static_cast<float>(length) / static_cast<float>(total), 1.0f);
        download.isDone = length >= total;
    }
}

Routine Fetch(Downloader& download) {
    WebRequest head(download.url, {.method = WebMethod::Head});
    while (!head.Poll()) co_yield NextFrame();
    const auto total = ParseNumber<std::uintmax_t>(head.Header("Content-Length").value_or(""));
    if (head.Failed() || !total) co_return;

    const std::uintmax_t length = PrepareFile(download.savePath);
    download.isDone = length >= *total;
    if (!download.isDone) {
        Routine rest = FetchRest(download, length, *total);
        co_yield rest;
    }
    if (!download.isDone) co_return;
    download.progress = 1;
    download.callBack();
}

}  // namespace

void WebDownload::Download(const std::string& url, const std::string& savePath, Action callBack) {
    if (IsBlank(url) || IsBlank(savePath)) return Log::Info("ERROR: 无效的地址：{} from {}", savePath, LoggedUrl(url));
    if (GetDownloader(savePath)) return Log::Info("WARN: 正在下载文件：{} from {}", savePath, LoggedUrl(url));
    Downloader& download = m_downloads.emplace_back(Downloader{url, savePath, callBack});
    download.routine = Run(Fetch(download));
}

Downloader* WebDownload::GetDownloader(const std::string& savePath) {
    const auto found = std::ranges::find(m_downloads, savePath, &Downloader::savePath);
    return found == m_downloads.end() ? nullptr : &*found;
}

void WebDownload::Stop(const std::string& savePath) {
    if (Downloader* download = GetDownloader(savePath)) download->isStop = true;
}

}  // namespace Relay
