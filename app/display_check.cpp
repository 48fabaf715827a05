#include "app/display_check.h"
#include "app/platform_plugins.h"
#include "app/quoted.h"

#include <xcb/xcb.h>

#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace app {

namespace {

// How long a display server may take to accept a connection before it is
// taken as not there: about when a person would give up too.
constexpr time_t kConnectPatienceSeconds = 3;

constexpr const char *kWatchedVariables[] = {
    "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_RUNTIME_DIR",
    "XDG_SESSION_TYPE", "QT_QPA_PLATFORM",
};

std::optional<std::string> variable(const Environment &environment, const std::string &name)
{
    const auto found = environment.find(name);
    if (found == environment.end())
        return std::nullopt;
    return found->second;
}

std::vector<std::string> splitPlatforms(const std::string &list)
{
    std::vector<std::string> platforms;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        if (end > start)
            platforms.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return platforms;
}

enum class Kind { X11, Wayland, NoServer };

// A platform's name may carry options after a colon ("xcb:nograb").
Kind kindOf(const std::string &platform)
{
    const std::string plugin = platform.substr(0, platform.find(':'));
    if (plugin == "xcb")
        return Kind::X11;
    if (plugin.starts_with("wayland"))
        return Kind::Wayland;
    // offscreen, minimal, vnc, eglfs, linuxfb ...: Qt reports their own
    // faults itself.
    return Kind::NoServer;
}

// Nothing when the X server answers, else why not.
std::optional<std::string> x11Fault(const CommandLine &commandLine,
                                    const Environment &environment, const DisplayProbes &probes)
{
    const std::optional<std::string> display =
        commandLine.display ? commandLine.display : variable(environment, "DISPLAY");
    if (!display || display->empty())
        return std::string("DISPLAY is not set");
    if (probes.x11Answers(*display))
        return std::nullopt;
    return "the X server at " + quoted(*display) + " cannot be reached";
}

// Where a Wayland client finds its compositor, as libwayland-client looks
// for it: WAYLAND_DISPLAY (wayland-0 when unset) is a path, or a name in
// XDG_RUNTIME_DIR. A socket handed over in WAYLAND_SOCKET needs no search.
std::optional<std::string> waylandFault(const Environment &environment,
                                        const DisplayProbes &probes)
{
    if (variable(environment, "WAYLAND_SOCKET"))
        return std::nullopt;
    std::string socket = variable(environment, "WAYLAND_DISPLAY").value_or("");
    if (socket.empty())
        socket = "wayland-0";
    if (!socket.starts_with('/')) {
        const std::string runtimeDir = variable(environment, "XDG_RUNTIME_DIR").value_or("");
        if (runtimeDir.empty())
            return "XDG_RUNTIME_DIR is not set for the Wayland display " + quoted(socket);
        socket = runtimeDir + "/" + socket;
    }
    if (probes.waylandAnswers(socket))
        return std::nullopt;
    return "the Wayland compositor at " + quoted(socket) + " cannot be reached";
}

// Whether something listens on the socket. A peer that takes its time counts
// as not there after a few seconds, about when a person would give up too.
bool connectsTo(int family, const sockaddr *address, socklen_t length)
{
    const int socket = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const timeval patience{.tv_sec = kConnectPatienceSeconds, .tv_usec = 0};
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof(patience));
    const bool connected = ::connect(socket, address, length) == 0;
    ::close(socket);
    return connected;
}

bool connectsToUnixSocket(const std::string &path, bool abstract)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (path.size() + offset >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path + offset, path.c_str(), path.size());
    const auto length = static_cast<socklen_t>(
        abstract ? offsetof(sockaddr_un, sun_path) + offset + path.size() : sizeof(address));
    return connectsTo(AF_UNIX, reinterpret_cast<const sockaddr *>(&address), length);
}

bool connectsOverTcp(const std::string &host, int port)
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return false;
    bool connected = false;
    for (const addrinfo *entry = found; entry && !connected; entry = entry->ai_next)
        connected = connectsTo(entry->ai_family, entry->ai_addr, entry->ai_addrlen);
    ::freeaddrinfo(found);
    return connected;
}

// Whether an X server listens where the display name says, found as libxcb
// finds it. Only the socket is tried, not the X handshake: an X server
// without other clients resets itself when its last client leaves, and the
// program's own connection, right after, could meet it in the middle of
// that.
bool connectsToX11(const std::string &display)
{
    char *host = nullptr;
    int number = 0;
    int screen = 0;
    if (xcb_parse_display(display.c_str(), &host, &number, &screen) == 0)
        return false;
    const std::string hostName(host);
    std::free(host);
    if (hostName.find('/') != std::string::npos)
        return true; // a protocol named before the host: left to Qt
    if (hostName.empty() || hostName == "unix") {
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
        return connectsToUnixSocket(path, true) || connectsToUnixSocket(path, false);
    }
    constexpr int kFirstX11Port = 6000;
    return connectsOverTcp(hostName, kFirstX11Port + number);
}

bool connectsToWayland(const std::string &socketPath)
{
    return connectsToUnixSocket(socketPath, false);
}

} // namespace

Environment displayEnvironment()
{
    Environment environment;
    for (const char *name : kWatchedVariables) {
        if (const char *value = std::getenv(name))
            environment.emplace(name, value);
    }
    return environment;
}

std::vector<std::string> platformsToTry(const std::optional<std::string> &platformOption,
                                        const Environment &environment)
{
    if (platformOption)
        return splitPlatforms(*platformOption);
    if (const auto chosen = variable(environment, "QT_QPA_PLATFORM"); chosen && !chosen->empty())
        return splitPlatforms(*chosen);
    std::vector<std::string> platforms;
    if (variable(environment, "WAYLAND_DISPLAY")
        || variable(environment, "XDG_SESSION_TYPE") == "wayland")
        platforms.emplace_back("wayland");
    platforms.emplace_back("xcb");
    return platforms;
}

DisplayProbes systemDisplayProbes()
{
    return {&connectsToX11, &connectsToWayland, &qtHasPlatformPlugin};
}

std::optional<std::string> unreachableDisplay(const CommandLine &commandLine,
                                              const Environment &environment,
                                              const DisplayProbes &probes)
{
    const bool chosen = commandLine.platform || commandLine.display
                        || !variable(environment, "QT_QPA_PLATFORM").value_or("").empty();
    if (!chosen && !variable(environment, "DISPLAY") && !variable(environment, "WAYLAND_DISPLAY")
        && variable(environment, "XDG_SESSION_TYPE") != "wayland")
        return std::string("neither DISPLAY nor WAYLAND_DISPLAY is set");

    std::string faults;
    for (const std::string &platform : platformsToTry(commandLine.platform, environment)) {
        // Qt aborts on a platform it has no plugin for.
        const std::string plugin = platform.substr(0, platform.find(':'));
        if (probes.pluginExists && !probes.pluginExists(plugin)) {
            faults += (faults.empty() ? "" : "; ") + ("Qt has no platform plugin " + quoted(plugin));
            continue;
        }
        std::optional<std::string> fault;
        switch (kindOf(platform)) {
        case Kind::NoServer:
            return std::nullopt;
        case Kind::X11:
            fault = x11Fault(commandLine, environment, probes);
            break;
        case Kind::Wayland:
            fault = waylandFault(environment, probes);
            break;
        }
        if (!fault)
            return std::nullopt;
        faults += (faults.empty() ? "" : "; ") + *fault;
    }
    if (faults.empty())
        return std::string("no platform is named");
    return faults;
}

} // namespace app
