#include "engine/assets/Reflect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "framework/services/level_map/LevelMapSlot.h"
#include "game/screens/level_map/LevelMapUIScrollable.h"
#include "game/screens/level_map/LevelProgressBarColor.h"

namespace game {

void RegisterLevelMapTypes(engine::TypeRegistry& types) {
    types.Add<LevelMapUIScrollable, LevelProgressBarColor>();
}

}  // namespace game
