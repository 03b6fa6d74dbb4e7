/*
 * Puts the renderers of its object, inactive ones included, on the UI layer at RenderOrder. A
 * later change of RenderOrder needs another Refresh.
 */
#include "game/screens/inventory/ObjectInUI.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"

namespace game {

using namespace engine;

void ObjectInUI::Refresh() {
    for (const Ref<Renderer>& renderer : Owner().GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        renderer->sortingLayer = SortingLayer::UI;
        renderer->sortingOrder = RenderOrder;
    }
}

}  // namespace game
