/*
 * Turns sprites and glyphs into parts of shared textures, rasterising each only when its key is
 * new. A request is rounded to a raster size, looked up in a map and, if missing, rasterised and
 * handed to `Add`, which pads it, finds room on a page and uploads it. The results point to the
 * page textures, so they hold only until `Trim` empties the atlas.
 */
#include "engine/canvas/Atlas.h"

#include "engine/base/RunLocal.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/text/Font.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kPageSize = 2048;  // the most that every OpenGL ES 3 device allows
constexpr std::size_t kMaxPages = 4;
constexpr float kLargestSprite = 768;  // pixels
constexpr float kLargestGlyph = 320;
constexpr float kOutlineStepsPerPixel = 4;

RunLocal<Atlas> g_atlas;

/// The size to rasterise at for something that is `pixels` large on the screen. It moves in steps, so that near sizes
/// share a picture, and is finer than the screen for small things, which stay crisp between pixels that way.
float RasterSize(float pixels, float largest) {
    // Three steps per doubling put sizes about 26% apart. For 40 pixels, oversampling wants 60 and
    // the next step up is 64; for 100 pixels, already past the small range, the answer is about
    // 102. The floor of 2 also keeps the logarithm away from zero.
    constexpr float kStepsPerDoubling = 3, kSmall = 96, kOversampling = 1.5f;
    const float wanted = std::max({pixels, std::min(pixels * kOversampling, kSmall), 2.0f});
    return std::min(std::exp2(std::ceil(std::log2(wanted) * kStepsPerDoubling) / kStepsPerDoubling), largest);
}

enum class Margin { Clear, RepeatEdge };

Bitmap WithMargin(const Bitmap& bitmap, Margin margin) {
    Bitmap larger(bitmap.size + 2);
    for (int y = 0; y < larger.size.y; ++y) {
        for (int x = 0; x < larger.size.x; ++x) {
            // Each target pixel looks one up and to the left in the source, and `nearest` pulls it
            // back inside. The two differ only in the added border, which is therefore left as it
            // was created unless the edge is to be repeated.
            const glm::ivec2 source(x - 1, y - 1), nearest = glm::max(glm::min(source, bitmap.size - 1), 0);
            if (!bitmap.pixels.empty() && (nearest == source || margin == Margin::RepeatEdge)) {
                larger.At(x, y) = bitmap.At(nearest.x, nearest.y);
            }
        }
    }
    return larger;
}

}  // namespace

/// A texture filled in shelves, each of pictures of about one height.
struct Atlas::Page {
    struct Shelf {
        int y, height, used;
    };

    std::optional<glm::ivec2> Reserve(glm::ivec2 size) {
        for (Shelf& shelf : shelves) {
            // A picture may be at most a third lower than its shelf, which limits the waste. A
            // picture 40 high opens a shelf of 45, which then takes heights from 30 to 45.
            const bool suits = size.y <= shelf.height && size.y * 3 >= shelf.height * 2;
            if (suits && shelf.used + size.x <= kPageSize) {
                return glm::ivec2(std::exchange(shelf.used, shelf.used + size.x), shelf.y);
            }
        }
        const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        // Shelves are stacked without gaps, and only the last one's end is checked. No room here
        // sends `Add` to the next page.
        if (top + size.y > kPageSize) return std::nullopt;
        shelves.push_back({top, std::min(size.y + size.y / 8, kPageSize - top), size.x});
        return glm::ivec2(0, top);
    }

    Texture texture{PixelSize(kPageSize)};
    std::vector<Shelf> shelves;
};

Atlas& Atlas::Current() {
    return *g_atlas;
}

Atlas::Atlas() = default;
Atlas::~Atlas() = default;

Picture Atlas::White() {
    if (!m_white) {
        Bitmap pixel({1, 1});
        pixel.At(0, 0) = glm::u8vec4(255);
        m_white = Add(pixel);
    }
    return *m_white;
}

Picture Atlas::PictureOf(const Sprite& sprite, float density) {
    const float longSide = std::max(sprite.Size().x, sprite.Size().y);
    // The longer side gets the raster size and the other follows in proportion. Rounding in the
    // key keeps at least one pixel each way, even for a very thin sprite.
    const Vec2 pixels = sprite.Size() * RasterSize(longSide * density, kLargestSprite) / longSide;
    const Key key{reinterpret_cast<std::uintptr_t>(&sprite), glm::max(glm::round(pixels), 1.0f)};
    if (const auto known = m_sprites.find(key); known != m_sprites.end()) return known->second;
    return m_sprites[key] = Add(sprite.Art().Rasterise(key.size));
}

const Atlas::Glyph& Atlas::GlyphOf(char32_t character, float size, float outline, float density) {
    const float pixels = std::round(RasterSize(size * density, kLargestGlyph));
    // The outline is kept in whole quarter pixels so that keys compare exactly, and is at most the
    // glyph's own size. A size of 32 drawn at 64 pixels with an outline of 2 gives 16 quarters, or
    // 4 pixels.
    const Key key{character, {pixels, std::round(Clamp01(outline / size) * pixels * kOutlineStepsPerPixel)}};
    if (const auto known = m_glyphs.find(key); known != m_glyphs.end()) return known->second;

    const auto [bitmap, topLeft] =
        Font::Default().Rasterise(character, key.size.x, static_cast<float>(key.size.y) / kOutlineStepsPerPixel);
    const Bitmap framed = WithMargin(bitmap, Margin::Clear);
    // The clear frame moves the top left corner out by a pixel each way. Taking the framed height
    // from the new top gives the bottom, as y runs upwards here; dividing by `pixels` makes the
    // box independent of the raster size.
    const Vec2 corner(topLeft.x - 1, topLeft.y + 1 - framed.size.y);
    // The caller gets a reference into the map. Later insertions leave it valid, but `Trim`
    // doesn't.
    return m_glyphs[key] = {Add(framed), {corner / pixels, Vec2(framed.size) / pixels}};
}

void Atlas::Trim() {
    if (m_pages.size() <= kMaxPages) return;
    // The maps and the white pixel point into the pages, so they have to go together with them.
    m_sprites.clear();
    m_glyphs.clear();
    m_white.reset();
    m_pages.clear();
}

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
    return (key.subject * 8191 + static_cast<std::size_t>(key.size.x)) * 8191 + static_cast<std::size_t>(key.size.y);
}

Picture Atlas::Add(const Bitmap& bitmap) {
    // Filtering reaches a pixel beyond a picture, and must not find its neighbour there.
    const Bitmap padded = WithMargin(bitmap, Margin::RepeatEdge);
    for (std::size_t index = 0;; ++index) {
        // Pages are held by pointer, so that growing the vector doesn't move the textures that
        // pictures point to.
        if (index == m_pages.size()) m_pages.push_back(std::make_unique<Page>());
        Page& page = *m_pages[index];
        const std::optional<glm::ivec2> place = page.Reserve(padded.size);
        if (!place) continue;
        page.texture.SetPixels(padded.pixels, PixelRect{place->x, place->y, padded.size.x, padded.size.y});
        // Bitmap rows run downwards, so the bottom left is at the larger y and the height is
        // negative. The 1 skips the repeated edge.
        const Vec2 bottomLeft(place->x + 1, place->y + 1 + bitmap.size.y), size(bitmap.size.x, -bitmap.size.y);
        return {&page.texture, {bottomLeft / float{kPageSize}, size / float{kPageSize}}};
    }
}

}  // namespace engine
