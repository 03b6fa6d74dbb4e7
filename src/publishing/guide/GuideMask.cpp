/*
 * Covers a canvas with a grid of dimmed cells that leaves the holes out. ShowGuide gathers the
 * live elements, joins the canvas of one of them, computes the cells and only then lifts the
 * contents over the mask. Paint draws the stored cells, while CatchesTouch asks the targets
 * themselves. HideGuide undoes the lifting and destroys the mask, so it ends the life of this
 * object.
 */
#include "publishing/guide/GuideMask.h"

#include <set>

#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasPainter.h"
#include "engine/canvas/Raycaster.h"
#include "publishing/guide/GuideManager.h"

namespace Guider {

using namespace engine;

namespace {

void AppendLive(Rects& list, const Rects& more) {
    std::ranges::copy_if(more, std::back_inserter(list), [](const auto& rect) { return rect.Get() != nullptr; });
}

}  // namespace

void GuideMask::Awake() {
    Graphic::Awake();
    color = GuideManager::inst().maskColor;
}

void GuideMask::ShowGuide(const Rects& targets, const std::vector<ContentInfo>& contents, const Rects& appendTargets,
                          bool autoRefresh) {
    AppendLive(m_targets, targets);
    AppendLive(m_appendTargets, appendTargets);
    std::ranges::copy_if(contents, std::back_inserter(m_contents), [](const auto& c) { return c.me.Get() != nullptr; });
    isAutoRefresh = autoRefresh;
    if (!CoverCanvas()) return HideGuide();
    Rebuild();
    for (const ContentInfo& content : m_contents) {
        // Moved only now, because CoverCanvas may find the canvas through a content that is still
        // in its old place.
        if (content.me) content.me->Reparent(Owner());
    }
}

void GuideMask::HideGuide() {
    // In their old order, or each would push the others from their places.
    std::ranges::stable_sort(m_contents, {}, &ContentInfo::index);
    for (const ContentInfo& content : std::exchange(m_contents, {})) {
        if (!content.me) continue;
        // A failure with one element is logged, and the others still go back.
        try {
            content.me->Reparent(*content.parent);
            content.me->Owner().SetSiblingIndex(content.index);
        } catch (const std::exception& error) {
            Log::Error("!!!!!!!!!!!!!!!!!{}", error.what());
        }
    }
    m_targets.clear();
    m_appendTargets.clear();
    m_hidden = true;
    // Comes last: a content that was still a child of the mask would be destroyed along with it.
    Destroy(&Owner());
}

void GuideMask::LateUpdate() {
    if (isAutoRefresh) Rebuild();
}

bool GuideMask::CoverCanvas() {
    Ref<RectTransform> reference;
    if (!m_contents.empty()) reference = m_contents.front().me;
    // The first target takes precedence over the first content. The append targets are not asked,
    // so a guide made of them alone finds no canvas and hides.
    if (!m_targets.empty()) reference = m_targets.front();
    Canvas* root = reference ? Canvas::RootOf(reference->Owner()) : nullptr;
    if (!root) return false;

    // Brings the layout up to date, so that Rebuild measures the targets where they will be shown.
    root->RebuildLayout();
    Owner().SetParent(&root->Owner(), false);
    RectTransform& rect = Transform();
    // Anchors from 0 to 1 with no extra size stretch the mask over the whole canvas.
    rect.SetAnchors(Vec2(0), Vec2(1));
    rect.SetPivot(Vec2(0));
    rect.SetSizeDelta(Vec2(0));
    rect.SetAnchoredPosition(Vec2(0));
    // The mask's own canvas carries the sort order that puts it above the rest. A repeated
    // ShowGuide on the same mask finds it and adds no second one.
    if (!Owner().GetComponent<Canvas>()) {
        Owner().AddComponent<Canvas>().sortingOrder = GuideManager::inst().sortOrder;
        Owner().AddComponent<Raycaster>();
    }
    return true;
}

// The edges of the mask and of the holes form a grid, and the sets sort them and drop duplicates.
// A mask of 100 by 100 with a hole from (20, 30) to (60, 50) gives x at 0, 20, 60, 100 and y at 0,
// 30, 50, 100: nine cells, of which the one around (40, 40) is left out and eight are painted.
void GuideMask::Rebuild() {
    const Rect whole = Transform().LocalRect();
    std::set<float> xs{whole.Min().x, whole.Max().x};
    std::set<float> ys{whole.Min().y, whole.Max().y};
    std::vector<Rect> holes;
    for (const Rects* list : {&m_targets, &m_appendTargets}) {
        for (RectTransform* target : *list) {
            if (!target) continue;
            const Rect& hole = holes.emplace_back(target->BoundsIn(Owner()));
            xs.insert({hole.Min().x, hole.Max().x});
            ys.insert({hole.Min().y, hole.Max().y});
        }
    }

    m_cells.clear();
    // If the mask has no width and there are no holes, the set has one edge, right starts at the
    // end and no cell is made.
    for (auto left = xs.begin(), right = std::next(left); right != xs.end(); left = right++) {
        for (auto bottom = ys.begin(), top = std::next(bottom); top != ys.end(); bottom = top++) {
            const Rect cell = Rect::Between({*left, *bottom}, {*right, *top});
            // Every hole's edge is a grid line, so no hole covers just a part of a cell and its
            // centre decides for all of it.
            const auto holdsCell = [&](const Rect& hole) { return hole.Contains(cell.Center()); };
            if (std::ranges::none_of(holes, holdsCell)) m_cells.push_back(cell);
        }
    }
}

void GuideMask::Paint(CanvasPainter& painter, const Rect& /*rect*/) {
    for (const Rect& cell : m_cells) painter.Add(cell);
}

// Only m_targets are asked, so a tap in an append target's hole is still caught. The test uses a
// target's present place, not the cells, so it follows a moving target even without auto refresh.
bool GuideMask::CatchesTouch(Vec2 screenPoint) {
    return std::ranges::none_of(
        m_targets, [&](RectTransform* target) { return target && target->ContainsScreenPoint(screenPoint); });
}

}  // namespace Guider
