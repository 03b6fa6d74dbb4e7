/*
 * Converts text to a value of a type given by example. ParseValueLike copies the example, and a
 * visit picks the Parse overload for the type the copy holds. Vectors, arrays and lists are split
 * and their pieces go through the same overloads, so one bad piece fails the whole value.
 */
#include "framework/parameters/ParameterText.h"

#include "engine/base/ParseNumber.h"
#include "engine/base/Strings.h"

namespace VeskLib {
namespace {

using engine::ParseNumber;

template <class T>
bool Take(T& value, const std::optional<T>& parsed) {
    if (parsed) value = *parsed;
    return parsed.has_value();
}

bool Parse(std::string_view text, int& value) {
    return Take(value, ParseInt(text));
}

bool Parse(std::string_view text, engine::Color& value) {
    return Take(value, engine::Color::Parse(text));
}

// A comma is a decimal point here and never groups thousands: "1,234" reads as 1.234.
bool Parse(std::string_view text, float& value) {
    std::string withPoint(text);
    std::ranges::replace(withPoint, ',', '.');
    return Take(value, ParseFloat(withPoint));
}

bool Parse(std::string_view text, bool& value) {
    const std::string word = engine::ToLower(engine::Trim(text));
    // Any other word also leaves false in the value, so only the return value tells the two apart.
    value = word == "true";
    return value || word == "false";
}

bool Parse(std::string_view text, std::string& value) {
    value = text;
    return true;
}

/// Components beyond the vector's are ignored.
template <class Number>
bool ParseComponents(std::string_view text, Number* components, std::size_t count) {
    const auto pieces = engine::Split(text, ',');
    for (std::size_t i = 0; i < count; ++i) {
        // "1,2" fails for three components when index 2 finds no piece.
        if (i >= pieces.size() || !Parse(pieces[i], components[i])) return false;
    }
    return true;
}

template <int Size>
bool Parse(std::string_view text, glm::vec<Size, float>& value) {
    return ParseComponents(text, &value[0], Size);
}

template <std::size_t Size>
bool Parse(std::string_view text, std::array<int, Size>& value) {
    return ParseComponents(text, value.data(), Size);
}

template <class Element>
bool Parse(std::string_view text, std::vector<Element>& value) {
    // Both marks together guarantee two characters, so the subtraction below can't wrap. Blanks
    // outside the brackets make the text fail.
    if (!text.starts_with('[') || !text.ends_with(']')) return false;
    // The list starts as a copy of the example's elements, which must not mix with the new ones.
    value.clear();
    for (const auto& piece : engine::Split(text.substr(1, text.size() - 2), ';')) {
        if (!Parse(piece, value.emplace_back())) return false;
    }
    return true;
}

}  // namespace

std::optional<ParameterValue> ParseValueLike(const ParameterValue& like, std::string_view text) {
    ParameterValue result = like;
    // A failure may leave the copy half filled, but it is dropped and the example stays untouched.
    if (!std::visit([text](auto& value) { return Parse(text, value); }, result)) return std::nullopt;
    return result;
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

}  // namespace VeskLib
