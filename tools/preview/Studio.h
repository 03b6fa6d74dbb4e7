#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/RenderTexture.h"
#include "engine/runtime/Runtime.h"

#include <memory>

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace preview {

struct ShotOptions {
    engine::PixelSize size{};
    std::vector<engine::Vec2> views;  ///< Pitch and yaw. Without any, a scene keeps its own camera.
    std::vector<float> times;         ///< Simulated seconds, ascending.
    std::vector<std::string> calls;   ///< "Method" or "Method=argument", sent to every object at the start.
    std::optional<engine::Vec3> focus;
    float span = 0;  ///< The height seen, in world units; 0 fits the subject.
    float fieldOfView = 0;
    std::string material;
    std::string ground;
    bool timesFrames = false;
    bool labels = false;
};

/// Stands things on a floor, one after another, and photographs them.
class Studio {
public:
    Studio(engine::Runtime& runtime, ShotOptions options) : m_runtime(runtime), m_options(std::move(options)) {}

    /// Takes a picture of a model, template or scene for each time and view, and prints a line about each.
    void Shoot(const std::string& path);
    /// All the pictures so far, in rows of `columns`; 0 chooses.
    void SaveSheet(const std::filesystem::path& file, int columns);

private:
    engine::Object& Stage(const std::string& path);
    void Prepare(engine::Object& subject);
    void Simulate(float seconds);
    void Aim(engine::Camera& camera, engine::Vec2 view, const std::vector<engine::Vec3>& points) const;
    void Photograph(const std::string& caption, const engine::Bounds& bounds);

    engine::Runtime& m_runtime;
    ShotOptions m_options;
    std::vector<std::unique_ptr<engine::RenderTexture>> m_pictures;
};

bool IsModel(const std::string& path);
bool IsScene(const std::string& path);
bool IsTexture(const std::string& path);
/// A folder stands for all the files in it, and a file of several models or textures for all of them.
std::vector<std::string> Expand(const std::string& path);

}  // namespace preview
