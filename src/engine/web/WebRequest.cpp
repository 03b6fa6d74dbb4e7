#include "engine/web/WebRequest.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <array>
#include <cctype>
#include <cmath>

namespace engine {
namespace {

constexpr long kMostRedirects = 10;
constexpr long kLongestSilenceSeconds = 30;
constexpr int kWaitSliceMilliseconds = 100;
constexpr int kFirstErrorStatus = 400;

std::size_t AppendToBody(char* bytes, std::size_t, std::size_t size, void* body) {
    static_cast<std::string*>(body)->append(bytes, size);
    return size;
}

}  // namespace

struct WebRequest::Transfer {
    std::string url;
    CURLM* multi = curl_multi_init();
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    std::array<char, CURL_ERROR_SIZE> detail{};
    std::string body;
    std::string error;
    bool done = false;

    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }

    void Finish(std::string why) {
        done = true;
        error = std::move(why);
    }

    void Start(const WebRequestOptions& options) {
        if (!multi || !easy) return Finish("The network library could not be started");
        for (const auto& [name, value] : options.headers) {
            const std::string line = name + ": " + value;
            if (line.find_first_of("\r\n") != std::string::npos) return Finish("A request header holds a line break");
            headers = curl_slist_append(headers, line.c_str());
        }
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_NOBODY, options.method == WebMethod::Head ? 1L : 0L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);  // keeps an error page out of the body
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::lround(options.timeoutSeconds * 1000));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kLongestSilenceSeconds);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kLongestSilenceSeconds);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, detail.data());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
        curl_multi_add_handle(multi, easy);
    }
};

WebRequest::WebRequest(std::string url, const WebRequestOptions& options) : m_transfer(std::make_unique<Transfer>()) {
    m_transfer->url = std::move(url);
    m_transfer->Start(options);
}

WebRequest::~WebRequest() = default;
WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;

bool WebRequest::Poll() {
    Transfer& transfer = *m_transfer;
    if (transfer.done) return true;
    int count = 0;
    if (const CURLMcode code = curl_multi_perform(transfer.multi, &count); code != CURLM_OK) {
        transfer.Finish(curl_multi_strerror(code));
    } else if (const CURLMsg* message = curl_multi_info_read(transfer.multi, &count)) {
        const CURLcode result = message->data.result;
        if (Status() >= kFirstErrorStatus) {
            transfer.Finish(fmt::format("HTTP error {}", Status()));
        } else if (result != CURLE_OK) {
            transfer.Finish(transfer.detail[0] ? transfer.detail.data() : curl_easy_strerror(result));
        } else {
            transfer.Finish("");
        }
    }
    return transfer.done;
}

void WebRequest::Wait() {
    while (!Poll()) curl_multi_poll(m_transfer->multi, nullptr, 0, kWaitSliceMilliseconds, nullptr);
}

const std::string& WebRequest::Url() const {
    return m_transfer->url;
}

bool WebRequest::IsDone() const {
    return m_transfer->done;
}

bool WebRequest::Failed() const {
    return !m_transfer->error.empty();
}

const std::string& WebRequest::Error() const {
    return m_transfer->error;
}

int WebRequest::Status() const {
    long status = 0;
    curl_easy_getinfo(m_transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

std::optional<std::string> WebRequest::Header(std::string_view name) const {
    constexpr int kLastReply = -1;  // after any redirects
    curl_header* header = nullptr;
    if (curl_easy_header(m_transfer->easy, std::string(name).c_str(), 0, CURLH_HEADER, kLastReply, &header) !=
        CURLHE_OK) {
        return std::nullopt;
    }
    return header->value;
}

const std::string& WebRequest::Body() const {
    return m_transfer->body;
}

std::string WebRequest::TakeBody() {
    return std::exchange(m_transfer->body, {});
}

std::string FileUrl(std::string_view path) {
    std::string url = "file://";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        const bool isPlain = std::isalnum(byte) || std::string_view("/._-").find(c) != std::string_view::npos;
        url += isPlain ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return url;
}

}  // namespace engine
