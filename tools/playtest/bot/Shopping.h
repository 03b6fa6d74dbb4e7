#pragma once

#include <functional>
#include <string>
#include <vector>

namespace playtest {

class Hands;

/// Something that the player could buy now, given the money.
struct Offer {
    std::string name;
    int price = 0;
    bool costsGems = false;
    /// How much a sensible player wants it: of two, the one with the lower price over appeal is bought first.
    float appeal = 1;
    /// Goes there and pays. Throws Interruption when that fails.
    std::function<void(Hands&)> buy;

    bool IsAffordable() const;
};

/// The sections, upgrades, posts, traps, weapons and modules that are on sale in the lobby, the most wanted first.
std::vector<Offer> OffersInLobby();

}  // namespace playtest
