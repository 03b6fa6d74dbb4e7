#pragma once

#include "framework/ui/views/UIBehaviour.h"

namespace game {

/// The popup that asks for a rating.
class RateScreen : public VeskLib::UIBehaviour {
public:
    void OnRateConfirm();

    DESCRIBE(RateScreen, (VeskLib::UIBehaviour), OnRateConfirm)
};

/// Lets an event list ask for the system's own rating dialog. Whatever comes of it, the player counts as asked.
class RatingCallback : public engine::Component {
public:
    void RateGame();

    DESCRIBE(RatingCallback, (), RateGame)
};

}  // namespace game
