#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// One note of a written sequence; times are in steps.
struct Note {
    int start = 0;
    int steps = 1;
    float frequency = 0;  ///< Hz; 0 for a beat without a pitch of its own
};

struct NoteSequence {
    std::vector<Note> notes;
    int steps = 0;
};

/// Reads words such as "C4 F#4 - . A3+C4+E4 | x": a note, a hold (-), a rest (.), a chord, a bar line (ignored) and a
/// beat (x). Throws std::invalid_argument at any other word.
NoteSequence ParseNotes(std::string_view text);

/// The pitch factor that raises a sound by that many semitones.
float SemitonesToPitch(float semitones);

}  // namespace engine
