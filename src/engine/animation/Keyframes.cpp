/*
 * Reads keys from a content node, closes them into a loop if there is a period, then works out
 * their slopes once, so that evaluating takes a search and one cubic. The loop must be closed
 * before the slopes are found, since the slope at the seam needs the closing key. Times rise
 * strictly, which keeps the spans that are divided by above zero.
 */
#include "engine/animation/Keyframes.h"

#include "engine/assets/Reflect.h"

namespace engine {
namespace {

Vec3 ReadKeyValue(const Node& node) {
    const bool isFlag = node.IsScalar() && !node.IsNumeric();
    return isFlag ? Vec3(node.AsBool() ? 1.0f : 0.0f) : ReadValue<Vec3>(node);
}

/// The harmonic mean stays below twice the gentler slope, which keeps a cubic between its keys.
Vec3 SlopeBetween(Vec3 before, Vec3 after) {
    Vec3 slope(0);
    for (int axis = 0; axis < 3; ++axis) {
        const float product = before[axis] * after[axis];
        // Slopes of 1 and 3 give 1.5. Opposite signs or a flat side leave 0, so the curve rests
        // there.
        if (product > 0) slope[axis] = 2 * product / (before[axis] + after[axis]);
    }
    return slope;
}

}  // namespace

Keyframes::Keyframes(const Node& node, Interpolation interpolation, float period) : m_interpolation(interpolation) {
    if (!node.IsMap()) {
        m_keys.push_back({0, ReadKeyValue(node)});
        return;
    }
    for (const Node& entry : node.Entries()) {
        const float time = entry.KeyNode().AsFloat();
        if (!m_keys.empty() && time <= m_keys.back().time) entry.Fail("keys must come in order of time");
        m_keys.push_back({time, ReadKeyValue(entry)});
    }
    if (m_keys.size() < 2) return;
    if (period > 0) CloseLoop(period);
    FindSlopes(period > 0);
}

void Keyframes::CloseLoop(float period) {
    const Key first = m_keys.front();
    // Keys at 0 and 1 with a period of 2 gain a copy of the first value at 2.
    if (m_keys.back().time < first.time + period) m_keys.push_back({first.time + period, first.value});
}

void Keyframes::FindSlopes(bool loops) {
    const auto chord = [&](std::size_t from) {
        return (m_keys[from + 1].value - m_keys[from].value) / (m_keys[from + 1].time - m_keys[from].time);
    };
    const std::size_t last = m_keys.size() - 1;
    for (std::size_t i = 1; i < last; ++i) m_keys[i].slope = SlopeBetween(chord(i - 1), chord(i));
    if (!loops) return;

    m_keys.front().slope = m_keys.back().slope = SlopeBetween(chord(last - 1), chord(0));
    if (m_keys.front().time > 0) {
        // A first key after 0 leaves a gap at the start. The key before the seam, moved back by
        // the loop's length, fills it: keys at 0.5 and 1.5 with a period of 2 put it at -0.5.
        Key lead = m_keys[last - 1];
        lead.time -= m_keys.back().time - m_keys.front().time;
        m_keys.insert(m_keys.begin(), lead);
    }
}

Vec3 Keyframes::At(float seconds) const {
    if (seconds <= m_keys.front().time) return m_keys.front().value;
    if (seconds >= m_keys.back().time) return m_keys.back().value;

    // Both ends are handled above, so `to` is neither the first key nor past the last.
    const auto to = std::ranges::upper_bound(m_keys, seconds, {}, &Key::time);
    const Key& from = *std::prev(to);
    if (m_interpolation == Interpolation::Step) return from.value;

    const float span = to->time - from.time;
    const float t = (seconds - from.time) / span;
    if (m_interpolation == Interpolation::Linear) return LerpUnclamped(from.value, to->value, t);

    const float left = 1 - t;
    // A Hermite cubic: an ease between the values, plus a slope term that is zero at both keys.
    return LerpUnclamped(from.value, to->value, t * t * (3 - 2 * t)) +
           (from.slope * left - to->slope * t) * (span * t * left);
}

void Keyframes::Multiply(Vec3 factor) {
    for (Key& key : m_keys) {
        key.value *= factor;
        key.slope *= factor;
    }
}

}  // namespace engine
