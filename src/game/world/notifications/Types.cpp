/*
 * Adds the component that schedules reminders to the engine's type registry.
 */
#include "engine/assets/Reflect.h"
#include "game/world/notifications/GameNotifications.h"

namespace game {

void RegisterReminderTypes(engine::TypeRegistry& types) {
    types.Add<GameNotifications>();
}

}  // namespace game
