/*
 * Answers questions about the screen from the current device's description, so nothing is cached
 * here and a change shows at the next call. The frame rate target is the one value kept here, for
 * the run.
 */
#include "engine/platform/Screen.h"

#include <fmt/format.h>

#include <cstdio>
#include <stdexcept>

#include "engine/base/RunLocal.h"
#include "engine/platform/Device.h"

namespace engine {
namespace {

struct Pace {
    int targetFrameRate = 60;
};
RunLocal<Pace> g_pace;

}  // namespace

int Screen::Width() {
    return Device::Current().screenSize.x;
}

int Screen::Height() {
    return Device::Current().screenSize.y;
}

glm::vec2 Screen::Size() {
    return Device::Current().screenSize;
}

// Insets apply at the top and bottom, not at the sides. A 1080x1920 screen with 40 unsafe pixels
// below and 60 above gives position (0, 40) and size 1080x1820.
ScreenArea Screen::SafeArea() {
    const Device& device = Device::Current();
    return {glm::vec2(0, device.unsafeBottom),
            glm::vec2(device.screenSize.x, device.screenSize.y - device.unsafeBottom - device.unsafeTop)};
}

float Screen::Dpi() {
    return Device::Current().dpi;
}

int Screen::TargetFrameRate() {
    return g_pace->targetFrameRate;
}

void Screen::SetTargetFrameRate(int framesPerSecond) {
    g_pace->targetFrameRate = framesPerSecond;
}

glm::ivec2 ParseScreenSize(const std::string& text) {
    constexpr int kFewestPixels = 16;
    constexpr int kMostPixels = 8192;
    glm::ivec2 size{};
    int end = 0;
    // The %n stores how far reading got, but is reached only if both numbers were read: 7 for
    // "540x960", still 0 for "540x". Comparing it with the length also rejects trailing text. Five
    // digits at most keep the numbers from overflowing an int, and empty text fails on its zero
    // sides.
    std::sscanf(text.c_str(), "%5dx%5d%n", &size.x, &size.y, &end);
    const auto isSensible = [](int pixels) { return pixels >= kFewestPixels && pixels <= kMostPixels; };
    if (static_cast<std::size_t>(end) != text.size() || !isSensible(size.x) || !isSensible(size.y)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a size such as 540x960, with sides from {} to {}.", text,
                                                kFewestPixels, kMostPixels));
    }
    return size;
}

}  // namespace engine
