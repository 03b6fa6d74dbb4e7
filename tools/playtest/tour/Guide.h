#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "playtest/bot/Hands.h"
#include "playtest/tour/Album.h"

namespace playtest {

/// The moves that a tour is made of. After each it lets the album look for new views.
class Guide {
public:
    Guide(Session& session, Album& album) : session(session), album(album), hands(session) {}

    /// Starts the game anew at that level, past the tutorial and with a full purse, and clears the lobby.
    void JumpTo(int levelIndex);
    /// Taps these one after another.
    void Tap(std::initializer_list<const char*> elements);
    /// The same, and then photographs the screen.
    void TapAndTake(std::initializer_list<const char*> elements, const std::string& picture);
    /// Walks onto a circle or up to a chest, looks at what it opens, and walks off again.
    void StepOn(engine::Vec3 place);
    void StartLevel();
    /// Throws Interruption, naming `what`, when it doesn't come about within a long level's time.
    void Watch(const std::string& what, const std::function<bool()>& until);
    /// Has the bot play until the condition holds.
    void Play(const std::string& what, const std::function<bool()>& until);
    /// Closes whatever covers the lobby, and whatever comes up next.
    void ClearLobby();
    /// One stop of the tour. If it is interrupted that is logged, and the tour goes on from the lobby.
    void Attempt(const std::function<void()>& stop);

    Session& session;
    Album& album;
    Hands hands;
};

}  // namespace playtest
