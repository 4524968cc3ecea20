#pragma once

#include <cstdint>
#include <filesystem>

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
    bool IsDecoded() const { return image.Width() > 0; }

    const Image& Pixels();
    /// For changing the pixels, but not their number.
    Image& Edit();
    /// Lets go of the decoded pixels of a picture from a file, once the graphics card holds a copy; they are decoded
    /// again if they are asked for. Pixels made in memory stay.
    void ForgetPixels();

    /// Never shared by two textures of one process.
    std::uint32_t Id() const { return id; }
    /// Rises with each Edit, so that a copy on the graphics card can tell that it is stale.
    std::uint32_t Revision() const { return revision; }

private:
    std::filesystem::path file;
    Image image;
    int width = 0;
    int height = 0;
    std::uint32_t id;
    std::uint32_t revision = 1;
};

}  // namespace Engine
