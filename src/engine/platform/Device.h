#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

/// The machine that the game runs on.
///
/// A run is cut off from the machine's network state and browser until `Connect` is called, which only the main
/// loop does. Tests and the driver therefore behave the same everywhere and open nothing.
namespace Engine::Device {

/// Such as "Linux".
std::string Platform();
/// Such as "0.1.0".
std::string AppVersion();
/// The maker's name for this machine, or else its kind of processor.
std::string Model();
/// The folder in which the platform wants this app's files kept. Throws when the user has no home.
std::filesystem::path UserDataFolder(std::string_view appName);

void Connect();

/// Whether the machine is on a network at all; it says nothing about any one server.
bool IsNetworkReachable();
/// What `IsNetworkReachable` answers in a run that is cut off. True at first.
void SimulateNetwork(bool reachable);

/// Opens an http, https or mailto address in the player's own program for it. Anything else is logged as an error.
void OpenUrl(std::string_view url);
/// The addresses that a run that is cut off would have opened, oldest first.
std::span<const std::string> RecordedUrls();

}  // namespace Engine::Device
