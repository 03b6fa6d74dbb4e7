/*
 * Writes a translation into the `Text` component whenever the source or the language changes. The
 * source is either `m_call`, an exact key with arguments, or `m_text`, a key or markup. The
 * setters and the language event all go through `Invalidate`, which sets the dirty flag that
 * `Refresh` clears.
 */
#include "framework/ui/localisation/TranslateText.h"

#include "engine/assets/Reflect.h"
#include "engine/canvas/Text.h"
#include "framework/ui/localisation/Markup.h"

namespace VeskLib {

void TranslateText::SetTextFast(const std::string& key, const I18n::Arguments& arguments) {
    // The key may be `Text()` itself, so it is copied before that changes.
    m_call = {key, arguments};
    // `Refresh` prefers `m_call` while it is set; this markup is what `Text()` reports.
    m_text = I18n::MakeTag(m_call->key, arguments);
    m_isComplexText = true;
    Invalidate();
}

void TranslateText::SetTextComplex(const std::string& text) {
    // Without this, `Refresh` would go on showing the last `SetTextFast`.
    m_call.reset();
    m_text = text;
    m_isComplexText = true;
    Invalidate();
}

void TranslateText::Refresh() {
    // With no `Text` found the flag stays set, so a later call tries again. The check also fills
    // `m_textComponent`, which is used below.
    if (!m_isDirty || !TextComponent()) return;
    m_isDirty = false;
    if (m_call) {
        m_textComponent->SetText(I18n::GetString(m_call->key, m_call->arguments));
    } else if (m_isComplexText) {
        m_textComponent->SetText(I18n::ParseComplexText(m_text));
    } else if (!m_text.empty()) {
        m_textComponent->SetText(I18n::GetString(m_text));
    }
}

void TranslateText::Read(const engine::Node& node, const engine::Reader& reader) {
    if (!node.IsScalar()) return engine::ReadFields(*this, node, reader);
    m_text = node.AsText();
    // In the short form a < anywhere makes it markup, so a plain key can't contain one.
    m_isComplexText = m_text.find('<') != std::string::npos;
}

engine::Ref<engine::Text> TranslateText::TextComponent() const {
    if (!m_textComponent) m_textComponent = Owner().GetComponent<engine::Text>();
    return m_textComponent;
}

void TranslateText::OnEnable() {
    I18n::OnLanguageChanged().Add(this, &TranslateText::Invalidate);
    Refresh();
}

void TranslateText::OnDisable() {
    I18n::OnLanguageChanged().Remove(this, &TranslateText::Invalidate);
}

void TranslateText::Invalidate() {
    m_isDirty = true;
    Refresh();
}

}  // namespace VeskLib
