#pragma once

#include "engine/canvas/Graphic.h"

namespace Guider {

using Rects = std::vector<engine::Ref<engine::RectTransform>>;

/// An element that is lifted over the mask, and where it came from.
struct ContentInfo {
    engine::Ref<engine::RectTransform> me;
    engine::Ref<engine::Object> parent;
    int index = 0;
};

/// Dims and blocks a canvas, but for rectangular holes. Taps pass through the holes of `targets`; those of
/// `appendTargets` only show what is behind them.
class GuideMask : public engine::Graphic {
public:
    /// Adds to what it has. Without a target or a content on a canvas, it hides itself.
    void ShowGuide(const Rects& targets, const std::vector<ContentInfo>& contents, const Rects& appendTargets,
                   bool autoRefresh);
    /// Puts the contents back and destroys the mask's object.
    void HideGuide();
    bool IsHidden() const { return m_hidden; }
    /// What it paints, in its own space: the cells of the grid through the holes' edges that are in no hole.
    const std::vector<engine::Rect>& Cells() const { return m_cells; }

    void Paint(engine::CanvasPainter& painter, const engine::Rect& rect) override;
    bool CatchesTouch(engine::Vec2 screenPoint) override;

    /// The holes follow their targets.
    bool isAutoRefresh = false;

private:
    void Awake() override;
    void LateUpdate() override;
    bool CoverCanvas();
    void Rebuild();

    Rects m_targets;
    Rects m_appendTargets;
    std::vector<ContentInfo> m_contents;
    std::vector<engine::Rect> m_cells;
    bool m_hidden = false;
};

}  // namespace Guider
