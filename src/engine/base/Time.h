#pragma once

#include <cstdint>

/// The run's clocks, in seconds. They move only when the driver hands the runtime a frame.
namespace engine::Time {

inline constexpr float kFixedStep = 0.02f;
/// A longer frame counts as this long on the scaled clock, so that a stall doesn't fast-forward the game.
inline constexpr float kMaxDelta = 1.0f / 3.0f;

/// Scaled length of this frame; `kFixedStep` during a fixed step.
float Delta();
float RealDelta();
/// Scaled time since the run began; the step's own time during a fixed step.
float Now();
float RealNow();
/// `Now` and `RealNow` at full precision, for deadlines.
double PreciseNow();
double PreciseRealNow();
std::int64_t FrameCount();
float Scale();
/// Takes effect from the next frame. A negative scale counts as 0.
void SetScale(float scale);
bool InFixedStep();
/// How far the frame has come between the last fixed step and the next, from 0 to 1.
float FixedStepFraction();

void BeginFrame(float realSeconds);
/// Enters the next fixed step that is due in this frame, or leaves fixed stepping and answers false.
bool NextFixedStep();

}  // namespace engine::Time
