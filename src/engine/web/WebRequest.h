#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class WebMethod { Get, Head };

struct WebRequestOptions {
    WebMethod method = WebMethod::Get;
    std::vector<std::pair<std::string, std::string>> headers{};
    float timeoutSeconds = 0;  // for the whole request; 0 gives up only on a connection that has gone silent
};

/// One request to an http, https or file address. It never blocks: call Poll once a frame until it answers true.
/// Certificates are verified, redirects are followed (to http and https only), and destroying the request aborts it.
class WebRequest {
public:
    explicit WebRequest(std::string url, const WebRequestOptions& options = {});
    ~WebRequest();
    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;

    /// Moves the transfer on and tells whether it has ended, well or badly.
    bool Poll();
    /// Blocks until the request has ended. Give such a request a time-out.
    void Wait();

    const std::string& Url() const;
    bool IsDone() const;
    /// It ended with a network error or an HTTP status of 400 or more.
    bool Failed() const;
    /// Why it failed; empty otherwise.
    const std::string& Error() const;
    /// The HTTP status, or 0 before the reply and for a file.
    int Status() const;
    /// A header of the reply, named in any letter case.
    std::optional<std::string> Header(std::string_view name) const;

    /// The bytes received so far and not yet taken.
    const std::string& Body() const;
    /// Hands over those bytes, so that a long download needn't stay in memory.
    std::string TakeBody();

private:
    struct Transfer;
    std::unique_ptr<Transfer> m_transfer;
};

/// The "file:" address of an absolute path.
std::string FileUrl(std::string_view path);

}  // namespace engine
