#pragma once

#include <string>
#include <vector>

/// What a player can see now.
namespace Driver::Sight {

std::string Scene();
std::vector<std::string> Texts();

/// All of it, as one line of JSON.
std::string Dump();

}  // namespace Driver::Sight
