#pragma once

#include <glm/vec2.hpp>
#include <string>

namespace engine {

/// A part of the screen, in pixels from its bottom-left corner.
struct ScreenArea {
    glm::vec2 position{};
    glm::vec2 size{};
};

/// The surface that the game is shown on, in real pixels. It may change between any two frames.
class Screen {
public:
    static int Width();
    static int Height();
    static glm::vec2 Size();
    /// The part that no notch or rounded corner hides.
    static ScreenArea SafeArea();
    static float Dpi();

    /// Frames a second that the real-time loop aims for (60 at first); zero or less means the display's own rate.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

/// Reads "540x960". Throws std::invalid_argument for anything but two sensible numbers of pixels.
glm::ivec2 ParseScreenSize(const std::string& text);

}  // namespace engine
