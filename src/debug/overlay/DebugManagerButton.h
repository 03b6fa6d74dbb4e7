#pragma once

#include "engine/scene/Component.h"

namespace debug {

/// Makes the button on its object open the debug overlay. It shows only once the overlay has been unlocked.
class DebugManagerButton : public engine::Component {
    void Start() override;
    void SetVisible(bool visible);
};

}  // namespace debug
