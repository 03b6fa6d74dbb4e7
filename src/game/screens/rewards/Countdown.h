#pragma once

#include "engine/platform/TimeSpan.h"
#include "framework/ui/localisation/TranslateText.h"

namespace game {

/// Fills a text's three arguments with hours, which may pass 23, minutes and seconds, of at least two digits each.
inline void ShowCountdown(VeskLib::TranslateText& text, const std::string& key, engine::TimeSpan left) {
    left = std::max(left, engine::TimeSpan());
    const auto digits = [](int value) { return fmt::format("{:02}", value); };
    text.SetTextFast(key, digits(static_cast<int>(left.TotalHours())), digits(left.Minutes()), digits(left.Seconds()));
}

}  // namespace game
