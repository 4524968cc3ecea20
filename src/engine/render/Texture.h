#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <span>
#include <utility>

#include "engine/render/Image.h"

namespace Engine {

/// A picture that triangles sample. One that comes from a file is decoded when it is first drawn.
class Texture {
public:
    /// Reads only the PNG's header. Throws when the file is not a PNG.
    explicit Texture(std::filesystem::path png);
    explicit Texture(Image image);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    /// Not while a prefetch has not been waited for.
    bool IsDecoded() const { return image.Width() > 0; }

    const Image& Pixels();
    /// Starts decoding a picture from a file on a thread of its own, for a page that will soon be drawn; Pixels then
    /// waits for it.
    void Prefetch();
    /// Decodes those of `textures` that come from files and are not decoded yet, on several threads at once, so that
    /// a new scene's pages arrive together, and waits for those being prefetched. Throws as Pixels does.
    static void DecodeTogether(std::span<Texture* const> textures);
    /// For changing the pixels, but not their number.
    Image& Edit();
    /// The same for a part only, so that a copy elsewhere can be brought up to date by that part alone.
    Image& Edit(int left, int top, int width, int height);

    /// Pixels changed since the last TakeChanges, with the right and bottom ends excluded; empty when none.
    struct Changes {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool IsEmpty() const { return right <= left || bottom <= top; }
    };
    Changes TakeChanges() { return std::exchange(changes, {}); }
    /// Lets go of the decoded pixels of a picture from a file, once the graphics card holds a copy; they are decoded
    /// again if they are asked for. Pixels made in memory stay.
    void ForgetPixels();
    /// Whether the pixels were let go of once, so that they live on the graphics card and need not stay here.
    bool WasForgotten() const { return forgotten; }
    /// For a page that nearly every screen draws: once on the graphics card, it stays there.
    void KeepOnCard() { keptOnCard = true; }
    bool IsKeptOnCard() const { return keptOnCard; }

    /// Never shared by two textures of one process.
    std::uint32_t Id() const { return id; }
    /// Rises with each Edit, so that a copy on the graphics card can tell that it is stale.
    std::uint32_t Revision() const { return revision; }

private:
    std::filesystem::path file;
    Image image;
    std::future<Image> decoding;  ///< While a prefetch runs.
    int width = 0;
    int height = 0;
    std::uint32_t id;
    std::uint32_t revision = 1;
    bool forgotten = false;
    bool keptOnCard = false;
    Changes changes;
};

}  // namespace Engine
