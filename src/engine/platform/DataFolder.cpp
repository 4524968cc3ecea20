/*
 * Reads, replaces, renames and deletes files directly inside the run's data folder. Every name
 * passes through PathOf, which rejects anything that could lead out of that folder. Writing goes
 * through a temporary file that takes the target's place only once its bytes are on disk.
 */
#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "engine/scene/Runtime.h"

namespace Engine::DataFolder {
namespace {

namespace fs = std::filesystem;

/// An open file whose every failure throws.
class File {
public:
    File(fs::path file, int flags) : path(std::move(file)) {
        // The file is readable and writable by its owner only, and child programs do not inherit
        // the descriptor. If opening throws, the destructor does not run, so nothing unopened gets
        // closed.
        descriptor = Checked([&] { return open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR); });
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { close(descriptor); }

    std::string ReadAll() {
        std::string bytes;
        std::array<char, 16384> chunk;
        // A read of 0 bytes marks the end of the file and ends the loop.
        while (const auto count = Checked([&] { return read(descriptor, chunk.data(), chunk.size()); }))
            bytes.append(chunk.data(), count);
        return bytes;
    }

    void WriteAll(std::string_view bytes) {
        // A write may take only part of the bytes, so the rest is offered again until none is
        // left.
        while (!bytes.empty())
            bytes.remove_prefix(Checked([&] { return write(descriptor, bytes.data(), bytes.size()); }));
    }

    void FlushToDisk() {
        Checked([&] { return fsync(descriptor); });
    }

private:
    template <class Call>
    ssize_t Checked(Call call) const {
        for (;;) {
            if (const ssize_t result = call(); result >= 0) return result;
            // A signal can interrupt a call before it has done anything; that is no failure, and
            // the call is repeated.
            if (errno != EINTR) throw std::system_error(errno, std::generic_category(), path);
        }
    }

    fs::path path;
    int descriptor;
};

}  // namespace

fs::path PathOf(std::string_view name) {
    // The explicit length of 3 keeps the zero byte in the set; without it the view would end
    // before that byte.
    constexpr std::string_view FORBIDDEN("/\\\0", 3);
    if (name.empty() || name == "." || name == ".." || name.find_first_of(FORBIDDEN) != name.npos)
        throw std::invalid_argument("'" + std::string(name) + "' is not a plain file name");
    return Runtime::Current().Options().dataFolder / name;
}

bool Exists(std::string_view name) {
    return fs::exists(PathOf(name));
}

std::optional<std::string> Read(std::string_view name) {
    if (!Exists(name)) return std::nullopt;
    return File(PathOf(name), O_RDONLY).ReadAll();
}

void Write(std::string_view name, std::string_view bytes) {
    const fs::path target = PathOf(name);
    // Lies beside the target, because a rename replaces a file in one step only within one file
    // system.
    const fs::path temporary = fs::path(target) += ".tmp";
    fs::create_directories(target.parent_path());
    try {
        File file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(bytes);
        // Must come before the rename, or a power cut could leave the new name on a file whose
        // bytes never reached the disk.
        file.FlushToDisk();
        fs::rename(temporary, target);
    } catch (...) {
        std::error_code ignored;
        // The overload that does not throw keeps a failed cleanup from hiding the first error.
        fs::remove(temporary, ignored);
        throw;
    }
}

void Rename(std::string_view from, std::string_view to) {
    fs::rename(PathOf(from), PathOf(to));
}

void Delete(std::string_view name) {
    fs::remove(PathOf(name));
}

}  // namespace Engine::DataFolder
