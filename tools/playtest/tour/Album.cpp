/*
 * Keeps a tour's pictures and tallies which views and missing texts have come up. Look asks
 * NewViews what is showing for the first time, waits for it to settle, marks it as shown and hands
 * it to Take. The tallies live here and not in the game, so NoteMissingTexts has to gather them
 * before each restart.
 */
#include "playtest/tour/Album.h"

#include "engine/assets/Content.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scene.h"
#include "framework/core/registry/Singleton.h"
#include "framework/ui/localisation/I18n.h"
#include "framework/ui/views/UIView.h"
#include "framework/ui/views/UIViewManager.h"
#include "playtest/Session.h"

namespace playtest {

using namespace engine;

Album::Album(Session& session, bool takesPictures) : m_session(session), m_takesPictures(takesPictures) {
    // Keeps what follows the last slash; a path without one is kept whole.
    for (const std::string& path : Content::List("views")) m_views.push_back(path.substr(path.rfind('/') + 1));
}

void Album::Take(const std::string& name) {
    // A missing glyph is noticed when a text is first set, which drawing would do.
    for (const Ref<Text>& text : Scenes::FindAll<Text>()) text->CharacterCount();
    if (m_takesPictures) m_session.Shot(name + ".png");
}

std::vector<std::string> Album::NewViews() const {
    std::vector<std::string> names;
    if (!VeskLib::IsSingletonSet<VeskLib::UIViewManager>() || Scenes::Open().size() != 1) return names;
    for (const auto& view : VeskLib::Get<VeskLib::UIViewManager>()->GetAllAliveNamedViews()) {
        const std::string& name = view->ViewName();
        const bool isShowing = view->IsVisible() && !view->IsHiding() && view->Owner().IsActive();
        if (isShowing && !HasShown(name) && std::ranges::count(m_views, name) > 0) names.push_back(name);
    }
    return names;
}

void Album::Look() {
    constexpr double kSettleSeconds = 1.2;
    if (NewViews().empty()) return;
    m_session.Wait(kSettleSeconds);
    // Asked again, since views may have come or gone during the wait.
    for (const std::string& view : NewViews()) {
        m_shown.insert(view);
        Take(view);
    }
}

void Album::NoteMissingTexts() {
    m_missingKeys.insert(VeskLib::I18n::MissingKeys().begin(), VeskLib::I18n::MissingKeys().end());
    // Keys are merged across runs by name, but glyphs are only counted, so runs lacking 3 and 5
    // give 5.
    m_missingGlyphs = std::max(m_missingGlyphs, Text::MissingGlyphCount());
}

}  // namespace playtest
