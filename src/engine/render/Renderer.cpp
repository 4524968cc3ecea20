#include "engine/render/Renderer.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

namespace Engine {

void Renderer::OpenWindow(const WindowOptions& options) {
    window.emplace(options);
    FollowWindowSize();
    // The art that a new scene does not draw in its first frames leaves the graphics card, so that scenes do not pile
    // it up. A scene that loads another on top of itself, or shows its controls once its cover is up, draws them a
    // few frames late; they stay. A scene that replaces the others lets go of their art before its own arrives, so
    // that the two never take up memory together; what it draws later comes back while its cover is up, and the pages
    // that nearly every screen draws stay throughout.
    Scenes::Loaded().Add(this, [this](Scene&, LoadMode mode) {
        framesToRelease = ReleaseGraceFrames;
        if (mode == LoadMode::Single) releaseBeforeDrawing = true;
    });
}

Image Renderer::Capture() {
    Paint();
    Image image;
    if (window)
        window->Present(list, &image);
    else
        Rasterize(list, image);
    return image;
}

void Renderer::Capture(const std::filesystem::path& png) {
    Capture().SavePng(png);
}

std::vector<std::string> Renderer::VisibleTexts() {
    QueueVisible();
    std::vector<std::string> texts;
    for (const Queued& queued : queue) queued.drawable->CollectTexts(texts);
    return texts;
}

void Renderer::OnInput() {
    FollowWindowSize();
}

void Renderer::OnDraw() {
    if (!window) return;
    Paint();
    if (std::exchange(releaseBeforeDrawing, false)) window->ReleaseTexturesNotIn(list);
    if (framesToRelease > 0) {
        window->NoteTexturesDrawn(list);
        if (--framesToRelease == 0) window->ReleaseTexturesNotDrawn();
    }
    window->Present(list);
}

void Renderer::Add(Drawable& drawable) {
    if (drawable.slot) return;
    drawable.slot = drawables.size();
    drawables.emplace_back(drawable);
}

void Renderer::Remove(Drawable& drawable) {
    if (!drawable.slot) return;
    drawables.back()->slot = drawable.slot;
    drawables[*drawable.slot] = drawables.back();
    drawables.pop_back();
    drawable.slot.reset();
}

void Renderer::FollowWindowSize() {
    if (window) Screen::SetPixelSize(window->Width(), window->Height());
}

void Renderer::QueueVisible() {
    const Rect worldView = Drawable::ViewOf(Space::World), screenView = Drawable::ViewOf(Space::Screen);
    queue.clear();
    for (const Ref<Drawable>& each : drawables) {
        const Drawable& drawable = *each;
        if (!drawable.ShowsIn(drawable.space == Space::World ? worldView : screenView)) continue;
        const float nearness = -drawable.GetTransform().Depth();
        queue.push_back({{drawable.space, drawable.sortingLayer, drawable.order, nearness, drawable.serial}, each});
    }
    std::ranges::sort(queue, {}, &Queued::rank);
}

void Renderer::Paint() {
    const Ref<Camera> camera = Camera::Main();
    list.Clear();
    list.width = static_cast<int>(Screen::PixelSize().x);
    list.height = static_cast<int>(Screen::PixelSize().y);
    list.viewport = PixelRect::Nearest(Screen::Viewport());
    list.background = Pixel::Of((camera ? camera->Background() : Camera::DefaultBackground).WithAlpha(1));
    GlyphAtlas::Shared().Trim();

    QueueVisible();
    const Affine screenToPixels = Screen::LogicalToPixels();
    const Affine worldToPixels = screenToPixels * Camera::MainView();
    for (const Queued& queued : queue) {
        Log::Guard([&] {
            Drawable& drawable = *queued.drawable;
            painter.SetView(drawable.space == Space::World ? worldToPixels : screenToPixels);
            painter.SetTransform(drawable.GetTransform().DrawMatrix());
            painter.SetTint(drawable.color);
            painter.SetBlend(drawable.blend);
            drawable.Draw(painter);
        });
    }
    list.MergeBatches();
}

}  // namespace Engine
