#pragma once

#include <string>
#include <string_view>

#include "framework/ui/localisation/I18n.h"

/// Tags that stand for translations inside a text: `<i18n="key">` or `<i18n="key" args="a,b">`.
/// The arguments are one line of CSV.
namespace VeskLib::I18n {

std::string MakeTag(const std::string& key, const Arguments& arguments);
/// Replaces every tag by its translation and leaves the rest as it is.
std::string ParseComplexText(std::string_view text);

}  // namespace VeskLib::I18n
