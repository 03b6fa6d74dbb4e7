#pragma once

#include "engine/base/Color.h"
#include "engine/base/Describe.h"

namespace engine::gui {

/// The look of the immediate-mode GUI. Sizes are in an area's units.
struct Skin {
    float fontSize = 10;
    float titleFontSize = 13;
    float padding = 3;  // inside boxes, buttons and fields
    float spacing = 3;  // between neighbours
    float rounding = 3;
    float scrollBarWidth = 9;
    Color text = kWhite;
    Color box{0, 0, 0, 1};
    Color button{0.3f, 0.3f, 0.3f, 1};
    Color field{0.15f, 0.15f, 0.15f, 1};
    Color accent{0.4f, 0.7f, 1, 1};  // ticks, slider knobs and selected text

    DESCRIBE(Skin, (), fontSize, titleFontSize, padding, spacing, rounding, scrollBarWidth, text, box, button, field,
             accent)
};

}  // namespace engine::gui
