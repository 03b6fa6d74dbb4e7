#pragma once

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

    /// The key, or the markup: after `SetTextFast` it is no longer the key that content gave.
    const std::string& Text() const { return m_text; }
    engine::Ref<engine::Text> TextComponent() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLanguageChanged();
    void ShowText(const std::string& text);

    std::string m_text = "ui_yes";  // empty leaves the Text as it is written
    bool m_isComplexText = false;

    mutable engine::Ref<engine::Text> m_textComponent;
    bool m_isDirty = true;
    std::string m_shownLanguage;

    DESCRIBE(TranslateText, (), m_text, m_isComplexText, SetTextComplex)
};

}  // namespace VeskLib
