/*
 * Spawns a pooled trail and an after-image, each beside its layer setter, and checks the sorting
 * layer, the draw order and the fade that result. The spawned text gives no layer, order or
 * colour, so the values read back are not authored by the test.
 */
#include "core/pooling/LayerSetters.h"

#include "engine/render/SpriteView.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace XLQ::Common::Utilities;

namespace {

class LayerSetters : public EngineTest {
protected:
    LayerSetters()
        : EngineTest(ComponentTypes()
                         .Add<Trail>("Trail")
                         .Add<SpriteView>("SpriteView")
                         .Add<TrailLayerSetter>("TrailLayerSetter")
                         .Add<SkinMeshLayerSetter>("SkinMeshLayerSetter")) {}
};

TEST_F(LayerSetters, PutPooledTrailsAndAfterImagesAmongTheUnitsAndFadeTheImages) {
    // The dot points the setter at its own object, where it finds the Trail.
    const auto trail = Spawn("{Trail: {}, TrailLayerSetter: {trail: .}}")->GetComponent<Trail>();
    EXPECT_EQ(trail->GetSortingLayer(), SortingLayer::Named("Gameplay"));
    EXPECT_GT(trail->GetSortingLayer(), SortingLayer::Named("Hero"));

    const auto image =
        Spawn("{SpriteView: {}, SkinMeshLayerSetter: {skinnedMeshRenderer: .}}")->GetComponent<SpriteView>();
    EXPECT_EQ(image->GetSortingLayer(), SortingLayer::Named("Gameplay"));
    EXPECT_LT(image->Order(), trail->Order()) << "a trail draws over the after-images";
    // An after-image starts half transparent, and by 1.1 s its alpha has come down to zero.
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.5f);
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);
}

}  // namespace
