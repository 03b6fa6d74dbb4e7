/*
 * Builds the table of sound groups by name from the content files, working out each duration on
 * the way.
 */
#include "engine/audio/SoundLibrary.h"

#include "engine/assets/Content.h"
#include "engine/assets/Reflect.h"
#include "engine/audio/Synthesiser.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

void AddGroup(const Node& entry, SoundLibrary& library) {
    if (library.contains(entry.Key())) entry.Fail("another sound has this name");
    SoundGroup group{entry.Key(), ReadValue<SoundRecipe>(entry)};
    if (group.recipe.voices < 1) entry.Fail("voices must be at least 1");
    try {
        // Also checks the recipe, so a bad one is reported against its entry here and not at its
        // first playing.
        group.duration = Duration(group.recipe);
    } catch (const std::invalid_argument& error) {
        entry.Fail(error.what());
    }
    library.emplace(entry.Key(), std::move(group));
}

}  // namespace

SoundLibrary LoadSoundLibrary() {
    SoundLibrary library;
    for (const std::string& path : Content::List("sounds")) {
        // The outer guard covers reading a file, the inner one a single entry, so its neighbours
        // still load.
        Guarded([&] {
            for (const Node& entry : Content::Document(path).Entries()) Guarded([&] { AddGroup(entry, library); });
        });
    }
    return library;
}

}  // namespace engine
