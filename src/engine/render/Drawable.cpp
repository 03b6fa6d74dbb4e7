/*
 * Keeps the run's roster of shown drawables and lets a pass collect from each, guarded one by one.
 */
#include "engine/render/Drawable.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"

namespace engine {
namespace {

struct Shown {
    std::shared_ptr<Roster<Drawable>> roster = std::make_shared<Roster<Drawable>>();
};
RunLocal<Shown> g_shown;

}  // namespace

void Drawable::SetShown(bool shown) {
    if (shown) {
        m_roster = g_shown->roster;
        m_roster->Add(this);
    } else if (m_roster) {
        // Uses the roster joined earlier, so a drawable never shown does not touch `g_shown`.
        m_roster->Remove(this);
    }
}

void Drawable::CollectAll(RenderPass& pass) {
    g_shown->roster->ForEach([&](Drawable& drawable) { Guarded([&] { drawable.Collect(pass); }); });
}

}  // namespace engine
