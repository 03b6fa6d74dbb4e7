#pragma once

#include <string>

#include "engine/assets/Content.h"
#include "publishing/tasks/Task.h"

namespace engine {
class Texture;
}

// Loading from the web and from the assets folder. What fails is logged and gives an empty text, or none. The forms
// with a handler run on the controller, so they outlast scenes; those without one block.
namespace Relay {

using TextHandler = Callback<const std::string&>;
using TextureHandler = Callback<engine::Ref<engine::Texture>>;

/// The address without the value of its access key, "ak".
std::string LoggedUrl(const std::string& url);

void LoadWebText(const std::string& url, TextHandler onLoaded);
void LoadWebResource(const std::string& url, Callback<const std::optional<std::string>&> onLoaded);
/// From a PNG file. The texture lasts for the run.
void LoadWebTexture(const std::string& url, TextureHandler onLoaded);
std::string LoadWebText(const std::string& url);
engine::Ref<engine::Texture> LoadWebTexture(const std::string& url);

/// A file of the assets folder, named with its extension. The handlers are called in the next frame, but at once for a
/// blank path.
std::string LoadStreamingText(const std::string& path);
void LoadStreamingText(const std::string& path, TextHandler onLoaded);
void LoadStreamingTexture(const std::string& path, TextureHandler onLoaded);

/// An asset by its path; none when there is none, or it is of another type.
template <class T>
engine::Ref<T> LoadResource(const std::string& path) {
    if (!engine::Content::Exists(path)) return nullptr;
    return dynamic_cast<T*>(&engine::Content::LoadAsset(path, typeid(T)));
}

template <class T>
void LoadResourceAsync(const std::string& path, Callback<engine::Ref<T>> onLoaded) {
    CallNextFrame([=] { onLoaded(LoadResource<T>(path)); });
}

}  // namespace Relay
