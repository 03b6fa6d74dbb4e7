#pragma once

#include <string_view>

#include "engine/canvas/art/Bitmap.h"

struct ImFont;
struct ImFontAtlas;

namespace engine::gui {

/// The GUI's font at one size. Characters are added when they are first shown, so any language works without a list
/// of ranges to bake.
class Glyphs {
public:
    explicit Glyphs(ImFontAtlas& atlas);

    /// Before anything of a pass is drawn: starts afresh when the size has changed or the picture is full.
    void Prepare(int pixelSize);
    void Load(std::string_view text);

    int PixelSize() const { return m_pixelSize; }
    const Bitmap& Picture() const { return m_picture; }
    /// Counts the changes of the picture.
    int Revision() const { return m_revision; }

private:
    void Reset(int pixelSize);
    void Add(char32_t character);

    ImFontAtlas& m_atlas;
    ImFont* m_font;  // the atlas owns it
    Bitmap m_picture;
    glm::ivec2 m_pen{0};
    int m_shelfHeight = 0;
    int m_pixelSize = 0;
    int m_revision = 0;
    bool m_full = false;
};

}  // namespace engine::gui
