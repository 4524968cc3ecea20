/*
 * Answers questions about the machine and opens addresses in the player's own programs. One state
 * object per run decides whether the network check and the opening of addresses are real: before
 * Connect, the first returns a set value and the second only records. The folder, model and
 * version lookups do not depend on it.
 */
#include "engine/platform/Device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/scene/System.h"

namespace Engine::Device {
namespace {

struct State final : System {
    bool connected = false;
    bool simulatedNetwork = true;
    std::vector<std::string> recordedUrls;
};

bool HasNetworkInterface() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return true;  // Not knowing is no reason to keep the player from trying.
    bool found = false;
    // Stops at the first interface that is running and is not loopback, which is up even on a
    // machine without a network.
    for (const ifaddrs* each = interfaces; each && !found; each = each->ifa_next)
        found = (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(interfaces);
    return found;
}

bool IsSafeToOpen(std::string_view url) {
    // The comparison is exact, so a scheme in capitals is refused as well.
    const bool knownScheme = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:");
    // Rejects spaces and control characters. The unsigned type matters for UTF-8: the byte 0xC3
    // counts as 195, while as a signed char it would be -61 and be rejected too.
    return knownScheme && std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

/// The XDG convention ignores a variable that is empty or holds a relative path.
std::filesystem::path FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : "";
}

}  // namespace

std::string Platform() {
    return SDL_GetPlatform();
}

std::string AppVersion() {
    return APP_VERSION;
}

std::string Model() {
    std::string product;
    // Linux offers the product name here on machines with DMI tables. Where the file is missing,
    // the string stays empty and the processor kind, such as "x86_64", is used.
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), product);
    if (!product.empty()) return product;
    utsname system{};
    uname(&system);
    return system.machine;
}

std::filesystem::path UserDataFolder(std::string_view appName) {
    // With XDG_DATA_HOME set to /data, an app named Demo gets /data/Demo. If only HOME is usable,
    // say /home/player, it gets /home/player/.local/share/Demo.
    if (const auto data = FolderFromEnvironment("XDG_DATA_HOME"); !data.empty()) return data / appName;
    if (const auto home = FolderFromEnvironment("HOME"); !home.empty()) return home / ".local/share" / appName;
    throw std::runtime_error("There is no home folder to keep the game's data in.");
}

void Connect() {
    GetSystem<State>().connected = true;
}

bool IsNetworkReachable() {
    const State& state = GetSystem<State>();
    return state.connected ? HasNetworkInterface() : state.simulatedNetwork;
}

void SimulateNetwork(bool reachable) {
    GetSystem<State>().simulatedNetwork = reachable;
}

void OpenUrl(std::string_view url) {
    State& state = GetSystem<State>();
    // Checked before the connection, so a run that is cut off refuses the same addresses as a real
    // one.
    if (!IsSafeToOpen(url))
        Log::Error("Refusing to open '{}': it is no http, https or mailto address", url);
    else if (!state.connected)
        state.recordedUrls.emplace_back(url);
    else if (SDL_OpenURL(std::string(url).c_str()) != 0)
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

std::span<const std::string> RecordedUrls() {
    // The span looks into the live list, so a later OpenUrl that records an address may invalidate
    // it.
    return GetSystem<State>().recordedUrls;
}

}  // namespace Engine::Device
