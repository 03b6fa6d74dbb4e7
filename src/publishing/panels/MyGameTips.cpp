/*
 * Shows a notice, translated when its text is a known key, and starts one HideLater for each
 * appearance of the toast.
 */
#include "publishing/panels/MyGameTips.h"

#include "framework/ui/localisation/I18n.h"
#include "publishing/tasks/Task.h"

namespace Relay {

using namespace engine;

namespace {

constexpr float kShownSeconds = 2;

Routine HideLater(Ref<Object> toast) {
    co_yield RealSeconds(kShownSeconds);
    if (toast) toast->SetActive(false);
}

}  // namespace

void MyGameTips::ShowTip(const std::string& text) {
    desText->SetText(VeskLib::I18n::HasKey(text) ? VeskLib::I18n::GetString(text) : text);
    // The HideLater from the toast's appearance still applies, so a text set 1.5 seconds in stays
    // for about half a second.
    if (Tipgo->IsActive()) return;
    Tipgo->SetActive(true);
    Task::Start(HideLater(Tipgo));
}

}  // namespace Relay
