/*
 * Does arithmetic on numbers held as fourteen base-1000 groups, the lowest first. Text is first
 * spelled out as plain digits, then cut at commas into groups; output joins the groups again or
 * shortens the highest two. Each operation must leave every group between 0 and 999, since
 * comparing and printing rely on it.
 */
#include "publishing/core/LargeNum.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/ParseNumber.h"
#include "engine/base/Strings.h"

namespace Relay {
namespace {

constexpr int kBase = 1000;
constexpr std::size_t kGroupDigits = 3;
constexpr double kRoundingSlack = 1e-9;  // so that 10 times 1.2 is 12, though 1.2 is stored a little short
constexpr std::string_view kUnits[] = {"", "k", "m", "b", "t", "aa", "ab", "ac", "ba", "bb", "bc", "ca", "cb", "cc"};
constexpr std::size_t kMostDigits = std::size(kUnits) * kGroupDigits;

/// The whole part of a decimal number times ten to the power of `places`.
std::string Shifted(std::string_view number, std::size_t places) {
    // With three places, "1.5" becomes "1" and "500", while "1.23456" becomes "1234": the resize
    // both pads and cuts.
    const std::size_t point = number.find('.');
    std::string fraction(point == number.npos ? "" : number.substr(point + 1));
    fraction.resize(places, '0');
    return std::string(number.substr(0, point)) + fraction;
}

std::string PlainDigits(std::string_view text) {
    // The search runs from the last unit down because "1ab" also ends with "b"; the longer unit
    // must be tried first. The empty unit is left out, as it would match any text.
    for (std::size_t unit = std::size(kUnits) - 1; unit > 0; --unit) {
        if (!text.ends_with(kUnits[unit])) continue;
        return Shifted(text.substr(0, text.size() - kUnits[unit].size()), unit * kGroupDigits);
    }
    // Starting at 1 demands at least one character before the exponent mark.
    const std::size_t mark = engine::ToLower(text).find("e+", 1);
    if (mark == text.npos) return Shifted(text, 0);
    const auto exponent = engine::ParseNumber<std::size_t>(text.substr(mark + 2));
    // The bound on the exponent also limits how many zeros Shifted can append.
    const bool isSound = exponent && *exponent < kMostDigits && engine::ParseNumber<double>(text.substr(0, mark));
    return isSound ? Shifted(text.substr(0, mark), *exponent) : "";
}

std::string WithCommas(std::string digits) {
    // Commas go in from the right: "1234567" turns into "1234,567", then "1,234,567".
    for (std::size_t at = digits.size(); at > kGroupDigits;) digits.insert(at -= kGroupDigits, 1, ',');
    return digits;
}

}  // namespace

LargeNum::LargeNum(std::uint64_t value) {
    for (std::size_t i = 0; value > 0; value /= kBase) m_groups[i++] = static_cast<int>(value % kBase);
}

LargeNum::LargeNum(std::string_view text) {
    const std::string grouped = text.find(',') != text.npos ? std::string(text) : WithCommas(PlainDigits(text));
    const std::vector<std::string_view> pieces = engine::Split(grouped, ',');
    // Too many groups to hold: the number stays zero.
    if (pieces.size() > kGroups) return;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // The last piece of text is the lowest group. A piece that can't be parsed becomes -1,
        // which makes the check below clear the whole number.
        m_groups[i] = engine::ParseNumber(pieces[pieces.size() - 1 - i]).value_or(-1);
    }
    if (std::ranges::any_of(m_groups, [](int group) { return group < 0 || group >= kBase; })) Clear();
}

LargeNum LargeNum::Add(LargeNum number, std::span<const LargeNum> others) {
    for (const LargeNum& other : others) number.Add(other);
    return number;
}

LargeNum LargeNum::Decrease(LargeNum number, std::span<const LargeNum> others) {
    for (const LargeNum& other : others) number.Decrease(other);
    return number;
}

LargeNum& LargeNum::AddSigned(const LargeNum& other, int sign) {
    int carry = 0;
    for (std::size_t i = 0; i < kGroups; ++i) {
        const int sum = m_groups[i] + sign * other.m_groups[i] + carry;
        // Taking 1 from 1,000 gives -1 in the lowest group, which becomes 999 with a carry of -1,
        // and that brings the next group to 0. A carry out of the highest group is dropped, hence
        // the wrapping.
        carry = sum < 0 ? -1 : sum / kBase;
        m_groups[i] = sum - carry * kBase;
    }
    return *this;
}

LargeNum& LargeNum::Multiply(std::uint64_t factor) {
    __uint128_t carry = 0;
    for (int& group : m_groups) {
        // The product of a large 64-bit factor and a group can exceed 64 bits, so the carry is
        // wider.
        carry += __uint128_t(factor) * static_cast<unsigned>(group);
        group = static_cast<int>(carry % kBase);
        carry /= kBase;
    }
    return *this;
}

LargeNum& LargeNum::Multiply(double factor) {
    if (!std::isfinite(factor) || factor < 0) return *this;

    // Fractions go down and carries go up. The whole parts are kept in long doubles, which no factor overflows.
    std::array<long double, kGroups> products{};
    double fraction = 0;
    double whole = 0;
    const double part = std::modf(factor, &whole);
    for (std::size_t i = kGroups; i-- > 0;) {
        double units = 0;
        // For 1,234 times 1.5, the upper group yields half a unit, which comes down as 500. The
        // lower group then gets 117 + 500 = 617 beside its whole part of 234, making 1,851. What
        // is left below the lowest group is dropped.
        fraction = std::modf(m_groups[i] * part + fraction * kBase + kRoundingSlack * (i == 0), &units);
        products[i] = static_cast<long double>(whole) * m_groups[i] + units;
    }
    long double carry = 0;
    for (std::size_t i = 0; i < kGroups; ++i) {
        carry += products[i];
        m_groups[i] = static_cast<int>(std::fmod(carry, kBase));
        carry = std::floor(carry / kBase);
    }
    return *this;
}

std::string LargeNum::ToShortString() const {
    const std::size_t top = HighestGroup();
    // The second group is rounded to two digits: 1,234,567 gives 100 + 239 / 10 = 123, shown as
    // "1.23m".
    const int hundredths = m_groups[top] * 100 + (top > 0 ? (m_groups[top - 1] + 5) / 10 : 0);
    return fmt::format("{}{}", hundredths / 100.0, kUnits[top]);
}

std::strong_ordering LargeNum::operator<=>(const LargeNum& other) const {
    // Groups are stored lowest first, so the comparison runs in reverse to let the highest decide.
    return std::lexicographical_compare_three_way(m_groups.rbegin(), m_groups.rend(), other.m_groups.rbegin(),
                                                  other.m_groups.rend());
}

std::size_t LargeNum::HighestGroup() const {
    std::size_t top = kGroups - 1;
    while (top > 0 && m_groups[top] == 0) --top;
    return top;
}

std::string LargeNum::Joined(std::string_view separator) const {
    std::size_t i = HighestGroup();
    std::string text = std::to_string(m_groups[i]);
    while (i-- > 0) text += fmt::format("{}{:03}", separator, m_groups[i]);
    return text;
}

}  // namespace Relay
