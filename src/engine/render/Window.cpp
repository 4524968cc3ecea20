#include "engine/render/Window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/Rasterizer.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr int MinimumWidth = 480;
constexpr int MinimumHeight = 270;

/// The size asked for, shrunk with its shape kept where it would not fit on the display: a window larger than the
/// screen would hide the controls along its edges.
std::pair<int, int> FitOnDisplay(int width, int height) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return {width, height};
    const double scale = std::min({1.0, static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height});
    return {std::max(MinimumWidth, static_cast<int>(width * scale)),
            std::max(MinimumHeight, static_cast<int>(height * scale))};
}

template <auto Destroy>
struct Deleter {
    void operator()(auto* object) const { Destroy(object); }
};

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Keeps SDL's video running.
class Video {
public:
    Video() {
        // Left to itself SDL settles for a driver that shows nothing. That is right only when it is asked for.
        const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
        const bool displayNamed = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
        if (!driverChosen) SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        if (!(driverChosen || displayNamed) || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error("There is no display to open a window on.");
    }
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// Shows draw lists through an accelerated SDL renderer.
class CardOutput {
public:
    explicit CardOutput(SDL_Renderer* renderer) : renderer(renderer) {}
    CardOutput(const CardOutput&) = delete;
    ~CardOutput() { SDL_DestroyRenderer(renderer); }  // Its textures go with it.

    void Present(const DrawList& list, Image* copy) {
        DecodeNewTextures(list);
        Clear(list);
        for (const DrawList::Batch& batch : list.batches) Draw(list, batch);
        SDL_RenderSetClipRect(renderer, nullptr);
        if (copy) {
            const SDL_Rect all{0, 0, copy->Width(), copy->Height()};
            SDL_RenderReadPixels(renderer, &all, SDL_PIXELFORMAT_RGBA32, copy->Pixels().data(), Pitch(*copy));
        }
        SDL_RenderPresent(renderer);
    }

    void ForgetTexturesDrawn() { drawn.clear(); }

    void NoteTexturesDrawn(const DrawList& list) {
        for (const DrawList::Batch& batch : list.batches) drawn.insert(batch.texture->Id());
    }

    void ReleaseTexturesNotDrawn() {
        bool released = false;
        for (auto upload = uploads.begin(); upload != uploads.end();) {
            if (drawn.contains(upload->first) || !upload->second.fromFile) {
                ++upload;
                continue;
            }
            SDL_DestroyTexture(upload->second.texture);
            upload = uploads.erase(upload);
            released = true;
        }
        // The driver frees a texture only once no drawing state refers to it and the work queued on it is done. A plain
        // fill lets go of the last texture drawn, and waiting for the card does the rest; without that, the new
        // scene's pictures would arrive while the old ones still take up memory.
        if (released) {
            SDL_RenderFillRect(renderer, nullptr);
            SDL_RenderFlush(renderer);
            using Finish = void (*)();
            if (const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"))) finish();
        }
        drawn.clear();
    }

    std::size_t TexturesHeld() const { return uploads.size(); }

private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        std::uint32_t revision = 0;
        /// Its pixels can be read again and not every screen draws it, so the card need not keep it.
        bool fromFile = false;
    };

    /// The pages that this list is the first to draw are decoded together.
    void DecodeNewTextures(const DrawList& list) {
        fresh.clear();
        for (const DrawList::Batch& batch : list.batches) {
            Texture* texture = batch.texture;
            const auto upload = uploads.find(texture->Id());
            if (upload != uploads.end() && upload->second.revision == texture->Revision()) continue;
            if (!texture->IsDecoded() && std::ranges::find(fresh, texture) == fresh.end()) fresh.push_back(texture);
        }
        Texture::DecodeTogether(fresh);
    }

    static int Pitch(const Image& image) { return image.Width() * static_cast<int>(sizeof(Pixel)); }

    void Clear(const DrawList& list) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        const SDL_Rect viewport = ToSdl(list.viewport);
        SDL_SetRenderDrawColor(renderer, list.background.r, list.background.g, list.background.b, 255);
        SDL_RenderFillRect(renderer, &viewport);
    }

    void Draw(const DrawList& list, const DrawList::Batch& batch) {
        static_assert(sizeof(Pixel) == sizeof(SDL_Color));
        constexpr int stride = sizeof(DrawList::Corner);
        const DrawList::Corner& corners = list.corners[batch.firstCorner];
        const SDL_Rect clip = ToSdl(batch.clip);
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_RenderGeometryRaw(renderer, Uploaded(*batch.texture), &corners.x, stride,
                              reinterpret_cast<const SDL_Color*>(&corners.color), stride, &corners.u, stride,
                              batch.cornerCount, &list.indices[batch.firstIndex], batch.indexCount, sizeof(int));
    }

    SDL_Texture* Uploaded(Texture& texture) {
        Upload& upload = uploads[texture.Id()];
        if (upload.revision == texture.Revision()) return upload.texture;

        const Image& image = texture.Pixels();
        const Texture::Changes changes = texture.TakeChanges();
        if (upload.texture && !changes.IsEmpty()) {
            // A page that gains a letter or a picture sends only the rows and columns that changed.
            const SDL_Rect part{changes.left, changes.top, changes.right - changes.left, changes.bottom - changes.top};
            SDL_UpdateTexture(upload.texture, &part, &image.At(changes.left, changes.top), Pitch(image));
            upload.revision = texture.Revision();
            return upload.texture;
        }
        if (!upload.texture) {
            upload.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               image.Width(), image.Height());
            if (!upload.texture) Fail("Cannot make a texture");
            SDL_SetTextureBlendMode(upload.texture, PremultipliedBlend());
            SDL_SetTextureScaleMode(upload.texture, SDL_ScaleModeLinear);
        }
        SDL_UpdateTexture(upload.texture, nullptr, image.Pixels().data(), Pitch(image));
        upload.revision = texture.Revision();
        texture.ForgetPixels();
        upload.fromFile = texture.WasForgotten() && !texture.IsDecoded() && !texture.IsKeptOnCard();
        return upload.texture;
    }

    SDL_Renderer* renderer;
    std::unordered_map<std::uint32_t, Upload> uploads;  ///< By texture id.
    std::vector<Texture*> fresh;                        ///< Kept for its capacity.
    std::unordered_set<std::uint32_t> drawn;            ///< Texture ids noted since the last release.
};

void ShowImage(SDL_Window* window, const Image& image) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) Fail("Cannot draw to the window");
    SDL_ConvertPixels(std::min(surface->w, image.Width()), std::min(surface->h, image.Height()), SDL_PIXELFORMAT_RGBA32,
                      image.Pixels().data(), image.Width() * static_cast<int>(sizeof(Pixel)), surface->format->format,
                      surface->pixels, surface->pitch);
    SDL_UpdateWindowSurface(window);
}

}  // namespace

struct Window::Native {
    Video video;
    std::unique_ptr<SDL_Window, Deleter<SDL_DestroyWindow>> window;
    std::optional<CardOutput> card;
    Image frame;  ///< Used where there is no card.
};

Window::Window(const WindowOptions& options) : native(std::make_unique<Native>()) {
    // A picture, decoded or held by a driver that draws on the processor, takes megabytes. Left to itself the
    // allocator raises the size from which it maps such blocks on their own to the largest one freed so far, so that
    // later ones come from the heap and stay there once freed; a fixed size hands each back to the system.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const auto [width, height] = FitOnDisplay(options.width, options.height);
    const auto open = [&](Uint32 extraFlags) {
        native->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              width, height, flags | extraFlags));
        return native->window != nullptr;
    };

    if (!options.software && open(SDL_WINDOW_OPENGL)) {
        const Uint32 wanted = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        if (SDL_Renderer* renderer = SDL_CreateRenderer(native->window.get(), -1, wanted))
            native->card.emplace(renderer);
    }
    if (!native->card) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!open(0)) Fail("Cannot open a window");
    }
    SDL_SetWindowMinimumSize(native->window.get(), MinimumWidth, MinimumHeight);
}

Window::~Window() = default;

int Window::Width() const {
    int width = 0;
    SDL_GetWindowSize(native->window.get(), &width, nullptr);
    return width;
}

int Window::Height() const {
    int height = 0;
    SDL_GetWindowSize(native->window.get(), nullptr, &height);
    return height;
}

bool Window::IsAccelerated() const {
    return native->card.has_value();
}

void Window::NoteTexturesDrawn(const DrawList& list) {
    if (native->card) native->card->NoteTexturesDrawn(list);
}

void Window::ReleaseTexturesNotDrawn() {
    if (native->card) native->card->ReleaseTexturesNotDrawn();
}

void Window::ReleaseTexturesNotIn(const DrawList& list) {
    if (!native->card) return;
    native->card->ForgetTexturesDrawn();
    native->card->NoteTexturesDrawn(list);
    native->card->ReleaseTexturesNotDrawn();
}

std::size_t Window::TexturesHeld() const {
    return native->card ? native->card->TexturesHeld() : 0;
}

void Window::Present(const DrawList& list, Image* copy) {
    if (native->card) {
        if (copy) *copy = Image(list.width, list.height);
        native->card->Present(list, copy);
        return;
    }
    Rasterize(list, native->frame);
    ShowImage(native->window.get(), native->frame);
    if (copy) *copy = native->frame;
}

}  // namespace Engine
