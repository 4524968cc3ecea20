#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <exception>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include <SDL_thread.h>

namespace Engine {
namespace {

/// Runs `work` on a thread of our own and then lets go of what the image reader kept for that thread, such as the
/// text of its last error, which it would otherwise keep after the thread has ended.
template <class Work>
auto OnOwnThread(Work&& work) {
    struct Release {
        ~Release() { SDL_TLSCleanup(); }
    } release;
    return work();
}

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
    if (decoding.valid())
        image = decoding.get();
    else if (!IsDecoded())
        image = Image::LoadPng(file);
    return image;
}

void Texture::Prefetch() {
    if (file.empty() || IsDecoded() || decoding.valid()) return;
    decoding =
        std::async(std::launch::async, [file = file] { return OnOwnThread([&] { return Image::LoadPng(file); }); });
}

void Texture::DecodeTogether(std::span<Texture* const> textures) {
    constexpr int MostThreads = 4;
    std::array<Texture*, 64> waiting{};
    std::size_t count = 0;
    for (Texture* texture : textures) {
        if (texture->decoding.valid())
            texture->Pixels();  // Its prefetch is under way; this waits for it.
        else if (!texture->IsDecoded() && !texture->file.empty() && count < waiting.size())
            waiting[count++] = texture;
    }
    if (count == 0) return;
    // The first one on this thread, which also readies the PNG reader before others share it.
    waiting[0]->Pixels();
    if (count == 1) return;

    std::atomic<std::size_t> next = 1;
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto work = [&] {
        for (std::size_t index; (index = next++) < count;) {
            try {
                waiting[index]->Pixels();
            } catch (...) {
                const std::scoped_lock lock(failureLock);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    {
        const int helpers = static_cast<int>(std::min<std::size_t>(count - 1, MostThreads - 1));
        std::array<std::jthread, MostThreads - 1> threads;
        for (int helper = 0; helper < helpers; ++helper) threads[helper] = std::jthread([&] { OnOwnThread(work); });
        work();
    }
    if (failure) std::rethrow_exception(failure);
}

void Texture::ForgetPixels() {
    if (file.empty() || revision != 1) return;
    image = Image();
    forgotten = true;
}

Image& Texture::Edit() {
    return Edit(0, 0, width, height);
}

Image& Texture::Edit(int left, int top, int width, int height) {
    Pixels();
    ++revision;
    const Changes part{left, top, left + width, top + height};
    changes = changes.IsEmpty() ? part
                                : Changes{std::min(changes.left, part.left), std::min(changes.top, part.top),
                                          std::max(changes.right, part.right), std::max(changes.bottom, part.bottom)};
    return image;
}

}  // namespace Engine
