/*
 * Maps between the world and the logical screen and picks the main camera from a shared list.
 * Cameras join the end of the list when enabled and leave it when disabled. WorldToScreen and
 * ScreenToWorld both go through View, so they include the shake.
 */
#include "engine/render/Camera.h"

#include <vector>

#include "engine/content/Fields.h"
#include "engine/render/Screen.h"
#include "engine/scene/System.h"

namespace Engine {
namespace {

struct EnabledCameras final : System {
    std::vector<Ref<Camera>> inOrder;
};

Affine ViewFrom(Vec2 center, float roll, float viewHeight) {
    const Vec2 screen = Screen::Size();
    // Applied from right to left: the centre moves to the origin, then the world is scaled, rolled
    // the opposite way and moved to the middle of the screen. With a screen 720 high and a view
    // height of 12, one unit becomes 60.
    return Affine::From(screen / 2.0f, -roll, Vec2(screen.y / viewHeight)) * Affine::From(-center);
}

}  // namespace

Ref<Camera> Camera::Main() {
    const auto& cameras = GetSystem<EnabledCameras>().inOrder;
    return cameras.empty() ? nullptr : cameras.back();
}

Affine Camera::MainView() {
    const Ref<Camera> camera = Main();
    return camera ? camera->View() : ViewFrom({0, 0}, 0, DefaultViewHeight);
}

void Camera::Describe(Fields& fields) {
    fields("viewHeight", viewHeight)("background", background);
    fields.Check(viewHeight > 0, "viewHeight", "must be positive");
}

Vec2 Camera::ViewSize() const {
    // For a screen of 1280 by 720 and a height of 12, the view is about 21.3 by 12 units.
    return Screen::Size() * (viewHeight / Screen::Size().y);
}

Rect Camera::ViewRect() const {
    return Rect::Around(GetTransform().Position(), ViewSize());
}

void Camera::SetShake(Vec2 offset, float roll) {
    shakeOffset = offset;
    shakeRoll = roll;
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return View().Point(world);
}

Vec2 Camera::ScreenToWorld(Vec2 logical) const {
    return View().Inverse().Point(logical);
}

void Camera::OnEnabled() {
    GetSystem<EnabledCameras>().inOrder.emplace_back(this);
}

void Camera::OnDisabled() {
    // Erased by value, wherever it stands: when the main camera goes, the one enabled before it
    // takes over.
    std::erase(GetSystem<EnabledCameras>().inOrder, Ref<Camera>(this));
}

Affine Camera::View() const {
    return ViewFrom(GetTransform().DrawPosition() + shakeOffset, shakeRoll, viewHeight);
}

}  // namespace Engine
