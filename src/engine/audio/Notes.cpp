/*
 * Turns written notes into frequencies and step times. Each word but a bar line moves the sequence
 * on by one step, and chord names share a step. Pitches are counted in semitones from concert A.
 */
#include "engine/audio/Notes.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr float kConcertA = 440;  // Hz
constexpr int kOctave = 12;       // semitones
constexpr int kConcertAKey = 4 * kOctave + 9;

float Frequency(std::string_view name) {
    if (name == "x") return 0;
    // A letter's index is its distance from C in semitones; the blanks hold the altered keys'
    // places.
    constexpr std::string_view kKeys = "C D EF G A B";
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if ((name.size() != 2 && !altered) || kKeys.find(name[0]) == kKeys.npos || name.back() < '0' || name.back() > '9') {
        throw std::invalid_argument(fmt::format("\"{}\" is not a note", name));
    }
    // "F#4" gives 5 + 48 + 1 = 54, three semitones below A4 at 57, so about 370 Hz.
    int key = static_cast<int>(kKeys.find(name[0])) + (name.back() - '0') * kOctave;
    if (altered) key += name[1] == '#' ? 1 : -1;
    return kConcertA * SemitonesToPitch(static_cast<float>(key - kConcertAKey));
}

}  // namespace

NoteSequence ParseNotes(std::string_view text) {
    NoteSequence sequence;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        if (word == "-") {
            for (Note& note : sequence.notes) {
                // Only notes that end right here grow, so a hold lengthens a whole chord but does
                // nothing after a rest.
                if (note.start + note.steps == sequence.steps) ++note.steps;
            }
        } else if (word != ".") {
            std::istringstream chord(word);
            for (std::string name; std::getline(chord, name, '+');) {
                sequence.notes.push_back({sequence.steps, 1, Frequency(name)});
            }
        }
        ++sequence.steps;
    }
    return sequence;
}

float SemitonesToPitch(float semitones) {
    return std::exp2(semitones / kOctave);
}

}  // namespace engine
