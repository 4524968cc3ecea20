#include "stage/level/Level.h"

#include <algorithm>
#include <string>

#include "engine/content/Fields.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/Scenes.h"
#include "stage/level/LevelFile.h"
#include "stage/level/LevelTheme.h"

namespace XLQ::Gameplay {
namespace {

using Engine::Vec2;

/// Units that the ground goes on past the picture's sides and bottom, so that no view can see its end.
constexpr float GROUND_BEYOND = 24;
/// Units of sky that the camera may show above the picture's top row.
constexpr float SKY_ABOVE = 2;
/// How far the view reaches into a wall that closes a level from its top to its bottom, so that a hero standing at
/// the wall is not hidden under the buttons along the screen's sides.
constexpr float INTO_CLOSING_WALL = 5;

/// Drawing order within the Terrain layer, back to front.
enum ArtOrder { EarthOrder, TopSoilOrder, SideOrder, UndersideOrder, RimOrder, CapOrder };

Vec2 At(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

/// A picture tiled from `at` (where its pivot goes) over `size`, or over its own size where that is 0.
void Lay(Engine::SceneObject& parent, const char* name, const Engine::Sprite& sprite, Vec2 at, Vec2 size, int order,
         bool mirrored = false) {
    if (!sprite) return;
    const auto object = Engine::SceneObject::Create(name, parent);
    object->GetTransform().SetLocalPosition(at);
    auto& view = *object->AddComponent<Engine::SpriteView>();
    view.SetSprite(sprite);
    view.SetSize(size);
    view.SetFill(Engine::SpriteFill::Tile);
    view.SetFlipX(mirrored);
    view.SetSortingLayer(Engine::SortingLayer::Named("Terrain"));
    view.SetOrder(order);
}

/// A fixed scatter, so that a level looks the same every time it is played.
float Scatter(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h % 1000) / 1000.0f;
}

}  // namespace

void Level::Describe(Engine::Fields& fields) {
    Engine::Node name;
    fields.Required("level", name);
    if (!name.IsNull()) file = LevelFile::Load(name.Text(), &name);
}

Engine::Rect Level::Bounds() const {
    const auto& ground = file->Grid().Ground();
    const auto start = file->Grid().Start();
    const Vec2 origin = GetTransform().Position() - Vec2(static_cast<float>(start.x) + 0.5f, start.y);
    return {origin, origin + At(ground.Width(), ground.Height())};
}

void Level::OnCreated() {
    const LevelTheme& theme = file->Theme();
    theme.Backdrop().Instantiate(Owner());

    const auto start = file->Grid().Start();
    const auto grid = Engine::SceneObject::Create("Grid", Owner());
    grid->GetTransform().SetLocalPosition(-Vec2(static_cast<float>(start.x) + 0.5f, start.y));
    BuildGround(*grid);
    BuildEdges(*grid);
    Dress(*grid);
    PlacePieces(*grid);

    if (const auto camera = Engine::Scenes::FindComponent<Engine::CameraFollow>()) {
        Engine::Rect view = Bounds();
        view.min.y -= 1;
        view.max.y += SKY_ABOVE;
        const auto& cells = file->Grid().Ground();
        const auto closed = [&cells](int x) {
            for (int y = 0; y < cells.Height(); ++y)
                if (!cells.IsSolid(x, y)) return false;
            return true;
        };
        if (closed(0)) view.min.x -= INTO_CLOSING_WALL;
        if (closed(cells.Width() - 1)) view.max.x += INTO_CLOSING_WALL;
        camera->SetBounds(view);
    }
}

void Level::BuildGround(Engine::SceneObject& grid) const {
    const auto& terrain = file->Theme().TerrainArt();
    const auto& cells = file->Grid().Ground();
    const auto ground = terrain.ground.Instantiate(grid);
    if (const auto collider = ground->GetComponent<Engine::TerrainCollider>()) collider->SetCells(cells);

    const auto art = Engine::SceneObject::Create("Earth", ground);
    for (const auto& block : cells.Blocks()) {
        Vec2 min = At(block.min.x, block.min.y), max = At(block.max.x, block.max.y);
        if (block.min.x == 0) min.x -= GROUND_BEYOND;
        if (block.max.x == cells.Width()) max.x += GROUND_BEYOND;
        if (block.min.y == 0) min.y -= GROUND_BEYOND;
        Lay(*art, "Block", terrain.earth, {min.x, max.y}, max - min, EarthOrder);
    }
}

void Level::BuildEdges(Engine::SceneObject& grid) const {
    const auto& terrain = file->Theme().TerrainArt();
    const auto& level = file->Grid();
    const auto& cells = level.Ground();
    const auto edges = Engine::SceneObject::Create("Edges", grid);

    for (const auto& [first, last, row] : level.Tops()) {
        const Vec2 left = At(first, row + 1);
        const float length = static_cast<float>(last - first + 1);
        // The lit soil reaches no deeper than the thinnest ground along the top.
        int depth = static_cast<int>(terrain.topSoilDepth);
        for (int x = first; x <= last; ++x) {
            int solid = 0;
            while (solid < depth && (row - solid < 0 || cells.IsSolid(x, row - solid))) ++solid;
            depth = std::min(depth, solid);
        }
        Lay(*edges, "TopSoil", terrain.topSoil, left, {length, static_cast<float>(depth)}, TopSoilOrder);
        Lay(*edges, "Rim", terrain.rim, left, {length, 0}, RimOrder);
        if (first > 0 && !cells.IsSolid(first - 1, row)) Lay(*edges, "Cap", terrain.cap, left, {0, 0}, CapOrder);
        if (last + 1 < cells.Width() && !cells.IsSolid(last + 1, row))
            Lay(*edges, "Cap", terrain.cap, At(last + 1, row + 1), {0, 0}, CapOrder, true);
    }
    for (const auto& [first, last, column] : level.LeftWalls())
        Lay(*edges, "Side", terrain.side, At(column, last + 1), At(0, last - first + 1), SideOrder);
    for (const auto& [first, last, column] : level.RightWalls())
        Lay(*edges, "Side", terrain.side, At(column + 1, last + 1), At(0, last - first + 1), SideOrder, true);
    for (const auto& [first, last, row] : level.Bottoms())
        Lay(*edges, "Underside", terrain.underside, At(first, row), At(last - first + 1, 0), UndersideOrder);
}

void Level::Dress(Engine::SceneObject& grid) const {
    const auto dressing = Engine::SceneObject::Create("Dressing", grid);
    int kindIndex = 0;
    for (const auto& kind : file->Theme().Dressings()) {
        // Each kind scatters differently, so that two kinds seldom meet.
        const int seed = 101 * ++kindIndex;
        for (const auto& [first, last, row] : file->Grid().Tops()) {
            const int length = last - first + 1;
            if (length < kind.minRun) continue;
            const int count = std::max(1, length / kind.every);
            for (int i = 0; i < count; ++i) {
                const float slot = static_cast<float>(length) / static_cast<float>(count);
                const float x = static_cast<float>(first) +
                                slot * (static_cast<float>(i) + 0.2f + 0.6f * Scatter(first + i + seed, row));
                const auto piece = kind.piece.Instantiate(dressing);
                piece->GetTransform().SetLocalPosition({x, static_cast<float>(row + 1)});
                if (Scatter(row + seed, first + i) < 0.5f) piece->GetTransform().SetYaw(180);
            }
        }
    }
}

void Level::PlacePieces(Engine::SceneObject& grid) const {
    const LevelTheme& theme = file->Theme();
    for (const auto& [symbol, cell] : file->Grid().Pieces()) {
        const Vec2 at = grid.GetTransform().Matrix().Point(At(cell.x, cell.y) + Vec2(0.5f, 0));
        theme.Piece(symbol)->InstantiateAt(at, grid);
    }
    for (const auto& [name, form] : file->Pieces().Entries())
        Engine::Template::FromForm(name.Text(), form).Instantiate(grid);
}

}  // namespace XLQ::Gameplay
