/*
 * Checks that weather keeps its place relative to the camera and that the later backdrops bring
 * particles at once. The fixture supplies the game's component table, so that content can name
 * Weather, and one camera for the weather to follow. Positions are read after a Step, since the
 * weather moves during the frame.
 */
#include "app/ComponentTable.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "stage/level/Weather.h"
#include "support/EngineTest.h"

using namespace Engine;
using XLQ::Gameplay::Weather;

namespace {

class Weathers : public EngineTest {
protected:
    Weathers() : EngineTest(App::ComponentTable()) {
        camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->GetTransform().SetPosition({4, 2});
    }

    Ref<Camera> camera;
};

TEST_F(Weathers, TheWeatherStaysOverTheViewWhereverTheCameraGoes) {
    // The offset is added to the camera's position: (4, 2) + (0, 7) gives (4, 9).
    const auto weather = Spawn("Weather: {offset: [0, 7]}");
    Step();
    EXPECT_EQ(weather->GetTransform().Position(), Vec2(4, 9));

    camera->GetTransform().SetPosition({-30, 12});
    Step();
    EXPECT_EQ(weather->GetTransform().Position(), Vec2(-30, 19)) << "it follows the camera from frame to frame";
}

// The later chapters' backdrops each bring weather that fills the view from the first frame on.
TEST_F(Weathers, EachLaterChapterHasWeatherInTheAirAtOnce) {
    for (const char* backdrop : {"Backdrops/Caves", "Backdrops/Fortress", "Backdrops/Shrine"}) {
        const auto sky = Template::Load(backdrop).Instantiate();
        // A single frame is too short for a cold emitter to build up its particles.
        Step();
        const auto weather = sky->GetComponentInChildren<Weather>();
        ASSERT_TRUE(weather) << backdrop;
        int particles = 0;
        for (const auto& emitter : weather->Owner().GetComponentsInChildren<ParticleEmitter>())
            particles += emitter->ParticleCount();
        EXPECT_GT(particles, 10) << backdrop << ": its emitters start warm";
        sky->Destroy();
    }
}

}  // namespace
