#include "engine/render/Texture.h"

#include <array>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

std::uint32_t NextId() {
    static std::uint32_t last = 0;
    return ++last;
}

/// How every PNG file begins. Its numbers are big-endian.
struct PngHeader {
    std::array<char, 8> signature;
    std::array<char, 8> chunkLengthAndType;
    std::array<unsigned char, 4> width, height;
};

int BigEndian(const std::array<unsigned char, 4>& bytes) {
    return bytes[0] << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

}  // namespace

Texture::Texture(std::filesystem::path png) : file(std::move(png)), id(NextId()) {
    PngHeader header{};
    std::ifstream stream(file, std::ios::binary);
    stream.read(reinterpret_cast<char*>(&header), sizeof header);
    if (!stream || std::memcmp(header.signature.data(), "\x89PNG", 4) != 0)
        throw std::runtime_error(file.string() + " is missing or is not a PNG file");
    width = BigEndian(header.width);
    height = BigEndian(header.height);
}

Texture::Texture(Image pixels) : image(std::move(pixels)), width(image.Width()), height(image.Height()), id(NextId()) {}

const Image& Texture::Pixels() {
    if (!IsDecoded()) image = Image::LoadPng(file);
    return image;
}

void Texture::ForgetPixels() {
    if (!file.empty() && revision == 1) image = Image();
}

Image& Texture::Edit() {
    Pixels();
    ++revision;
    return image;
}

}  // namespace Engine
