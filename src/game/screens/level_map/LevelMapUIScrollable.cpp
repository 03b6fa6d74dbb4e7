#include "game/screens/level_map/LevelMapUIScrollable.h"

#include "engine/canvas/RawImage.h"
#include "engine/render/Texture.h"
#include "framework/services/level_map/LevelMapSlot.h"
#include "framework/services/level_map/SlotRow.h"
#include "game/Shortcuts.h"
#include "game/world/level/LevelTags.h"
#include "game/world/worlds/WorldManager.h"

namespace game {

using namespace Shortcuts;
using namespace VeskLib;

int LevelWindowStart(int current, int worldStart, int worldEnd, int slots, int offset) {
    if (current >= worldEnd - offset) return std::max(worldEnd - slots + 1, 0);
    return current - worldStart < offset ? worldStart : current - offset + 1;
}

void LevelMapUIScrollable::Start() {
    Get<WorldManager>()->OnLoadNewWorld.Add({this, [this](engine::Ref<WorldLevel>) { RefreshSlots(); }});
}

int LevelMapUIScrollable::GetStartLevel() const {
    const WorldManager& worlds = *Get<WorldManager>();
    const engine::Ref<WorldDefinition> world = worlds.CurrentWorldDefinition();
    return LevelWindowStart(LevelManager().CurrentLevelIndex() - (m_hasLevelPassed ? 1 : 0),
                            worlds.GetWorldStartLevel(world), worlds.GetWorldEndLevel(world),
                            Get<LevelMapSettings>()->LevelCount, m_offsetIndex);
}

void LevelMapUIScrollable::RefreshSlots() {
    const int start = GetStartLevel();
    const int slots = Get<LevelMapSettings>()->LevelCount;
    const LevelMapTagSettings plain{m_todoSlotTemplate, m_currentSlotTemplate, m_doneSlotTemplate};
    SlotRow::Clear(*m_slotLayout);
    for (int index = start; index < start + slots; ++index) {
        const LevelMapTagSettings* look = FindTagLook(LevelManager().GetLevelForIndex(index));
        const LevelMapSlot& slotTemplate = SlotRow::TemplateFor(look ? *look : plain, index, m_hasLevelPassed);
        engine::Instantiate(slotTemplate, m_slotLayout).RefreshSlot(index);
    }
    SlotRow::ShowThemes(m_currentThemeWidget, m_nextThemeWidget, start, slots);

    const engine::Ref<WorldDefinition> world = Get<WorldManager>()->CurrentWorldDefinition();
    const engine::Ref<WorldDefinition> next = Get<WorldManager>()->NextWorldDefinition();
    m_currentWorldIcon->texture = world->Icon;
    m_nextWorldIcon->texture = (next ? next : world)->Icon;
}

}  // namespace game
