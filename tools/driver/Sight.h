#pragma once

#include <string>
#include <vector>

/// What a player can see now.
namespace Driver::Sight {

std::string Scene();
std::vector<std::string> Texts();
/// The paths of the controls that are in view and not covered.
std::vector<std::string> Buttons();
/// The states of the living opponents, one for each.
std::vector<std::string> FoeStates();

/// All of it, as one line of JSON.
std::string Dump();

}  // namespace Driver::Sight
