/*
 * Copies a definition's pattern into a shared handler of the same kind, then ties it to a shared
 * record and to the definition, which must outlive it.
 */
#include "game/meta/missions/MissionHandler.h"

#include "engine/assets/Reflect.h"

namespace game {

std::shared_ptr<MissionHandler> MissionHandler::Clone() const {
    return std::static_pointer_cast<MissionHandler>(std::shared_ptr<Polymorphic>(engine::ClonePolymorphic(*this)));
}

void MissionHandler::Setup(const game::MissionDefinition& definition, std::shared_ptr<game::MissionData> data) {
    m_missionDefinition = &definition;
    m_missionData = std::move(data);
}

}  // namespace game
