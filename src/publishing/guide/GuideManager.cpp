/*
 * Gathers targets and contents through chained calls and passes them all to one GuideMask, which
 * it creates when none is showing. The collecting calls only add to the lists; nothing appears
 * before ShowGuide. HideGuide empties them, so the next guide starts afresh.
 */
#include "publishing/guide/GuideManager.h"

#include "engine/base/RunLocal.h"

namespace Guider {

using namespace engine;

GuideManager& GuideManager::inst() {
    static RunLocal<GuideManager> manager;
    return *manager;
}

GuideManager& GuideManager::SetGuide(const Rects& targets) {
    m_targets.insert(m_targets.end(), targets.begin(), targets.end());
    return *this;
}

GuideManager& GuideManager::AppendGuide(const Rects& targets) {
    m_appendTargets.insert(m_appendTargets.end(), targets.begin(), targets.end());
    return *this;
}

GuideManager& GuideManager::SetGuideContent(const Rects& contents) {
    for (RectTransform* content : contents) {
        // The parent and the sibling index are noted now, before the mask takes the element over,
        // because HideGuide restores them from here.
        if (content) m_contents.push_back({content, content->Owner().Parent(), content->Owner().SiblingIndex()});
    }
    return *this;
}

GuideManager& GuideManager::ShowGuide(bool autoRefresh) {
    if (!IsShowing()) m_guide = &Object::Create("GuideMask").AddComponent<GuideMask>();
    m_guide->ShowGuide(m_targets, m_contents, m_appendTargets, autoRefresh);
    return *this;
}

void GuideManager::HideGuide() {
    if (IsShowing()) m_guide->HideGuide();
    m_guide = nullptr;
    m_targets.clear();
    m_appendTargets.clear();
    m_contents.clear();
}

}  // namespace Guider
