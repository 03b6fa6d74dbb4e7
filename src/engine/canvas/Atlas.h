#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/canvas/Rect.h"
#include "engine/canvas/art/Bitmap.h"

namespace engine {

class Sprite;
class Texture;

/// A part of a texture; `uv.position` belongs at the bottom left of what shows it.
struct Picture {
    Texture* texture = nullptr;
    Rect uv{{0, 0}, {1, 1}};
};

/// The sprites and glyphs that canvases show, rasterised on demand at about the size they have on the screen and
/// packed into a few large textures. `density` is screen pixels to a canvas unit.
class Atlas {
public:
    struct Glyph {
        Picture picture;
        Rect box;  // from the pen, in font sizes
    };

    static Atlas& Current();
    Atlas();
    ~Atlas();

    Picture White();
    /// `density` counts units of the sprite here.
    Picture PictureOf(const Sprite& sprite, float density);
    /// `size` and `outline` are in canvas units.
    const Glyph& GlyphOf(char32_t character, float size, float outline, float density);

    /// Starts afresh when pictures of sizes long gone have filled too many pages. Call it between frames only.
    void Trim();

private:
    struct Page;
    struct Key {
        std::uintptr_t subject;  // a sprite or a character
        glm::ivec2 size;         // pixels; for a glyph, its size and its outline in quarter pixels

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    Picture Add(const Bitmap& bitmap);

    std::vector<std::unique_ptr<Page>> m_pages;
    std::unordered_map<Key, Picture, KeyHash> m_sprites;
    std::unordered_map<Key, Glyph, KeyHash> m_glyphs;
    std::optional<Picture> m_white;
};

}  // namespace engine
