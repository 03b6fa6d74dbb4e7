#include "app/Program.h"

// Each of these is defined in the Types.cpp of its folder.
namespace VeskLib {
// Framework
}  // namespace VeskLib

namespace Relay {
// Publishing
}  // namespace Relay

namespace game {
// Game
}  // namespace game

namespace debug {
// Debug
}  // namespace debug

namespace app {

void RegisterTypes([[maybe_unused]] engine::TypeRegistry& types) {
    // Framework

    // Publishing

    // Game

    // Debug
}

}  // namespace app
