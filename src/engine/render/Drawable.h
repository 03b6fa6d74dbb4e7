#pragma once

#include "engine/base/Roster.h"

#include <memory>

namespace engine {

class RenderPass;

/// Anything that has something to draw. While shown, it is asked by every pass.
class Drawable {
public:
    Drawable() = default;
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;
    virtual ~Drawable() { SetShown(false); }

    /// Submits what the pass should draw, if anything. It must not change the game.
    virtual void Collect(RenderPass& pass) = 0;

    void SetShown(bool shown);
    static void CollectAll(RenderPass& pass);

private:
    std::shared_ptr<Roster<Drawable>> m_roster;  // shared, because a drawable may itself be run-local
};

}  // namespace engine
