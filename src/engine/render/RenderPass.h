#pragma once

#include "engine/render/DrawState.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Viewpoint.h"

#include <array>
#include <functional>
#include <memory>

namespace engine {

class ModelQueue;

/// Cameras draw `Default`, then `WorldUI`. `UI` is drawn by the overlay alone, among the screen's canvases.
BOOST_DEFINE_ENUM_CLASS(SortingLayer, Default, WorldUI, UI)

struct SortKey {
    int queue = Queue::kTransparent;
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    float depth = 0;  ///< See `RenderPass::DepthOf`.
};

/// One look at the scene: drawables submit to it, then it sorts their draws and runs them. Equal keys keep the order
/// they came in. A frame is one pass for each camera and then the overlay, whose world units are screen pixels.
class RenderPass {
public:
    enum class Kind { Camera, Overlay };
    static constexpr unsigned kAllLayers = ~0u;

    RenderPass(const Viewpoint& view, const RenderSettings& settings, unsigned layerMask = kAllLayers,
               Kind kind = Kind::Camera);
    ~RenderPass();

    const Viewpoint& View() const { return m_view; }
    const RenderSettings& Settings() const { return m_settings; }
    bool IsOverlay() const { return m_kind == Kind::Overlay; }
    /// Whether things on that object layer and sorting layer belong in this pass.
    bool Sees(int layer, SortingLayer sortingLayer = SortingLayer::Default) const;
    /// Whether a box in the world may be in view.
    bool Sees(const Bounds& bounds) const;
    float DepthOf(Vec3 point) const { return m_view.DepthOf(point); }

    /// `draw` runs later in this pass, with the target and the shaders' `Frame` block set.
    void Submit(SortKey key, std::function<void()> draw);
    /// For flat things in the overlay. They cover all that is of lower order, and models of higher order cover them.
    void SubmitScreen(int order, std::function<void()> draw);
    /// A soft spot on the ground under `position`.
    void AddBlobShadow(Vec3 position, float radius);
    /// Where models are submitted, so that equal ones share a draw.
    ModelQueue& Models() { return *m_models; }

    /// Draws into the current target, once, all that is in a queue below `endQueue`.
    void Execute(int endQueue = std::numeric_limits<int>::max());

private:
    struct Item {
        SortKey key;
        bool isScreen;
        std::function<void()> draw;
    };

    void Sort();
    void UploadFrameBlock();

    Viewpoint m_view;
    RenderSettings m_settings;
    unsigned m_layerMask;
    Kind m_kind;
    std::array<Vec4, 6> m_frustum;  // planes facing inwards
    std::vector<Item> m_items;
    std::unique_ptr<ModelQueue> m_models;
    GpuHandle m_frameBlock{GpuHandle::Kind::Buffer};
};

}  // namespace engine
