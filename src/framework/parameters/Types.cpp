/*
 * Enters the game-parameter classes in the type registry passed in; another class would need its
 * header included and its name listed here.
 */
#include "engine/assets/Reflect.h"
#include "framework/parameters/GameParameterABApplier.h"
#include "framework/parameters/GameParameterList.h"
#include "framework/parameters/GameParameterSaveData.h"
#include "framework/parameters/GameParameterSettings.h"

namespace VeskLib {

void RegisterParameterTypes(engine::TypeRegistry& types) {
    types.Add<GameParameterABApplier, GameParameterList, GameParameterSaveData, GameParameterSettings>();
}

}  // namespace VeskLib
