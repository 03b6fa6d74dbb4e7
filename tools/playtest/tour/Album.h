#pragma once

#include <set>
#include <string>
#include <vector>

namespace playtest {

class Session;

/// The pictures of a tour, and what they have shown so far. It outlasts restarts of the game.
class Album {
public:
    /// Without `takesPictures` it only keeps count, and nothing is drawn.
    Album(Session& session, bool takesPictures);

    /// Photographs the screen as NAME.png, whatever it shows.
    void Take(const std::string& name);
    /// If a view is showing that has no picture yet, lets it settle and photographs it under its name.
    void Look();
    /// The game forgets the texts that it lacked when it quits: call this before.
    void NoteMissingTexts();

    /// The files under assets/views, by name.
    const std::vector<std::string>& Views() const { return m_views; }
    bool HasShown(const std::string& view) const { return m_shown.contains(view); }
    const std::set<std::string>& MissingKeys() const { return m_missingKeys; }
    /// The most that one run of the game lacked.
    int MissingGlyphs() const { return m_missingGlyphs; }

private:
    std::vector<std::string> NewViews() const;

    Session& m_session;
    bool m_takesPictures;
    std::vector<std::string> m_views;
    std::set<std::string> m_shown, m_missingKeys;
    int m_missingGlyphs = 0;
};

}  // namespace playtest
