/*
 * Renders models, textures, prefabs and scenes into pictures and lays those out on one sheet.
 * Shoot stages a subject, runs it to each requested time and, for each view, lets Aim place the
 * camera and Photograph draw and measure. The pictures gather in `m_pictures` until SaveSheet
 * tiles them. Each Shoot clears away what it spawned and resets the render settings, so that
 * subjects don't affect one another.
 */
#include "preview/Studio.h"

#include "engine/assets/Content.h"
#include "engine/assets/TypeInfo.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

#include <chrono>

namespace preview {

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr Vec2 kUsualView{28, 150};
constexpr float kMargin = 0.84f;
constexpr float kSpanWithoutModels = 6;
constexpr float kOrthographicDistance = 200;
constexpr int kGap = 2;  // pixels between pictures

Object& Spawn(const std::string& yaml) {
    // The path is derived from the text, so the same YAML is provided once and its template is
    // used again.
    const std::string path = fmt::format("preview/{}", std::hash<std::string>()(yaml));
    if (!Content::Exists(path)) Content::Provide(path + ".yaml", yaml);
    return Instantiate(Content::Template(path));
}

std::vector<Vec3> PointsOf(const std::vector<Object*>& roots) {
    std::vector<Vec3> points;
    for (const Object* root : roots)
        for (const Ref<Model>& model : root->GetComponentsInChildren<Model>())
            if (model->IsActiveAndEnabled()) std::ranges::copy(model->WorldPoints(), std::back_inserter(points));
    return points;
}

/// The best of several, since other programs share the processor.
double MillisecondsPerFrame(PixelSize size) {
    constexpr int kTrials = 30;
    RenderTexture target(size);
    auto best = std::chrono::duration<double, std::milli>::max();
    for (int trial = 0; trial < kTrials; ++trial) {
        const auto start = std::chrono::steady_clock::now();
        Rendering::DrawFrame(target);
        // Waits for the graphics card, or the clock would mostly measure how long it takes to hand
        // over the commands.
        Gpu::Finish();
        best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
    }
    return best.count();
}

Object& SpawnLabel(const std::string& text) {
    return Spawn(
        fmt::format("{{Canvas: {{sortingOrder: 30000}}, children: [{{RectTransform: {{anchor: fill_bottom, "
                    "size: [0, 26]}}, Text: {{text: '{}', size: 16, outline: 2}}}}]}}",
                    text));
}

Bounds BoundsOf(const std::vector<Vec3>& points) {
    // Without points the box has no size and sits at the origin, so the caption reports 0.00 for
    // each side.
    Bounds bounds = points.empty() ? Bounds::Around(kZero, kZero) : Bounds();
    for (Vec3 point : points) bounds.Include(point);
    return bounds;
}

}  // namespace

bool IsModel(const std::string& path) {
    return path.starts_with("models/");
}

bool IsScene(const std::string& path) {
    return path.starts_with("scenes/");
}

bool IsTexture(const std::string& path) {
    return path.starts_with("textures/");
}

std::vector<std::string> Expand(const std::string& path) {
    // A path that isn't a file is taken for a folder. If that lists nothing, the path itself is
    // kept as the only candidate.
    std::vector<std::string> files = Content::Exists(path) ? std::vector<std::string>() : Content::List(path);
    if (files.empty()) files.push_back(path);
    std::vector<std::string> subjects;
    for (const std::string& file : files) {
        const Node& document = Content::Document(file);
        const auto has = [&](const char* key) { return document.Find(key) != nullptr; };
        // A model or texture file with none of these keys at its top is taken for a collection,
        // and each entry becomes a subject: an entry `plane` in `models/basic` gives
        // `models/basic:plane`. Other files stay whole.
        if (!(IsModel(file) || IsTexture(file)) ||
            std::ranges::any_of(std::array{"shapes", "bones", "base", "type"}, has))
            subjects.push_back(file);
        else
            for (const Node& entry : document.Entries()) subjects.push_back(file + ":" + entry.Key());
    }
    return subjects;
}

Object& Studio::Stage(const std::string& path) {
    if (IsTexture(path))
        return Spawn(fmt::format("{{Canvas: {{}}, children: [{{RawImage: {{texture: '{}'}}}}]}}", path));
    Object& subject =
        IsModel(path) ? Spawn(fmt::format("Model: {{asset: '{}'}}", path)) : Instantiate(Content::Template(path));
    // For templates that are stored inactive, which would otherwise leave the picture empty.
    subject.SetActive(true);
    return subject;
}

void Studio::Prepare(Object& subject) {
    if (const Ref<Model> model = subject.GetComponentInChildren<Model>(); model && !m_options.material.empty())
        model->SetMaterial(Content::Load<Material>(m_options.material));
    for (const std::string& call : m_options.calls) {
        // Splits at the first equals sign only: `Set=a=b` sends `Set` with the text `a=b`. A call
        // without one goes out with an empty node.
        const std::size_t equals = call.find('=');
        const Node argument = equals == call.npos ? Node() : Node::Text(call.substr(equals + 1));
        std::vector<Ref<Object>> objects;
        // Gathered before anything is sent, so that a call may spawn objects without disturbing
        // the walk, and gathered anew for each call, so that the next one reaches those too.
        subject.Walk(Search::ActiveOnly, [&](Object& object) { objects.emplace_back(&object); });
        for (const Ref<Object>& object : objects) Send(*object, call.substr(0, equals), argument);
    }
}

void Studio::Simulate(float seconds) {
    // Runs whole frames of a sixtieth of a second: 0.5 s makes 30 of them. Zero or less makes
    // none.
    for (int frame = RoundToInt(seconds / kFrame); frame > 0; --frame) m_runtime.Frame(kFrame);
}

void Studio::Shoot(const std::string& path) {
    // Remembered so that the clearing up below can tell what this call has spawned from what was
    // there before.
    const std::vector<Object*> earlier = Scenes::AllRoots();
    std::vector<Object*> subjects;
    if (IsScene(path)) {
        Scenes::Load(path);
        Simulate(2 * kFrame);
        subjects = Scenes::Active().Roots();
    } else {
        subjects = {&Stage(path)};
        Prepare(*subjects[0]);
        m_runtime.Frame(0);
    }
    // Held as references, since a subject may destroy itself while time runs; those that did are
    // dropped before each picture.
    const std::vector<Ref<Object>> watched(subjects.begin(), subjects.end());

    std::vector<Vec2> views = m_options.views;
    // A scene with a main camera of its own is shot through that one unless views were asked for.
    // Everything else gets the usual view.
    if (views.empty() && !(IsScene(path) && Camera::Main())) views.push_back(kUsualView);
    Ref<Camera> camera;
    if (!views.empty()) camera = Spawn("Camera: {depth: 1000, hiddenLayers: [8, 9]}").GetComponent<Camera>();
    // Lies slightly below zero, so that it doesn't flicker against surfaces at ground height.
    if (!IsScene(path) && m_options.ground != "none")
        Spawn(fmt::format("{{at: [0, -0.02, 0], scale: 600, Model: {{asset: 'models/basic:plane', color: '{}'}}}}",
                          m_options.ground));

    float now = 0;
    for (float time : m_options.times) {
        // The times count from the start, and only the difference is simulated: 0, 0.5 and 2 run
        // 0, 0.5 and 1.5 seconds. They must be in ascending order, as time can't run back.
        Simulate(time - std::exchange(now, time));
        subjects.assign(watched.begin(), watched.end());
        std::erase(subjects, nullptr);
        const std::vector<Vec3> points = PointsOf(subjects);
        const std::string caption = time > 0 ? fmt::format("{} at {} s", path, time) : path;
        if (views.empty()) Photograph(caption, BoundsOf(points));
        for (Vec2 view : views) {
            Aim(*camera, view, points);
            if (!IsScene(path))  // the sun stands to the eye as it does in the game
                RenderSettings::Current().sunAngles = RenderSettings().sunAngles + Vec3(0, view.y, 0);
            Photograph(caption, BoundsOf(points));
        }
    }

    // Goes over a copy of the roots, as destroying them may change the list. For a scene all its
    // roots go; otherwise only the newcomers do, including the camera, the ground and the labels.
    for (Object* root : std::vector(Scenes::Active().Roots()))
        if (IsScene(path) || std::ranges::find(earlier, root) == earlier.end()) Destroy(root);
    m_runtime.Frame(0);
    // Undoes the sun angles set above and the fog that Aim switches off.
    RenderSettings::Current() = {};
}

void Studio::Aim(Camera& camera, Vec2 view, const std::vector<Vec3>& points) const {
    // Gives the rotation, the centre and the size that fit the points. The options for span and
    // focus then override the size and the centre.
    const Viewpoint fitted = Viewpoint::Framing(points, Euler(view.x, view.y, 0), m_options.size, kMargin);
    // Halfway to the far plane along the line of sight; with no points to fit, one unit above the
    // origin.
    const Vec3 centre = points.empty() ? kUp : fitted.position + fitted.Forward() * (fitted.farPlane / 2);
    const float span = m_options.span > 0 ? m_options.span
                       : points.empty()   ? kSpanWithoutModels
                                          : 2 * fitted.orthographicSize;
    camera.orthographic = m_options.fieldOfView <= 0;
    camera.orthographicSize = span / 2;
    camera.fieldOfView = m_options.fieldOfView;
    // In perspective the camera stands where the span just fills the field of view: a span of 6 at
    // 60 degrees needs 3 / tan 30°, about 5.2. Without perspective the distance doesn't alter the
    // size, so a fixed one will do.
    const float distance =
        camera.orthographic ? kOrthographicDistance : span / 2 / std::tan(camera.fieldOfView * kDegToRad / 2);
    camera.farPlane = distance + 2 * kOrthographicDistance;
    camera.Owner().SetPose(m_options.focus.value_or(centre) - fitted.Forward() * distance, fitted.rotation);
    // The orthographic camera stands far back whatever the subject's size, and fog would tint the
    // picture by that distance.
    if (camera.orthographic) RenderSettings::Current().fog = false;
}

void Studio::Photograph(const std::string& caption, const Bounds& bounds) {
    RenderTexture& picture =
        *m_pictures.emplace_back(std::make_unique<RenderTexture>(m_options.size, TextureFormat::Rgba, 4));
    Rendering::DrawFrame(picture);
    const Vec3 size = bounds.max - bounds.min;
    // Printed before the timing and the label, since both draw further frames and would change the
    // counts.
    fmt::print("{:3} {}: {:.2f} x {:.2f} x {:.2f}, {} triangles in {} draws\n", m_pictures.size(), caption, size.x,
               size.y, size.z, Gpu::Stats().triangles, Gpu::Stats().drawCalls);
    if (m_options.timesFrames) fmt::print("    {:.1f} ms a frame\n", MillisecondsPerFrame(m_options.size));
    if (m_options.labels) {
        Object& label = SpawnLabel(caption.substr(caption.rfind('/') + 1));
        // Drawn a second time into the same picture, now with the label over it.
        Rendering::DrawFrame(picture);
        // Hidden at once, so that it doesn't turn up in the next picture. Shoot destroys it at the
        // end.
        label.SetActive(false);
    }
}

// Call this after at least one picture has been taken. With `columns` at zero or less it picks the
// number itself.
void Studio::SaveSheet(const std::filesystem::path& file, int columns) {
    const int count = int(m_pictures.size());
    const PixelSize step = m_options.size + kGap;
    // Aims at a sheet about 1.3 times as wide as it is high. Seven pictures of 400 x 300 give the
    // root of 1.3 * 7 * 302 / 402, about 2.6, so 3 columns and, rounded up, 3 rows.
    if (columns <= 0) columns = CeilToInt(std::sqrt(1.3 * count * step.y / step.x));
    columns = std::min(columns, count);
    const int rows = (count + columns - 1) / columns;

    // Each picture brings one gap with it, and the last in a row or column needs none: 3 columns
    // of 402 make 1204 pixels.
    RenderTexture sheet(PixelSize(columns, rows) * step - kGap);
    {
        // The block ends the drawing into the sheet before SavePng reads it.
        const DrawTarget target(sheet);
        Gpu::Clear(kWhite);
        RenderPass pass(Viewpoint::OfScreen(sheet.Size()), {}, RenderPass::kAllLayers, RenderPass::Kind::Overlay);
        pass.SubmitScreen(0, [&] {
            for (int index = 0; index < count; ++index) {
                // Heights count from the bottom, so rows are turned over to put the first picture
                // at the top left: of 3 rows, index 0 goes into row 2.
                const Vec2 corner(PixelSize(index % columns, rows - 1 - index / columns) * step);
                std::vector<Vertex2D> quad;
                for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
                    quad.push_back({Vec3(corner + uv * Vec2(m_options.size), 0), uv});
                Batcher::Shared().AddQuads({.texture = m_pictures[std::size_t(index)].get()}, quad);
            }
        });
        pass.Execute();
    }
    sheet.SavePng(file);
}

}  // namespace preview
