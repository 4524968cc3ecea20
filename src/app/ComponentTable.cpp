#include "app/ComponentTable.h"

#include "engine/render/Camera.h"
#include "engine/render/Parallax.h"
#include "engine/render/SpriteView.h"
#include "engine/render/TextView.h"
#include "engine/animation/AfterImage.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/BoneLinks.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/SkeletonView.h"
#include "engine/audio/AudioSource.h"

namespace App {

Engine::ComponentTypes ComponentTable() {
    using namespace Engine;
    ComponentTypes types;

    // Drawing
    types.Add<Camera>("Camera");
    types.Add<Parallax>("Parallax");
    types.Add<ScreenText>("ScreenText");
    types.Add<SpriteView>("SpriteView");
    types.Add<WorldText>("WorldText");

    // Sound
    types.Add<AudioSource>("AudioSource");

    // Physics

    // Effects

    // Animation
    types.Add<AfterImageTrail>("AfterImageTrail");
    types.Add<AnimatorGraph>("AnimatorGraph");
    types.Add<BoneAim>("BoneAim");
    types.Add<BoneFollower>("BoneFollower");
    types.Add<ClipPlayer>("ClipPlayer");
    types.Add<Skeleton>("Skeleton");
    types.Add<SkeletonView>("SkeletonView");

    // UI

    // Core services

    return types;
}

}  // namespace App
