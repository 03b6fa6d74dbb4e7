/*
 * Lists the game states and derives their count from the enum's description, so an added state is
 * counted too.
 */
#pragma once

#include <cstddef>

#include "engine/base/Describe.h"

namespace VeskLib {

BOOST_DEFINE_ENUM_CLASS(EGameState, LOADING, LOBBY, INGAME, VICTORY, GAMEOVER)

inline constexpr std::size_t kGameStateCount =
    boost::mp11::mp_size<boost::describe::describe_enumerators<EGameState>>::value;

}  // namespace VeskLib
