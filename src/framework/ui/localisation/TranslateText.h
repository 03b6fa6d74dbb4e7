#pragma once

#include <optional>

#include "engine/assets/TypeInfo.h"
#include "engine/scene/Component.h"
#include "framework/ui/localisation/I18n.h"

namespace engine {
class Text;
}

namespace VeskLib {

/// Keeps the `Text` on its object showing a key, or a text with `<i18n="key" args="a,b">` tags, in the current
/// language.
class TranslateText : public engine::Component {
public:
    static constexpr int kExecutionOrder = -4000;

    /// Shows the translation at once, and again with the same arguments when the language changes.
    void SetTextFast(const std::string& key, const I18n::Arguments& arguments = {});
    template <class... Values>
    requires(sizeof...(Values) > 0 && (fmt::is_formattable<Values>::value &&
                                       ...)) void SetTextFast(const std::string& key, const Values&... values) {
        SetTextFast(key, I18n::Arguments{fmt::format("{}", values)...});
    }
    void SetTextComplex(const std::string& text);
    /// Translates again if anything changed since the last time.
    void Refresh();
    /// Content may give just the key or the markup.
    void Read(const engine::Node& node, const engine::Reader& reader);

    /// The key, or the markup: after `SetTextFast` it is no longer the key that content gave.
    const std::string& Text() const { return m_text; }
    engine::Ref<engine::Text> TextComponent() const;

private:
    struct Call {
        std::string key;
        I18n::Arguments arguments;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Invalidate();

    std::string m_text = "ui_yes";  // empty leaves the Text as it is written
    bool m_isComplexText = false;

    mutable engine::Ref<engine::Text> m_textComponent;
    bool m_isDirty = true;
    std::optional<Call> m_call;  // the last `SetTextFast`, whose arguments may hold what no tag can

    DESCRIBE(TranslateText, (), m_text, m_isComplexText, SetTextComplex)
};

}  // namespace VeskLib
