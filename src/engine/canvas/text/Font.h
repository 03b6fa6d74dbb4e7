#pragma once

#include <memory>
#include <string>

#include "engine/canvas/art/Bitmap.h"

namespace engine {

/// A bold typeface installed on the system. Measures are in font sizes and unhinted, so that a text breaks at the
/// same places in a window of any size.
class Font {
public:
    struct File {
        std::string path;
        int index = 0;  // of the face in a collection
    };

    struct GlyphPicture {
        Bitmap bitmap;       // white
        glm::ivec2 topLeft;  // pixels from the pen, y up
    };

    /// The typeface of all texts; it covers Chinese and English. Throws as the constructor does.
    static Font& Default();

    /// Throws std::runtime_error, with a message fit to show the player, when the family is not installed.
    explicit Font(const std::string& family);
    ~Font();

    const File& Source() const { return m_file; }
    bool Has(char32_t character);
    float Advance(char32_t character);
    /// The character at `pixelSize`, swollen by `outline` pixels.
    GlyphPicture Rasterise(char32_t character, int pixelSize, float outline);

private:
    struct Face;
    File m_file;
    std::unique_ptr<Face> m_face;
};

}  // namespace engine
