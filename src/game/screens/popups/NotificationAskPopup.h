#pragma once

#include "framework/ui/views/UIBehaviour.h"
#include "framework/ui/views/UIViewName.h"

namespace game {

/// The popup that asks whether the game may send reminders. Either answer is final.
class NotificationAskPopup : public VeskLib::UIBehaviour {
public:
    void Allow();
    void Refuse();

    DESCRIBE(NotificationAskPopup, (VeskLib::UIBehaviour), Allow, Refuse)
};

/// Lets the popup manager's list ask that question only of a player who has not answered it.
class NotificationCallback : public engine::Component {
public:
    void AskOnce();

private:
    VeskLib::UIViewName m_viewName;

    DESCRIBE(NotificationCallback, (), m_viewName, AskOnce)
};

}  // namespace game
