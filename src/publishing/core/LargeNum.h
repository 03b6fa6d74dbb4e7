#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <span>
#include <string>

namespace Relay {

/// A whole number from 0 to 1000^14 - 1, for counters that outgrow 64 bits. Arithmetic wraps round at both ends.
class LargeNum {
public:
    LargeNum() = default;
    LargeNum(std::uint64_t value);
    /// "1234567", "1,234,567", "1.5k" or "1.2E+5"; a fraction that remains is dropped. Anything else gives zero.
    explicit LargeNum(std::string_view text);

    bool IsZero() const { return *this == LargeNum(); }
    void Clear() { m_groups = {}; }
    LargeNum& Add(const LargeNum& other) { return AddSigned(other, 1); }
    LargeNum& Decrease(const LargeNum& other) { return AddSigned(other, -1); }
    static LargeNum Add(LargeNum number, std::span<const LargeNum> others);
    static LargeNum Decrease(LargeNum number, std::span<const LargeNum> others);
    LargeNum& Multiply(std::uint64_t factor);
    /// Rounds down. A factor that is negative or not finite changes nothing.
    LargeNum& Multiply(double factor);

    /// "1234567", "1,234,567" and "1.23m".
    std::string ToString() const { return Joined(""); }
    std::string ToStringN() const { return Joined(","); }
    std::string ToShortString() const;

    bool operator==(const LargeNum&) const = default;
    std::strong_ordering operator<=>(const LargeNum& other) const;

private:
    static constexpr std::size_t kGroups = 14;

    LargeNum& AddSigned(const LargeNum& other, int sign);
    std::size_t HighestGroup() const;
    std::string Joined(std::string_view separator) const;

    std::array<int, kGroups> m_groups{};  // three digits each, the lowest first
};

}  // namespace Relay
