#pragma once

#include "publishing/guide/GuideMask.h"

namespace Guider {

/// Collects what a guide points at and shows its mask: `inst().SetGuide({button}).SetGuideContent({hint}).ShowGuide()`.
class GuideManager {
public:
    static GuideManager& inst();

    /// Holes that let taps through.
    GuideManager& SetGuide(const Rects& targets);
    /// Holes that don't.
    GuideManager& AppendGuide(const Rects& targets);
    /// Elements to lift over the mask while it shows.
    GuideManager& SetGuideContent(const Rects& contents);
    GuideManager& ShowGuide(bool autoRefresh = false);
    /// Also forgets what was collected.
    void HideGuide();

    bool IsShowing() const { return m_guide && !m_guide->IsHidden(); }
    /// None unless it is showing.
    engine::Ref<GuideMask> Guide() const { return IsShowing() ? m_guide : nullptr; }

    int sortOrder = 10000;
    engine::Color maskColor{0, 0, 0, 0.5f};

private:
    engine::Ref<GuideMask> m_guide;
    Rects m_targets;
    Rects m_appendTargets;
    std::vector<ContentInfo> m_contents;
};

}  // namespace Guider
