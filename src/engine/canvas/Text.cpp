/*
 * Parses, typesets and paints a text, and caches the first two steps in `Setting`. `Characters`
 * parses again when the text, size or markup flag differs from what it last used, and `SetIn`
 * typesets again when the room or the wrapping options do. `Paint` runs `SetIn` and then draws the
 * same block up to three times: shadow, outline and face. Typesetting counts in font sizes, so
 * lengths are divided by the font size going in and multiplied coming out.
 */
#include "engine/canvas/Text.h"

#include <set>

#include "engine/assets/Content.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasPainter.h"
#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/Typesetting.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.96f;
constexpr float kRevealDrop = 0.3f;  // font sizes

RunLocal<std::set<char32_t>> g_missingGlyphs;

// A bare name is looked up among the inline sprites, while a name with a slash is used as it is.
// The result may be empty.
Ref<Sprite> LoadInlineSprite(const std::string& name) {
    Ref<Sprite> sprite;
    Guarded([&] { sprite = Content::Load<Sprite>(name.find('/') == name.npos ? "sprites/inline:" + name : name); });
    return sprite;
}

// Inserting into the set tells whether the code is new, so a missing glyph is logged once however
// often it appears.
void NoteIfMissing(char32_t code, const std::string& text) {
    if (code != '\n' && !Font::Default().Has(code) && g_missingGlyphs->insert(code).second) {
        Log::Warning("The font has no glyph for U+{:04X} in \"{}\"", static_cast<unsigned>(code), text);
    }
}

void PaintGlyph(CanvasPainter& painter, const StyledCharacter& character, Vec2 pen, float fontSize, float outline,
                std::optional<Color> color) {
    if (character.code == ' ') return;
    const float size = character.size * fontSize;
    const Atlas::Glyph& glyph = Atlas::Current().GlyphOf(character.code, size, outline, painter.Density());
    const Rect box{pen + glyph.box.position * size, glyph.box.size * size};
    // The layer's colour goes before the character's own; with neither, the picture is added
    // without a colour.
    if (!color) color = character.color;
    color ? painter.AddInColor(box, glyph.picture, *color) : painter.Add(box, glyph.picture);
}

void PaintSprite(CanvasPainter& painter, const Sprite& sprite, Vec2 pen, float size) {
    const Vec2 corner(0, TextBlock::kMiddleHeight - TextBlock::kSpriteSize / 2);
    // The sprite sits in a square centred on the middle height of the line, fitted without
    // distortion.
    const Rect box = Rect{pen + corner * size, Vec2(TextBlock::kSpriteSize * size)}.Fitted(sprite.Size());
    // The scale follows the drawn width: a sprite 64 wide shown at 32 with a density of 2 needs a
    // scale of 1.
    painter.AddInColor(box, Atlas::Current().PictureOf(sprite, box.size.x / sprite.Size().x * painter.Density()),
                       kWhite);
}

}  // namespace

/// The text parsed and typeset, with what each was made from.
struct Text::Setting {
    std::tuple<std::string, float, bool> parsedFrom;
    std::vector<StyledCharacter> characters;
    std::vector<Ref<Sprite>> sprites;  // one for each character

    std::optional<std::tuple<Vec2, std::optional<float>, bool, float>> setFrom;
    TextBlock block;
    float fontSize = 0;
};

/// One of the shadow, the outline and the face.
struct Text::Layer {
    Vec2 offset{0};
    float outline = 0;
    std::optional<Color> color;  // none for the face
};

Text::Text() : m_setting(std::make_unique<Setting>()) {
    touchable = false;
}

// Defined here because destroying the `unique_ptr` needs the complete `Setting`.
Text::~Text() = default;

void Text::SetText(std::string newText) {
    if (newText == text) return;
    text = std::move(newText);
    // Layout matters only if the box follows the text; otherwise the caches notice the new text
    // when they are next used.
    if (fitWidth || fitHeight) Canvas::InvalidateLayout(Owner());
}

int Text::CharacterCount() {
    return static_cast<int>(Characters().size());
}

// Measures at the full font size without shrinking, and leaves the cached block alone. A width of
// 200 at size 20 is a limit of 10 font sizes.
Vec2 Text::PreferredSize(float width) {
    const float maxWidth = wrap && !fitWidth && width > 0 ? width / size : TextBlock::kUnlimited;
    return Typeset(Font::Default(), Characters(), maxWidth, lineSpacing).size * size;
}

float Text::FittedSize() {
    return SetIn(Transform().Size()).fontSize;
}

int Text::MissingGlyphCount() {
    return static_cast<int>(g_missingGlyphs->size());
}

void Text::Paint(CanvasPainter& painter, const Rect& rect) {
    // Shadow and outline shrink with the letters: a text of size 20 set at 15 draws an outline of
    // 4 as 3.
    const float shrink = SetIn(rect.size).fontSize / size;
    if (shadow != Vec2(0))
        PaintLayer(painter, rect, {shadow * shrink, outline * shrink, shadowColor.value_or(outlineColor)});
    if (outline > 0) PaintLayer(painter, rect, {Vec2(0), outline * shrink, outlineColor});
    PaintLayer(painter, rect, {});
}

const std::vector<StyledCharacter>& Text::Characters() {
    Setting& setting = *m_setting;
    if (setting.parsedFrom == std::tie(text, size, rich)) return setting.characters;
    // Replacing the whole setting also empties `setFrom`, which makes `SetIn` typeset the new
    // characters.
    setting = {{text, size, rich}, ParseMarkup(text, size, rich)};
    for (const StyledCharacter& character : setting.characters) {
        setting.sprites.push_back(character.sprite.empty() ? nullptr : LoadInlineSprite(character.sprite));
        if (character.sprite.empty()) NoteIfMissing(character.code, text);
    }
    return setting.characters;
}

const Text::Setting& Text::SetIn(Vec2 room) {
    // Has to come before the comparison below, since parsing again clears the key. That is also
    // why the key can do without the font size.
    const std::vector<StyledCharacter>& characters = Characters();
    Setting& setting = *m_setting;
    const std::tuple from(room, minSize, wrap, lineSpacing);
    if (std::exchange(setting.setFrom, from) == from) return setting;

    // A side of no length sets no limit.
    if (room.x <= 0 || fitWidth) room.x = TextBlock::kUnlimited;
    if (room.y <= 0 || fitHeight) room.y = TextBlock::kUnlimited;
    // A text of size 40 shrinks to 20 at most unless `minSize` says otherwise; a `minSize` above
    // the size means no shrinking.
    const float smallest = std::max(std::min(minSize.value_or(size / 2), size), 1.0f);
    // Each try is 4% smaller, as in 40, 38.4, 36.9. The last is exactly the smallest size, which
    // is accepted even if the text does not fit.
    for (float fontSize = size;; fontSize = std::max(fontSize * kShrinkStep, smallest)) {
        setting.fontSize = fontSize;
        setting.block =
            Typeset(Font::Default(), characters, wrap ? room.x / fontSize : TextBlock::kUnlimited, lineSpacing);
        const Vec2 ink = (setting.block.size - Vec2(0, lineSpacing - 1)) * fontSize;
        // A word split across lines counts as not fitting, so the text shrinks until its words
        // stay whole, except where the height follows the text.
        const bool fits = (wrap || ink.x <= room.x) && ink.y <= room.y && (!setting.block.splitsWord || fitHeight);
        if (fits || fontSize <= smallest) return setting;
    }
}

void Text::PaintLayer(CanvasPainter& painter, const Rect& rect, const Layer& layer) const {
    const auto& [characters, sprites, block, fontSize] =
        std::tie(m_setting->characters, m_setting->sprites, m_setting->block, m_setting->fontSize);
    const Vec2 anchor = FractionOf(align);
    // Finds the top of the block: centred in a rectangle from 0 to 100, a block 60 high starts at
    // 50 + 30 = 80, and the lines go down from there.
    const Vec2 origin = rect.At(anchor) + Vec2(0, block.size.y * fontSize * (1 - anchor.y)) + layer.offset;
    for (const TextBlock::Line& line : block.lines) {
        Vec2 pen = origin - Vec2(line.width * anchor.x, line.baseline) * fontSize;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // With 3.4 visible characters the first three are solid, the fourth has an opacity of
            // 0.4 and the fifth ends the layer.
            painter.opacity = Clamp01(visibleCharacters - static_cast<float>(i));
            if (painter.opacity <= 0) return;
            // A character that is still appearing hangs above its place, by 0.18 font sizes at an
            // opacity of 0.4, and sinks as it gets solid.
            const Vec2 place = pen + Vec2(0, (1 - painter.opacity) * kRevealDrop * fontSize);
            if (characters[i].sprite.empty()) {
                PaintGlyph(painter, characters[i], place, fontSize, layer.outline, layer.color);
            } else if (sprites[i] && !layer.color) {
                PaintSprite(painter, *sprites[i], place, characters[i].size * fontSize);
            }
            // Advances from `pen` and not from `place`, even past a sprite that was not drawn, so
            // the layers line up.
            pen.x += AdvanceOf(Font::Default(), characters[i]) * fontSize;
        }
    }
}

}  // namespace engine
