#pragma once

#include <string>

namespace playtest {

class Hands;

/// What costs nothing in the lobby. Each does one thing and answers true, or finds nothing to do. They throw
/// Interruption when they fail.

/// Waits for the coins that are still flying to the player.
bool GatherCoins(Hands& hands);
bool RepairBarricade(Hands& hands);
bool OpenChest(Hands& hands);
/// The calendar's reward, and those of missions and achievements.
bool ClaimReward(Hands& hands);
/// Gives the drone the module that is highest in rarity and level together.
bool EquipBestModule(Hands& hands);

/// Whether the lobby offers the inventory yet.
bool HasInventory();
/// Opens the inventory on that tab, and taps the slot.
void PickFromInventory(Hands& hands, const std::string& tab, const std::string& slot);

}  // namespace playtest
