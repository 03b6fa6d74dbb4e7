#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/base/Color.h"

/// Containers of the immediate-mode GUI. Each is open for as long as its variable lives:
///
///     gui::Row row;
///     gui::Label("Volume");
///     gui::FlexibleSpace();
///     if (gui::Button("Mute", {.width = 50})) Mute();
///
/// Sizes are in the area's units. A container is laid out from what it held in the frame before, so a change settles
/// in a frame or two. A name gives a container a lasting identity, and is part of its widgets' paths (see Gui.h).
namespace engine::gui {

struct Skin;

/// Widths besides a number of units. Stretching items share what their row has left, unless a flexible space takes it.
inline constexpr float kStretch = 0;
inline constexpr float kFit = -1;

/// Opens a column that everything else goes into; areas don't nest. `topLeft` and `size` are pixels, counted from the
/// top of the screen, and `scale` is pixels a unit. An area with nothing to press lets touches through and is drawn
/// over the others.
void BeginArea(const std::string& name, Vec2 topLeft, Vec2 size, float scale, const Skin& skin);
void EndArea();

/// Closes what its constructor opened, unless the end of the area already has.
class Scope {
public:
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

protected:
    Scope();
    ~Scope();

private:
    std::size_t m_depth;
};

class Row : Scope {
public:
    explicit Row(std::string_view name = {});
};

class Column : Scope {
public:
    explicit Column(std::string_view name = {}, float width = kStretch);
};

/// A padded column on a background, which stops touches.
class Box : Scope {
public:
    /// In the skin's box colour, times the background tint.
    Box();
    explicit Box(Color color, std::string_view name = {});

    /// Whether a tap ended on the box in this frame.
    bool WasTapped() const { return m_tapped; }

private:
    bool m_tapped = false;
};

/// A column that scrolls (by bar, wheel or drag) once it would push the area's content over the area's bottom.
class ScrollView : Scope {
public:
    explicit ScrollView(std::string_view name);
};

/// Multiplies the colours of texts, and of buttons and fields.
class Tint {
public:
    explicit Tint(Color content, Color background = kWhite);
    ~Tint();
    Tint(const Tint&) = delete;
    Tint& operator=(const Tint&) = delete;

    static Color Background();

private:
    Color m_outerContent;
    Color m_outerBackground;
};

void Space(float units);
/// Takes what its row has left.
void FlexibleSpace();

}  // namespace engine::gui
