/*
 * Keeps a font for ImGui whose glyphs are rasterised on demand into one square picture. Reset
 * clears the picture, draws the white patch and loads printable ASCII; Load then adds whatever
 * other characters a text needs. Add packs glyphs from left to right on shelves, and a full
 * picture is only emptied by the next Prepare. Each change raises the revision, by which a user of
 * the picture can tell that its copy is out of date.
 */
#include "engine/gui/Glyphs.h"

#include <utility>

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

#include "engine/canvas/text/Font.h"

namespace engine::gui {
namespace {

constexpr int kPictureSize = 1024;
constexpr int kGap = 2;         // pixels between glyphs
constexpr int kWhitePatch = 4;  // pixels, in the corner; shapes are drawn with it
constexpr int kFirstPixelSize = 8;
constexpr float kLineHeight = 1.25f;  // in font sizes
constexpr float kBaseline = 0.98f;

/// The typeface lacks the modifier arrowheads, but has triangles.
char32_t StandIn(char32_t character) {
    constexpr std::u32string_view kArrowheads = U"˂˃˄˅";
    constexpr std::u32string_view kTriangles = U"◀▶▲▼";
    const std::size_t index = kArrowheads.find(character);
    return index == std::u32string_view::npos ? character : kTriangles[index];
}

}  // namespace

Glyphs::Glyphs(ImFontAtlas& atlas) : m_atlas(atlas), m_font(IM_NEW(ImFont)) {
    atlas.Flags |= ImFontAtlasFlags_NoMouseCursors | ImFontAtlasFlags_NoBakedLines;
    atlas.Fonts.push_back(m_font);
    atlas.TexWidth = atlas.TexHeight = kPictureSize;
    atlas.TexUvScale = {1.0f / kPictureSize, 1.0f / kPictureSize};
    // The middle of the patch, 2 pixels in from both edges, so that filtering picks up white only.
    atlas.TexUvWhitePixel = {kWhitePatch / 2.0f / kPictureSize, kWhitePatch / 2.0f / kPictureSize};
    // Tells the library that the atlas is built, so it doesn't bake one of its own.
    atlas.TexReady = true;
    Reset(kFirstPixelSize);
}

void Glyphs::Prepare(int pixelSize) {
    if (pixelSize == m_pixelSize && !m_full) return;
    Reset(pixelSize);
    // The library caches the current font's size, which Reset has just changed.
    ImGui::SetCurrentFont(m_font);
}

void Glyphs::Load(std::string_view text) {
    const int before = m_font->Glyphs.Size;
    for (const char* next = text.data(); next < text.data() + text.size();) {
        unsigned character = 0;
        // Moves on by at least one byte, or a decoder that consumed nothing would keep the loop
        // here for ever.
        next += std::max(ImTextCharFromUtf8(&character, next, text.data() + text.size()), 1);
        if (character < ' ' || m_font->FindGlyphNoFallback(static_cast<ImWchar>(character))) continue;
        Add(character);
        // The search above reads this table. Without the rebuild, a character that occurs twice in
        // the text would be added twice.
        m_font->BuildLookupTable();
    }
    if (m_font->Glyphs.Size != before) ++m_revision;
}

void Glyphs::Reset(int pixelSize) {
    m_pixelSize = pixelSize;
    m_picture = Bitmap(glm::ivec2(kPictureSize));
    for (int y = 0; y < kWhitePatch; ++y) std::fill_n(&m_picture.At(0, y), kWhitePatch, glm::u8vec4(255));
    m_pen = {kWhitePatch + kGap, 0};
    m_shelfHeight = kWhitePatch;
    m_full = false;
    ++m_revision;

    // This also wipes the font's size and its link to the atlas, so both are set again afterwards.
    m_font->ClearOutputData();
    m_font->ContainerAtlas = &m_atlas;
    m_font->FontSize = std::round(static_cast<float>(pixelSize) * kLineHeight);
    for (char32_t character = ' '; character <= '~'; ++character) Add(character);
    m_font->BuildLookupTable();
}

void Glyphs::Add(char32_t character) {
    Font& typeface = Font::Default();
    const auto [bitmap, topLeft] = typeface.Rasterise(StandIn(character), m_pixelSize, 0);
    // Starts a new shelf below the tallest glyph of the old one: from y 0 with a height of 14, the
    // next begins at 0 + 14 + 2 = 16.
    if (m_pen.x + bitmap.size.x > kPictureSize) m_pen = {0, m_pen.y + std::exchange(m_shelfHeight, 0) + kGap};
    m_full |= m_pen.y + bitmap.size.y > kPictureSize;
    // The character stays out of the font until Prepare starts afresh.
    if (m_full) return;
    // A blank has no pixels to copy but still gets a glyph below, for its advance.
    for (int y = 0; y < bitmap.size.y && bitmap.size.x > 0; ++y) {
        std::copy_n(&bitmap.At(0, y), bitmap.size.x, &m_picture.At(m_pen.x, m_pen.y + y));
    }

    const float size = static_cast<float>(m_pixelSize);
    // `topLeft` counts up from the baseline, the library down from the line's top. At 20 pixels
    // the baseline is at 20, so a glyph that rises 15 starts at 5.
    const glm::vec2 from(topLeft.x, std::round(size * kBaseline) - static_cast<float>(topLeft.y));
    const glm::vec2 to = from + glm::vec2(bitmap.size);
    const glm::vec2 uvFrom = glm::vec2(m_pen) / static_cast<float>(kPictureSize);
    const glm::vec2 uvTo = glm::vec2(m_pen + bitmap.size) / static_cast<float>(kPictureSize);
    m_font->AddGlyph(nullptr, static_cast<ImWchar>(character), from.x, from.y, to.x, to.y, uvFrom.x, uvFrom.y, uvTo.x,
                     uvTo.y, std::round(typeface.Advance(StandIn(character)) * size));
    m_pen.x += bitmap.size.x + kGap;
    m_shelfHeight = std::max(m_shelfHeight, bitmap.size.y);
}

}  // namespace engine::gui
