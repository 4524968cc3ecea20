/*
 * Exercises playing figures: time and events, fades, handlers, pausing, followers, keyed objects,
 * layers, after-images and drawing. The tests play clips of the rig Stick for an exact time and
 * compare angles or positions, which are easy to foresee because Raise turns the arm steadily from
 * 0 to 90 degrees in one second. Handlers are added to the play that Play returns, before time
 * passes, so that they also hear the events at its start.
 */
#include "AnimationTest.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

using namespace Engine;
using Skeletons = AnimationTest;

TEST_F(Skeletons, TimeGrowsThroughLoopsAndEveryEventIsRaisedOnce) {
    std::string heard;
    Track& play = SpawnFigure().Play("Raise", true);
    play.onEvent.Add(this, [&](std::string_view name) { heard += std::string(name) + " "; });
    play.onComplete.Add(this, [&] { heard += "| "; });
    Pass(0.25f);
    // At this scale a frame of 0.05 s covers 2 s of the clip, from 0.25 to 2.25. Both laps must
    // still report each event and each end in order.
    figure->SetTimeScale(40);  // Two laps in one frame.
    Pass(0.05f);
    EXPECT_EQ(heard, "begin half end | begin half end | begin ");
    EXPECT_NEAR(figure->GetTrack().Time(), 2.25f, 1e-3);
    // A quarter of the third lap has passed, and a quarter of 90 is 22.5.
    EXPECT_NEAR(Angle("arm"), 22.5f, 0.1);
}

TEST_F(Skeletons, AFinishedPlayHoldsItsPoseUntilTheTracksAreCleared) {
    int completions = 0;
    SpawnFigure().Play("Raise", false).onComplete.Add(this, [&] { ++completions; });
    Pass(3);
    EXPECT_EQ(completions, 1);
    // The track's time runs on after the clip has ended, while the pose stays at the last key.
    EXPECT_NEAR(figure->GetTrack().Time(), 3, 1e-3);
    EXPECT_NEAR(Angle("arm"), 90, 0.01);
    figure->ClearTracks();
    EXPECT_EQ(Angle("arm"), 0);
    EXPECT_THAT([&] { figure->Play("Wave", false); }, FailsWith("no clip 'Wave'"));
}

TEST_F(Skeletons, AHandlerMayReplaceThePlayOrTheRigOrDestroyTheFigure) {
    WriteContent("rigs/Dot", "bones: {dot: {}}");
    const std::function<void()> reactions[] = {
        [&] { figure->Play("Raise", false); },
        [&] { figure->SetRig(Rig::Load("Dot")); },
        [&] { figure->Owner().DestroyNow(); },
    };
    // Each reaction runs inside the callback, while the figure is still being updated, so it
    // changes or removes the very thing that called it.
    for (const auto& react : reactions) {
        int calls = 0;
        SpawnFigure().Play("Raise", true).onComplete.Add(this, [&] {
            ++calls;
            react();
        });
        // Long enough for a replacing play of 1 s to end too. That end must not reach the handler,
        // which was added to the first play.
        Pass(2.5f);
        EXPECT_EQ(calls, 1) << "a handler belongs to its own play";
    }
}

// The fade goes from 350 degrees, the same as -10, to 0. Halfway the short way gives -5, whereas
// the long way would give 175.
TEST_F(Skeletons, ACrossFadeTurnsTheShortWayAndSurvivesInterruption) {
    SpawnFigure().Play("Spun", false, 0, 0.2f);
    EXPECT_NEAR(Angle("arm"), -10, 0.01) << "nothing to fade from";
    figure->Play("Rest", true, 0, 0.2f);
    Pass(0.1f);
    EXPECT_NEAR(Angle("arm"), -5, 0.01);
    figure->Play("Hop", false, 0, 0.2f);
    // The new fade begins at the pose shown, not at the end of the interrupted one, so the arm
    // does not jump.
    EXPECT_NEAR(Angle("arm"), -5, 0.01);
    Pass(0.25f);
    EXPECT_NEAR(Angle("arm"), -40, 0.01);
}

TEST_F(Skeletons, AHiddenFigureMovesOnAndADisabledOneFreezes) {
    SpawnFigure("Stick", "SkeletonView: {}").Play("Raise", false);
    // Only the drawing is switched off, and the skeleton goes on counting time.
    figure->GetComponent<SkeletonView>()->SetEnabled(false);
    Pass(0.25f);
    figure->SetEnabled(false);
    Pass(1);
    figure->SetEnabled(true);
    figure->SetEnabled(false);
    figure->SetEnabled(true);
    Pass(0.25f);
    // Two stretches of 0.25 s count, and the disabled second does not. Half of the clip gives 45
    // degrees, however often the skeleton was switched in between.
    EXPECT_NEAR(Angle("arm"), 45, 0.01);
}

TEST_F(Skeletons, FollowersAndAimsHoldOnAMirroredFigure) {
    SpawnFigure("Stick", R"(
position: [10, 0]
yaw: 180
children:
  Grip: {BoneFollower: {bone: hand}}
  Target: {BoneAim: {bone: arm}}
)");
    const auto target = figure->Owner().Find("Target");
    const Transform& grip = figure->Owner().Find("Grip")->GetTransform();
    // Seen from the figure at (10, 0), the target lies 3 to the left and 4 up, at a distance of 5.
    // The arm is 1 unit long, so the hand comes to (10 - 0.6, 0.8).
    target->GetTransform().SetPosition({7, 4});
    Step();
    EXPECT_THAT(grip.Position(), IsAt(9.4f, 0.8f));
    EXPECT_THAT(grip.Right(), IsAt(-0.6f, 0.8f));
    target->SetActive(false);
    Step();
    // Without an active aim the arm returns to its rest pose, which the mirroring turns to the
    // left.
    EXPECT_THAT(grip.Position(), IsAt(9, 0));
}

TEST_F(Skeletons, ClipsKeyObjectsRelativeToHowTheyWereAuthored) {
    WriteContent("rigs/Popup", R"(
clips:
  Rise:
    ease: Linear
    keys:
      0.25: {./Spark: {active: true}}
      1: {./Label: {y: 2, scale: 3, alpha: 0}}
)");
    SpawnFigure("Popup", R"(
children:
  Label: {position: [1, 1], SpriteView: {sprite: white, color: "#ff0000"}}
  Spark: {active: false}
)")
        .Play("Rise", false);
    const auto label = figure->Owner().Find("Label"), spark = figure->Owner().Find("Spark");
    Pass(0.2f);
    EXPECT_FALSE(spark->IsActive());
    // Now at 0.5 s, the spark's key at 0.25 has passed and the label's change is half done: y is 1
    // + 1, scale lies between 1 and 3, and alpha between 1 and 0.
    Pass(0.3f);
    EXPECT_TRUE(spark->IsActive());
    EXPECT_THAT(label->GetTransform().LocalPosition(), IsAt(1, 2));
    EXPECT_THAT(label->GetTransform().LocalScale(), IsAt(2, 2));
    EXPECT_NEAR(label->GetComponent<SpriteView>()->GetColor().a, 0.5f, 1e-3);
    // The key changes only the alpha, so the authored red has to remain.
    EXPECT_EQ(label->GetComponent<SpriteView>()->GetColor().g, 0);

    figure->ClearTracks();
    Step();
    EXPECT_FALSE(spark->IsActive());
    EXPECT_THAT(label->GetTransform().LocalPosition(), IsAt(1, 1));

    SpawnFigure("Popup");
    Step();
    ExpectError("Popup.yaml:6");
}

TEST_F(Skeletons, ContentBindsActionsToEvents) {
    figure = Spawn("Skeleton: {rig: Stick, clip: Raise, events: {half: ClipPlayer.Play(Hop)}}\nClipPlayer: {}")
                 ->GetComponent<Skeleton>();
    // The event comes at 0.5 s, so Hop has just begun and is still within its own half second.
    Pass(0.6f);
    EXPECT_EQ(figure->GetComponent<ClipPlayer>()->PlayingClip(), "Hop");
}

TEST_F(Skeletons, AClipPlayerLayersAMaskedClipUntilItEnds) {
    ClipPlayer& player = *SpawnFigure("Stick", "ClipPlayer: {}").GetComponent<ClipPlayer>();
    player.SetSpeed("Raise", 0.5f);
    player.Play("Raise");
    Pass(0.4f);
    player.Play("Raise");
    EXPECT_NEAR(player.Time("Raise"), 0.2f, 1e-3) << "a playing clip does not start over";

    player.SetLayer("Hop", 1);
    player.SetMask("Hop", "arm");
    player.Play("Hop");
    EXPECT_NEAR(Angle("arm"), -40, 0.01);
    // Hop also lifts the trunk by 30, but the mask lets only the arm through.
    EXPECT_THAT(Bone("trunk").origin, IsAt(0, 0));
    Pass(0.6f);
    // Hop ended after 0.5 s and gave the arm back. Raise went on beneath it at half speed, from
    // 0.2 to 0.5, which is 45 degrees.
    EXPECT_NEAR(Angle("arm"), 45, 0.01);
    EXPECT_EQ(player.Time("Hop"), 0);
    Pass(1.1f);
    EXPECT_EQ(player.PlayingClip(), "");
}

TEST_F(Skeletons, AfterImagesKeepTheirPoseOutliveTheTrailAndAreReused) {
    SpawnFigure("Stick", "children: {Trail: {AfterImageTrail: {skeleton: .., interval: 0.09, life: 0.28}}}");
    figure->Play("Raise", true);
    // The end falls a quarter into the third lap, when the arm is rising. Earlier images of the
    // same lap therefore show the hand lower than it is now.
    Pass(2.25f);
    figure->Owner().Find("Trail")->SetActive(false);
    Pass(0.05f);

    const auto images = Scenes::FindComponents<AfterImage>();
    // Some 25 intervals have passed, but an image lives only about three of them, so three objects
    // are enough if they are used again.
    ASSERT_THAT(images, testing::SizeIs(3));
    const int hand = figure->GetRig()->BoneIndex("hand");
    for (const auto& image : images) EXPECT_LT(image->FrozenPose().BoneMatrix(hand).origin.y, Bone("hand").origin.y);
    // Longer than the life of 0.28 s: the images fade by themselves although their trail is
    // switched off.
    Pass(0.3f);
    for (const auto& image : images) EXPECT_FALSE(image->Owner().IsActive());
    figure->Owner().Destroy();
    Step(2);
    // The references turn empty, so the images are destroyed along with the figure and do not
    // linger in the scene.
    for (const auto& image : images) EXPECT_FALSE(image);
}

TEST_F(Skeletons, TheViewDrawsAPieceWhereItsBoneIs) {
    WriteContent("rigs/Flag", "extends: Stick\npieces: {blade: {scale: 20, color: '#ff0000'}}");
    SpawnFigure("Flag", "SkeletonView: {}").Play("Raise", false);
    Pass(1);
    const Image picture = GetSystem<Renderer>().Capture();
    const Pixel red{255, 0, 0, 255};
    // The figure stands at the picture's centre, (640, 360). Raised, the arm carries the blade 60
    // px up, and the spot 60 px to the right, where it rests, must be free of it.
    EXPECT_EQ(picture.At(640, 300), red);
    EXPECT_NE(picture.At(700, 360), red);
}

TEST_F(Skeletons, OnACanvasKeysFollowTheAnchorsAndFadeAGroup) {
    WriteContent("rigs/Card", R"(
extends: Stick
pieces: {blade: {scale: 20, color: "#ff0000"}}
clips: {Slide: {keys: {0: {./Tag: {x: -50, alpha: 0.5}}}}}
)");
    const auto canvas = Spawn(R"(
Canvas: {}
children:
  Card:
    UiRect: {anchor: Fill}
    Skeleton: {rig: Card, clip: Slide}
    SkeletonGraphic: {}
    children: {Tag: {UiRect: {anchor: Right}, UiGroup: {}}}
)");
    Step();
    // The size changes after the clip has been applied, so the keyed offset must follow the anchor
    // to the new edge: 1600 - 50 is 1550.
    Screen::SetPixelSize(1600, 720);
    Step(2);
    EXPECT_THAT(canvas->Find("Card/Tag")->GetTransform().Position(), IsAt(1550, 360));
    EXPECT_EQ(canvas->Find("Card/Tag")->GetComponent<UiGroup>()->Alpha(), 0.5f);
    // The card fills the canvas and the rig is drawn from its middle, at 800, with the blade 60 px
    // to the right.
    EXPECT_EQ(GetSystem<Renderer>().Capture().At(860, 360), (Pixel{255, 0, 0, 255}));
}
