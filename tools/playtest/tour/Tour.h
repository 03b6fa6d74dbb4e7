#pragma once

#include <string>
#include <vector>

#include "engine/base/Describe.h"

namespace playtest {

class Session;

/// What a tour has seen. The names are those of its JSON fields.
struct TourRecord {
    int views = 0;  ///< Files under assets/views.
    int views_shown = 0;
    int worlds_shown = 0;
    int missing_texts = 0;  ///< Translation keys and glyphs.
    std::vector<std::string> missing_keys;
    std::vector<std::string> not_shown;
    /// Views that the tour opened by name, as no stop of it led there.
    std::vector<std::string> opened_directly;

    bool IsComplete() const { return not_shown.empty() && missing_texts == 0; }

    DESCRIBE(TourRecord, (), views, views_shown, worlds_shown, missing_texts, missing_keys, not_shown, opened_directly)
};

/// Visits every view and every world of a game that has just booted on a fresh save. To get far in little time it
/// writes progress into the save between its stops; at each stop it goes by touches.
TourRecord Tour(Session& session, bool takesPictures);

}  // namespace playtest
