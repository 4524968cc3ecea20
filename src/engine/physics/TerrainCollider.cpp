/*
 * Feeds a grid of cells to the shape builder in two forms: outlines that stop bodies, and
 * rectangular fillings that triggers and queries can see. Both come from the same grid, so
 * replacing it asks for a reshape.
 */
#include "engine/physics/TerrainCollider.h"

#include "engine/content/Fields.h"
#include "engine/physics/ShapeBuilder.h"

namespace Engine {

void TerrainCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("rows", cells);
}

void TerrainCollider::SetCells(CellGrid value) {
    cells = std::move(value);
    Reshape();
}

void TerrainCollider::AddShapes(ShapeBuilder& shapes) const {
    for (const auto& outline : cells.Outlines()) {
        std::vector<Vec2> corners;
        for (const auto [x, y] : outline) corners.emplace_back(x, y);
        shapes.AddOutline(corners);
    }
    for (const auto& [min, max] : cells.Blocks()) shapes.AddFilling({Vec2(min.x, min.y), Vec2(max.x, max.y)});
}

}  // namespace Engine
