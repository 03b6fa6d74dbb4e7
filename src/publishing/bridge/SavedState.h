#pragma once

/// What the publishing layer reads of the game's save.
namespace Relay::bridge {

bool IsMusicEnabled();
/// Whether the player has watched all the free-gem videos of this period.
bool AreFreeGemsUsedUp();

}  // namespace Relay::bridge
