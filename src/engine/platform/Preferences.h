#pragma once

#include <string>
#include <string_view>

/// A few texts by key that outlast the run, in the data folder. Every change is written at once, so there is nothing
/// to save; one that cannot be written throws and changes nothing.
namespace Engine::Preferences {

bool Has(std::string_view key);
/// Empty for a key that is not there.
std::string Get(std::string_view key);
void Set(std::string_view key, std::string_view value);
void Delete(std::string_view key);

}  // namespace Engine::Preferences
