/*
 * Exercises a pool that lends copies of a template and takes an inactive copy as free. Copies come
 * in two kinds: those of the scene, which the pool forgets on any load, and parked ones, which
 * last across scenes until a sign-out event. The pool does not activate what it lends, so a
 * borrower has to do that before asking again.
 */
#include "core/pooling/ObjectPooler.h"

#include "core/events/AccountEvents.h"
#include "core/events/EventDispatcher.h"
#include "core/pooling/TimedAutoDisable.h"
#include "support/EngineTest.h"

using namespace Engine;
using XLQ::Common::Pooling::ObjectPooler;
using XLQ::Common::Pooling::ObjectPoolItem;

namespace {

class ObjectPool : public EngineTest {
protected:
    ObjectPool() : EngineTest(ComponentTypes().Add<XLQ::Common::TimedAutoDisable>("TimedAutoDisable")) {
        WriteContent("templates/Spark", "TimedAutoDisable: {timeLife: 1}");
        WriteContent("scenes/Empty", "{}");
        spark = {Template::Load("Spark"), 2};
    }

    // Activating the copy is what marks it as in use; without it the next request could return the
    // same object.
    Ref<SceneObject> Use(const ObjectPoolItem& item) {
        const auto copy = pool.GetPooledObject(item);
        copy->SetActive(true);
        return copy;
    }

    void LoadScene(LoadMode mode = LoadMode::Single) {
        Scenes::Load("Empty", mode);
        Step();
    }

    ObjectPooler& pool = ObjectPooler::Instance();
    ObjectPoolItem spark;
};

TEST_F(ObjectPool, GrowsOnlyWhenAllCopiesAreInUseAndReusesThemInOrder) {
    EXPECT_FALSE(pool.GetPooledObject({}));
    // The first request fills the pool with the item's two copies, so the scene has two roots
    // although one is in use.
    Use(spark);
    EXPECT_EQ(Scenes::Active().RootCount(), 2);
    // The second request takes the free copy and the third makes one more. The 50 has no effect
    // because this template already has its copies.
    const auto second = Use({spark.poolItem, 50}), third = Use(spark);
    EXPECT_EQ(Scenes::Active().RootCount(), 3) << "items that name one template share its copies";

    // Freed in the opposite order to their place in the pool, so the checks below show that reuse
    // follows the pool's order and not the order of release.
    third->SetActive(false);
    second->SetActive(false);
    EXPECT_EQ(Use(spark), second);
    EXPECT_EQ(Use(spark), third);
}

TEST_F(ObjectPool, AnyLoadForgetsTheSceneCopies) {
    const auto before = pool.GetPooledObject(spark);
    LoadScene(LoadMode::Additive);
    // The old copy survives an additive load, yet the pool no longer lends it.
    ASSERT_TRUE(before);
    EXPECT_NE(pool.GetPooledObject(spark), before);
}

TEST_F(ObjectPool, ParkedCopiesOutlastScenesButNotASignOut) {
    const auto parked = pool.GetDontDestroyPooledObject(spark);
    pool.PushDontDestroyObjectItem(*parked);
    LoadScene();
    EXPECT_EQ(pool.GetDontDestroyPooledObject(spark), parked);
    EXPECT_FALSE(parked->Parent());

    // Makes the parked copy busy, so the pool has to look past it at its remaining entries.
    parked->SetActive(true);
    const auto another = pool.GetDontDestroyPooledObject(spark);
    ASSERT_TRUE(another) << "the copy that died with the scene is passed over";

    pool.PushDontDestroyObjectItem(*parked);
    GameEvent::EventDispatcher::Instance().Dispatch(XLQ::Events::SignOutEvent{});
    EXPECT_NE(pool.GetDontDestroyPooledObject(spark), parked);
}

TEST_F(ObjectPool, APreloadedEffectLastsItsWholeLife) {
    pool.PreloadObjectPoolItem(spark);
    // Waiting must not use up the effect's one second. If life counted from the preload, the copy
    // would go out 0.2 s after use; instead it is still on at 0.9 s and off at 1.1 s.
    RunFor(0.8f);
    const auto effect = Use(spark);
    RunFor(0.9f);
    EXPECT_TRUE(effect->IsActive());
    RunFor(0.2f);
    EXPECT_FALSE(effect->IsActive());
}

}  // namespace
