/*
 * Turns ellipses, rounded rectangles, stars and SVG path text into contours of straight segments.
 * For a path, `Parse` picks out each command and `Run` reads its numbers, adds points to the last
 * contour and then moves the pen. The pen, origin and last control point carry over between
 * commands, so these must run in text order.
 */
#include "engine/canvas/art/Contour.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/glm.hpp>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kSegmentsPerTurn = 64;
constexpr int kSegmentsPerCurve = 16;

glm::vec2 Direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

glm::vec2 Turned(glm::vec2 v, float radians) {
    const glm::vec2 d = Direction(radians);
    return {v.x * d.x - v.y * d.y, v.x * d.y + v.y * d.x};
}

// Includes both ends: a quarter turn takes 16 steps and adds 17 points. The sign of `sweep` sets
// the direction.
void AppendArc(Contour& contour, glm::vec2 centre, glm::vec2 radii, float from, float sweep, float tilt = 0) {
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (2 * kPi) * kSegmentsPerTurn)));
    for (int i = 0; i <= steps; ++i) {
        contour.points.push_back(centre + Turned(radii * Direction(from + sweep * i / steps), tilt));
    }
}

class PathParser {
public:
    explicit PathParser(std::string_view text) : m_text(text), m_rest(text) {}

    std::vector<Contour> Parse() {
        char command = 0;
        while (SkipSeparators()) {
            if (std::isalpha(static_cast<unsigned char>(m_rest.front()))) {
                command = m_rest.front();
                m_rest.remove_prefix(1);
            } else if (command == 'M' || command == 'm') {
                // Further pairs after a move are lines, so "M0 0 10 0" draws one segment.
                command = command == 'M' ? 'L' : 'l';
            } else if (command == 'Z' || command == 'z') {
                // Z reads no numbers, so repeating it would never get past this one and the loop
                // would not end.
                Fail("a number after Z");
            }
            Run(command);
        }
        return std::move(m_contours);
    }

private:
    void Run(char command) {
        // Fixed for the whole command: all points of a relative curve count from its start, not
        // from one another.
        m_origin = std::islower(command) ? m_pen : glm::vec2(0);
        const char kind = static_cast<char>(std::toupper(command));
        if (m_contours.empty() && kind != 'M') Fail("no M at the start");
        // Worked out before the command replaces `m_control`. With the pen at (10, 0) and the
        // control at (8, 4) it is (12, -4).
        const glm::vec2 mirrored = 2.0f * m_pen - m_control;
        switch (kind) {
            case 'M': m_contours.push_back({{Point()}, false}); break;
            case 'L': LineTo(Point()); break;
            case 'H': LineTo({m_origin.x + Number(), m_pen.y}); break;
            case 'V': LineTo({m_pen.x, m_origin.y + Number()}); break;
            case 'Q': Quadratic(Point()); break;
            case 'T': Quadratic(mirrored); break;
            case 'C': Cubic(Point()); break;
            case 'S': Cubic(mirrored); break;
            case 'A': Arc(); break;
            case 'Z': m_contours.back().closed = true; break;
            default: Fail("an unknown command");
        }
        const Contour& contour = m_contours.back();
        m_pen = contour.closed ? contour.points.front() : contour.points.back();
        // After any other command the control sits on the pen, so a smooth curve that follows
        // starts from an unmirrored control there.
        if (std::string_view("QTCS").find(kind) == std::string_view::npos) m_control = m_pen;
    }

    // Drawing on after Z without a new M starts another contour where the closed one began.
    Contour& OpenContour() {
        if (m_contours.back().closed) m_contours.push_back({{m_pen}, false});
        return m_contours.back();
    }

    void LineTo(glm::vec2 point) { OpenContour().points.push_back(point); }

    // The pen stays at the start until `Run` moves it, so every step uses the same start. That
    // point is already in the contour, hence the count from 1.
    void Curve(glm::vec2 first, glm::vec2 second, glm::vec2 end) {
        for (int i = 1; i <= kSegmentsPerCurve; ++i) {
            const float t = static_cast<float>(i) / kSegmentsPerCurve, u = 1 - t;
            LineTo(u * u * u * m_pen + 3 * u * u * t * first + 3 * u * t * t * second + t * t * t * end);
        }
    }

    // Raises the curve to a cubic whose controls lie two thirds of the way from each end to the
    // given one. `m_control` keeps the given one, which T has to mirror.
    void Quadratic(glm::vec2 control) {
        const glm::vec2 end = Point();
        m_control = control;
        Curve(glm::mix(m_pen, control, 2.0f / 3), glm::mix(end, control, 2.0f / 3), end);
    }

    void Cubic(glm::vec2 first) {
        m_control = Point();
        Curve(first, m_control, Point());
    }

    /// Finds the centre of the ellipse through both ends, working in the space where it is a unit circle.
    void Arc() {
        glm::vec2 radii = glm::abs(glm::vec2{Number(), Number()});
        const float tilt = glm::radians(Number());
        const bool large = Number() != 0, clockwise = Number() != 0;
        const glm::vec2 end = Point();
        if (radii.x == 0 || radii.y == 0 || end == m_pen) return LineTo(end);

        // Half the chord in unit circle space: the pen lies at `half` from the middle of the chord
        // and the end at `-half`.
        glm::vec2 half = Turned((m_pen - end) / 2.0f, -tilt) / radii;
        // Radii too small to span the chord grow until they just do: for a chord of 10, radii of 2
        // give a reach of 2.5 and become 5.
        if (const float reach = glm::length(half); reach > 1) {
            radii *= reach;
            half /= reach;
        }
        // The centre's distance from the chord, in lengths of `half`: for a length of 0.6 this is
        // 1.33, so the centre is 0.8 away. Rounding could make the root's argument negative.
        const float side = std::sqrt(std::max(0.0f, 1 / glm::dot(half, half) - 1));
        const glm::vec2 centre = glm::vec2(half.y, -half.x) * (large == clockwise ? -side : side);
        const float from = std::atan2(half.y - centre.y, half.x - centre.x);
        float sweep = std::atan2(-half.y - centre.y, -half.x - centre.x) - from;
        // Adds a full turn when the angle runs against the flag: a clockwise sweep of -90 degrees
        // becomes 270.
        if (clockwise != (sweep > 0)) sweep += clockwise ? 2 * kPi : -2 * kPi;
        AppendArc(OpenContour(), Turned(centre * radii, tilt) + (m_pen + end) / 2.0f, radii, from, sweep, tilt);
    }

    bool SkipSeparators() {
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(" ,\t\r\n"), m_rest.size()));
        return !m_rest.empty();
    }

    float Number() {
        SkipSeparators();
        float value = 0;
        const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), value);
        if (error != std::errc()) Fail("a missing number");
        m_rest.remove_prefix(static_cast<size_t>(end - m_rest.data()));
        return value;
    }

    // The braces make the two reads run left to right, x first.
    glm::vec2 Point() { return m_origin + glm::vec2{Number(), Number()}; }

    [[noreturn]] void Fail(std::string_view what) const {
        throw std::invalid_argument(
            fmt::format("path \"{}\" has {} at character {}", m_text, what, m_text.size() - m_rest.size() + 1));
    }

    std::string_view m_text, m_rest;
    std::vector<Contour> m_contours;
    glm::vec2 m_pen{0}, m_origin{0};
    glm::vec2 m_control{0};  // of the last curve, which the smooth commands mirror
};

}  // namespace

Contour EllipseContour(glm::vec2 centre, glm::vec2 radii) {
    Contour contour;
    AppendArc(contour, centre, radii, 0, 2 * kPi);
    return contour;
}

// Each radius is capped at half the shorter side. For a size of 100 by 40 and a radius of 10, the
// top right arc has its centre at (90, 10) and turns from straight up to straight right.
Contour RoundedRectContour(glm::vec2 corner, glm::vec2 size, std::array<float, 4> radii) {
    const glm::vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Contour contour;
    for (size_t i = 0; i < radii.size(); ++i) {
        const float radius = std::min({radii[i], size.x / 2, size.y / 2});
        const glm::vec2 centre = corner + corners[i] * size + (1.0f - 2.0f * corners[i]) * radius;
        if (radius > 0) {
            AppendArc(contour, centre, glm::vec2(radius), kPi + i * kPi / 2, kPi / 2);
        } else {
            contour.points.push_back(centre);
        }
    }
    return contour;
}

// Outer and inner points alternate, starting at the top: five points give ten corners, 36 degrees
// apart.
Contour StarContour(glm::vec2 centre, float outerRadius, float innerRadius, int points) {
    Contour contour;
    for (int i = 0; i < 2 * points; ++i) {
        contour.points.push_back(centre + Direction(kPi * i / points - kPi / 2) * (i % 2 ? innerRadius : outerRadius));
    }
    return contour;
}

std::vector<Contour> ParsePath(std::string_view text) {
    return PathParser(text).Parse();
}

}  // namespace engine
