#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The player's private files. A name is a plain file name, never a path. Failures throw `std::system_error`, and a
/// name that is a path throws `std::invalid_argument`.
namespace Engine::DataFolder {

std::filesystem::path PathOf(std::string_view name);
bool Exists(std::string_view name);
/// The file's bytes, or nothing when there is no such file.
std::optional<std::string> Read(std::string_view name);
/// Replaces the file in one step: however this ends, the file holds either its old bytes or all the new ones.
void Write(std::string_view name, std::string_view bytes);
/// Replaces `to` if it exists.
void Rename(std::string_view from, std::string_view to);
/// A missing file is no failure.
void Delete(std::string_view name);

}  // namespace Engine::DataFolder
