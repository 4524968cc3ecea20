#pragma once

#include "engine/physics/CellGrid.h"
#include "engine/physics/Collider.h"

namespace Engine {

/// The solid cells of a grid, merged into outlines so that no seam can catch a body. The grid's bottom-left corner
/// lies at the collider's offset, and a cell is one unit of the object's own coordinates.
class TerrainCollider final : public Collider {
public:
    /// `rows` draws the grid, top row first, with "#" for a solid cell.
    void Describe(Fields& fields) override;

    const CellGrid& Cells() const { return cells; }
    void SetCells(CellGrid value);

private:
    void AddShapes(ShapeBuilder& shapes) const override;

    CellGrid cells;
};

}  // namespace Engine
