#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

/// A value that a tween can drive. The tween ends with `target`, so both functions may hold a plain pointer to it.
template <class T>
struct Animatable {
    const Tracked* target;
    std::function<T()> get;
    std::function<void(T)> set;
};

/// A tween from whatever the value is when its delay is over, to a given end.
template <class T>
class ValueTween : public Tween {
public:
    ValueTween(Animatable<T> value, T end, float seconds) : m_range(std::make_shared<Range>(Range{value, {}, end})) {
        const auto begin = [range = m_range] {
            if (!range->start) range->start = range->value.get();
        };
        const auto apply = [range = m_range](float progress) { range->value.set(range->At(progress)); };
        Tween::operator=(Create(value.target, seconds, apply, begin));
    }

    /// Starts from `start` instead, and shows it at once, also during a delay. It comes first among the options.
    Tween From(T start) {
        if (IsActive()) m_range->value.set(m_range->start.emplace(start));
        return *this;
    }

private:
    struct Range {
        Animatable<T> value;
        std::optional<T> start;
        T end;

        T At(float progress) const {
            if (progress == 1) return end;
            if constexpr (std::is_same_v<T, Quat>) {
                return glm::normalize(glm::slerp(*start, end, progress));
            } else {
                return LerpUnclamped(*start, end, progress);
            }
        }
    };

    std::shared_ptr<Range> m_range;
};

}  // namespace engine
