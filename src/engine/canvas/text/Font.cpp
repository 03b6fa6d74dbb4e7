/*
 * Finds an installed bold font through fontconfig and reads it with FreeType, giving glyph
 * presence, advances and white glyph pictures. The constructor opens the face, and the other
 * methods work on it. `Rasterise` changes the face's size and the stroker, so it sets both on each
 * use, while `Advance` reads unscaled units and doesn't depend on them.
 */
#include "engine/canvas/text/Font.h"

#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace engine {
namespace {

constexpr const char* kDefaultFamily = "Noto Sans CJK SC";
constexpr float kSubpixels = 64;  // FreeType counts in 64ths of a pixel

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* resource) { Release(resource); })>;

/// Lists rather than matches: a match would quietly settle for a family without Chinese.
Font::File FindBoldFace(const std::string& family) {
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(),
                                                                   FC_WEIGHT, FcTypeInteger, FC_WEIGHT_BOLD, nullptr));
    const Owned<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(config.get(), wanted.get(), fields.get()));

    // This will point into `found`, so it isn't freed here.
    FcChar8* path = nullptr;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch) {
        throw std::runtime_error(fmt::format(
            "The font \"{}\" (bold) is not installed. On Debian and Ubuntu it is in the package fonts-noto-cjk.",
            family));
    }
    Font::File file{reinterpret_cast<const char*>(path)};
    // One file can hold several faces, and the index says which to open.
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &file.index);
    return file;
}

// Equal channels are premultiplied white: a coverage of 128 becomes half transparent white. Rows
// are `pitch` bytes apart, which can be more than the width.
Bitmap WhiteBitmap(const FT_Bitmap& coverage) {
    Bitmap bitmap(glm::ivec2(coverage.width, coverage.rows));
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) bitmap.At(x, y) = glm::u8vec4(coverage.buffer[y * coverage.pitch + x]);
    }
    return bitmap;
}

}  // namespace

struct Font::Face {
    // The stroker goes first because it belongs to the library. This also runs when the
    // constructor of `Font` throws, with null for whatever wasn't opened yet.
    ~Face() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);  // closes the face too
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    std::unordered_map<char32_t, float> advances;
};

Font& Font::Default() {
    static Font font(kDefaultFamily);  // holds nothing of a run, so all runs share it
    return font;
}

Font::Font(const std::string& family) : m_file(FindBoldFace(family)), m_face(std::make_unique<Face>()) {
    // FreeType returns nonzero on failure, so the chain stops at the first step that fails. The
    // later steps need the library.
    if (FT_Init_FreeType(&m_face->library) || FT_Stroker_New(m_face->library, &m_face->stroker) ||
        FT_New_Face(m_face->library, m_file.path.c_str(), m_file.index, &m_face->face)) {
        throw std::runtime_error(fmt::format("The font file {} cannot be read.", m_file.path));
    }
}

Font::~Font() = default;

// Index 0 is the font's glyph for missing characters.
bool Font::Has(char32_t character) {
    return FT_Get_Char_Index(m_face->face, character) != 0;
}

// In ems, cached per character: 500 units in a font of 1000 per em give 0.5, or 20 pixels at size
// 40. If the lookup fails, the advance stays 0.
float Font::Advance(char32_t character) {
    const auto [entry, isNew] = m_face->advances.try_emplace(character);
    if (isNew) {
        FT_Fixed advance = 0;
        FT_Get_Advance(m_face->face, FT_Get_Char_Index(m_face->face, character), FT_LOAD_NO_SCALE, &advance);
        entry->second = static_cast<float>(advance) / m_face->face->units_per_EM;
    }
    return entry->second;
}

Font::GlyphPicture Font::Rasterise(char32_t character, int pixelSize, float outline) {
    FT_Glyph glyph = nullptr;
    if (FT_Set_Pixel_Sizes(m_face->face, 0, static_cast<FT_UInt>(pixelSize)) ||
        FT_Load_Char(m_face->face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(m_face->face->glyph, &glyph)) {
        return {Bitmap(), {0, 0}};
    }
    // Keeps only the outer border, so the picture is the whole glyph grown by `outline` pixels. A
    // width of 1.5 is passed as 96.
    if (outline > 0) {
        FT_Stroker_Set(m_face->stroker, std::lround(outline * kSubpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, m_face->stroker, false, true);
    }
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Takes ownership only now, because stroking and rendering replace the glyph and free the old
    // one. After a failed rendering it still frees the one left.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
    if (!rendered) return {Bitmap(), {0, 0}};
    const auto* picture = reinterpret_cast<FT_BitmapGlyph>(glyph);
    return {WhiteBitmap(picture->bitmap), {picture->left, picture->top}};
}

}  // namespace engine
