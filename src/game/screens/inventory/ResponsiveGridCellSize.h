/*
 * Sizes a grid's cells from its column count, so a row with its gaps and padding spans the
 * reference width.
 */
#pragma once

#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Layout.h"
#include "framework/ui/views/UIBehaviour.h"

namespace game {

/// Gives the grid on its object square cells that fill the canvas's reference width.
class ResponsiveGridCellSize : public VeskLib::UIBehaviour {
public:
    void UpdateGridSize() {
        engine::GridLayout& grid = *Owner().GetComponent<engine::GridLayout>();
        const float width = Owner().GetComponentInParent<engine::CanvasScaler>()->reference.x;
        const auto columns = static_cast<float>(grid.columns);
        // There is one gap fewer than columns. With width 1080, 4 columns, padding 20 a side and
        // spacing 10, the gaps take 70 and each cell is 252.5.
        const float gaps = grid.padding.left + grid.padding.right + grid.spacing.x * (columns - 1);
        grid.cellSize = engine::Vec2((width - gaps) / columns);
        grid.Invalidate();
    }

private:
    void Start() override { UpdateGridSize(); }

    DESCRIBE(ResponsiveGridCellSize, (VeskLib::UIBehaviour), UpdateGridSize)
};

}  // namespace game
