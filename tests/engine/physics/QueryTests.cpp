/*
 * Checks what rays and circles find in a scene, how layer masks are read from YAML, and how a grid
 * of cells becomes outlines and blocks. The query tests spawn colliders on chosen layers and ask
 * Physics about them directly, mostly without stepping; the grid test needs no engine at all.
 */
#include "PhysicsTest.h"
#include "engine/content/Fields.h"

using namespace Engine;
using Queries = PhysicsTest;

TEST_F(Queries, ARayHitsTheNearestColliderOfItsMask) {
    Spawn("{tag: enemy, layer: 12, position: [3, 0.5], CircleCollider: {trigger: true}}");
    Spawn("{tag: rock, layer: 8, position: [5, 0], TerrainCollider: {rows: ['##.#']}}");
    // The circle's left edge is at 2.5. The rock's cells fill x 5 to 7 and 8 to 9, so a ray from
    // 7.5 starts in the gap and hits at 8, while one from 5.5 starts inside and hits where it
    // stands. An empty hitting tag means that no hit is expected.
    const struct {
        float fromX, length;
        LayerMask mask;
        std::string tag;
        float hitX;
    } cases[] = {
        {0, 100, {8, 12}, "enemy", 2.5f},
        {0, 100, {8}, "rock", 5},
        {7.5f, 100, {8}, "rock", 8},
        {5.5f, 0.1f, {8}, "rock", 5.5f},
        {0, 4.9f, {8}, "", 0},
        {0, 100, {}, "", 0},
        {0, 0, {8}, "", 0},
    };
    for (const auto& [fromX, length, mask, tag, hitX] : cases) {
        SCOPED_TRACE(fmt::format("from {} over {}", fromX, length));
        // The direction has length 4 on purpose: distances must still come out in world units.
        const auto hit = Physics::Raycast({fromX, 0.5f}, {4, 0}, length, mask);
        ASSERT_EQ(hit ? hit->collider->Owner().Tag() : "", tag);
        if (!hit) continue;
        EXPECT_NEAR(hit->point.x, hitX, 1e-4);
        EXPECT_NEAR(hit->distance, hitX - fromX, 1e-4);
        EXPECT_NEAR(hit->normal.x, -1, 1e-4);
    }
}

TEST_F(Queries, ACircleFindsTheNearestColliderThatIsOn) {
    const auto far = Spawn("{layer: 10, position: [-4, 0], BoxCollider: {}}")->GetComponent<Collider>();
    const auto near = Spawn("{layer: 10, position: [2, 0], BoxCollider: {}}")->GetComponent<Collider>();
    Spawn("{layer: 12, BoxCollider: {}}");
    EXPECT_EQ(Physics::OverlapCircle({0, 0}, 5, {10}), near);
    near->SetEnabled(false);
    EXPECT_EQ(Physics::OverlapCircle({0, 0}, 5, {10}), far);
    // The far box's near edge is at -3.5, just out of reach of a radius of 3.4.
    EXPECT_FALSE(Physics::OverlapCircle({0, 0}, 3.4f, {10}));

    far->GetTransform().SetPosition({1, 0});
    // A moved transform reaches the queries through this call, as no step runs in between.
    Physics::SyncTransforms();
    EXPECT_EQ(Physics::OverlapCircle({0, 0}, 1, {10}), far);
}

TEST_F(Queries, ABoxShrunkToNothingIsNotThereUntilItGrows) {
    const auto beam = Spawn("{Body: {kind: Kinematic}, BoxCollider: {size: [0, 0.7]}}");
    Step(2);
    EXPECT_FALSE(Physics::OverlapCircle({0, 0}, 1, {0}));
    beam->GetComponent<Body>()->SetEnabled(false);
    beam->GetComponent<BoxCollider>()->SetSize({6, 0.7f});
    // Growing works with the body disabled too: a width of 6 brings the right edge to x 3, inside
    // the circle.
    EXPECT_TRUE(Physics::OverlapCircle({3, 0}, 1, {0}));
}

TEST_F(Queries, MasksAreAuthoredByLayerName) {
    // A list may mix names and numbers; HardBlock is layer 8.
    const auto mask = Fields::Parse<LayerMask>(Node::Parse("[HardBlock, 12]", "mask"));
    for (int layer = 0; layer < SceneObject::LAYER_COUNT; ++layer)
        EXPECT_EQ(mask.Contains(layer), layer == 8 || layer == 12);
    EXPECT_THROW(Fields::Parse<LayerMask>(Node::Parse("Lava", "mask")), ContentError);
    EXPECT_THROW(Fields::Parse<LayerMask>(Node::Parse("32", "mask")), ContentError);
}

TEST(CellGrid, MergesCellsIntoOutlinesAndBlocks) {
    // Short rows count as empty beyond their end, so the second shape is an L with 6 corners.
    // Cells that touch only at a corner keep separate outlines, and a hole adds an outline of its
    // own.
    const struct {
        std::vector<std::string> rows;
        std::vector<size_t> cornerCounts;
        size_t blocks;
    } cases[] = {
        {{"####", "####"}, {4}, 1},         {{"#", "###"}, {6}, 2}, {{"#.", ".#"}, {4, 4}, 2},
        {{"###", "#.#", "###"}, {4, 4}, 4}, {{"..."}, {}, 0},
    };
    for (const auto& [rows, cornerCounts, blocks] : cases) {
        const auto grid = CellGrid::FromRows(rows);
        std::vector<size_t> counts;
        for (const auto& outline : grid.Outlines()) counts.push_back(outline.size());
        EXPECT_EQ(counts, cornerCounts) << rows[0];
        EXPECT_EQ(grid.Blocks().size(), blocks) << rows[0];
    }
}
