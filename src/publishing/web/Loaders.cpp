/*
 * Fetches bytes from the web or the assets folder and hands them on as text or as a texture. Web
 * requests, waiting or blocking, end in TakeReply, which logs a failure or shows the reply to
 * NetworkClock before taking the body. The forms with a handler run as a routine on GameCtrl or as
 * a one-step task.
 */
#include "publishing/web/Loaders.h"

#include "engine/base/Log.h"
#include "engine/render/PngTexture.h"
#include "engine/web/WebRequest.h"
#include "publishing/core/Texts.h"
#include "publishing/edition/GameCtrl.h"
#include "publishing/web/NetworkClock.h"

namespace Relay {

using namespace engine;

namespace {

using Bytes = std::optional<std::string>;

// For the blocking form only, as it holds up its caller; Fetch sets no limit.
constexpr float kBlockingTimeoutSeconds = 10;

Bytes TakeReply(WebRequest& request) {
    if (request.Failed()) {
        Log::Info("request failed from url : {}", LoggedUrl(request.Url()));
        Log::Info("{}", request.Error());
        return std::nullopt;
    }
    NetworkClock::OnWebResponse(request);
    return request.TakeBody();
}

Routine Fetch(std::string url, Callback<const Bytes&> onLoaded) {
    WebRequest request(url);
    // Yields before the first poll, so the handler comes in a later frame even when the reply is
    // quick.
    do {
        co_yield NextFrame();
    } while (!request.Poll());
    onLoaded(TakeReply(request));
}

Bytes FetchNow(const std::string& url) {
    WebRequest request(url, {.timeoutSeconds = kBlockingTimeoutSeconds});
    request.Wait();
    return TakeReply(request);
}

Ref<Texture> ToTexture(const Bytes& bytes) {
    std::unique_ptr<Texture> texture = bytes ? DecodePng(*bytes) : nullptr;
    // Adopt takes the texture over, and the result only refers to it.
    return texture ? static_cast<Texture*>(&Content::Adopt(std::move(texture))) : nullptr;
}

}  // namespace

std::string LoggedUrl(const std::string& url) {
    std::string masked = url;
    // The separator is part of the key, so "?bak=" isn't matched. "x?ak=12&b=3" becomes
    // "x?ak=***&b=3".
    for (const std::string_view key : {"?ak=", "&ak="}) {
        for (std::size_t at = masked.find(key); at != std::string::npos; at = masked.find(key, at + 1)) {
            const std::size_t value = at + key.size();
            // Without a following "&" or "#" the length is huge, and replace cuts it to the end of
            // the text.
            masked.replace(value, masked.find_first_of("&#", value) - value, "***");
        }
    }
    return masked;
}

void LoadWebResource(const std::string& url, Callback<const Bytes&> onLoaded) {
    GameCtrl::inst().Run(Fetch(url, onLoaded));
}

void LoadWebText(const std::string& url, TextHandler onLoaded) {
    // A failed request and an empty reply look the same from here on; LoadWebResource tells them
    // apart.
    LoadWebResource(url, [onLoaded](const Bytes& bytes) { onLoaded(bytes.value_or("")); });
}

void LoadWebTexture(const std::string& url, TextureHandler onLoaded) {
    LoadWebResource(url, [onLoaded](const Bytes& bytes) { onLoaded(ToTexture(bytes)); });
}

std::string LoadWebText(const std::string& url) {
    return FetchNow(url).value_or("");
}

Ref<Texture> LoadWebTexture(const std::string& url) {
    return ToTexture(FetchNow(url));
}

std::string LoadStreamingText(const std::string& path) {
    if (IsBlank(path)) return {};
    // Only one leading slash is dropped: "/a.txt" and "a.txt" name the same file.
    const std::string file = path.substr(path.starts_with('/') ? 1 : 0);
    Log::Info("loading streaming asset : {}", file);
    const Bytes bytes = Content::ReadFile(file);
    if (!bytes) Log::Info("request failed from url : {}", file);
    return bytes.value_or("");
}

void LoadStreamingText(const std::string& path, TextHandler onLoaded) {
    if (IsBlank(path)) return onLoaded("");
    // Calls the form without a handler, so the file is read in that next frame and holds it up.
    CallNextFrame([=] { onLoaded(LoadStreamingText(path)); });
}

void LoadStreamingTexture(const std::string& path, TextureHandler onLoaded) {
    LoadStreamingText(path, [onLoaded](const std::string& bytes) { onLoaded(ToTexture(bytes)); });
}

}  // namespace Relay
