#pragma once

#include <limits>
#include <memory>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Sprite.h"

namespace engine {

/// Rich text in Chinese and English. It shrinks, down to `minSize`, when its rectangle is too small, and is only
/// typeset when it is drawn or measured. Of the changes that resize a fitting text, only `SetText` starts a layout.
class Text : public Graphic {
public:
    static constexpr float kAllCharacters = std::numeric_limits<float>::infinity();

    Text();
    ~Text() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string newText);
    /// Characters and inline sprites, without the tags.
    int CharacterCount();
    /// The size that the text takes at its full font size; with `wrap`, in lines no wider than `width`.
    Vec2 PreferredSize(float width);
    /// The font size after shrinking.
    float FittedSize();

    /// How many different characters of this run's texts the font lacks. Each is logged once.
    static int MissingGlyphCount();

    void Paint(CanvasPainter& painter, const Rect& rect) override;

    float size = 40;
    /// None: half of `size`.
    std::optional<float> minSize;
    Align align = Align::center;
    bool wrap = false;
    bool rich = true;
    bool fitWidth = false;
    bool fitHeight = false;
    float lineSpacing = 1.25f;
    float outline = 0;
    Color outlineColor = kInk;
    Vec2 shadow{0};
    std::optional<Color> shadowColor;
    /// For typewriters: the rest keep their places unseen. A fraction fades the next character in as it drops in place.
    float visibleCharacters = kAllCharacters;

private:
    struct Setting;
    struct Layer;

    const std::vector<struct StyledCharacter>& Characters();
    const Setting& SetIn(Vec2 room);
    void PaintLayer(CanvasPainter& painter, const Rect& rect, const Layer& layer) const;

    std::string text;  // named as content writes it
    std::unique_ptr<Setting> m_setting;

    DESCRIBE(Text, (Graphic), text, size, minSize, align, wrap, rich, fitWidth, fitHeight, lineSpacing, outline,
             outlineColor, shadow, shadowColor, SetText)
};

}  // namespace engine
