#pragma once

#include "engine/base/RunLocal.h"

namespace VeskLib::PowerPlay {

/// A switch that the game hub reads once, when it comes alive. Off unless a tool has set it by then.
inline engine::RunLocal<bool> IsActive;

}  // namespace VeskLib::PowerPlay
