/*
 * Gathers facts about the machine and this process from Linux interfaces: sysconf, environment
 * variables, /proc, the list of network interfaces and the allocator's statistics. Nothing is
 * cached, so each call measures again.
 */
#include "engine/platform/DeviceInfo.h"

#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace engine {
namespace {

constexpr std::size_t kMegabyte = 1 << 20;

/// The first word of one of the system's one-line files; empty when there is none.
std::string FirstWordOf(const std::string& path) {
    std::string word;
    std::ifstream(path) >> word;
    return word;
}

std::size_t BytesOfPages(std::size_t pages) {
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

std::string SystemLanguage() {
    // In the order of precedence that POSIX gives these variables; an empty one counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale = value;
        // "pt_BR.UTF-8" gives "pt". "C.UTF-8" gives "C", which names no language and so becomes
        // English.
        const std::string language = locale.substr(0, locale.find_first_of("_.@"));
        return language == "C" || language == "POSIX" ? "en" : language;
    }
    return "en";
}

std::string InstallationId() {
    const std::string id = FirstWordOf("/etc/machine-id");
    return id.empty() ? FirstWordOf("/proc/sys/kernel/hostname") : id;
}

}  // namespace

DeviceInfo DeviceInfo::OfThisMachine() {
    return {
        .processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)),
        .systemMemoryMb = static_cast<int>(BytesOfPages(static_cast<std::size_t>(sysconf(_SC_PHYS_PAGES))) / kMegabyte),
        .graphicsMemoryMb = 0,
        .language = SystemLanguage(),
        .uniqueId = InstallationId(),
    };
}

NetworkReachability ReachabilityOfThisMachine() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return NetworkReachability::NotReachable;
    bool connected = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An interface may have no address at all, in which case ifa_addr is null.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // True only when the running flag is set and the loopback flag is not.
        const bool isUp = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        connected |= isUp && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(interfaces);
    return connected ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

MemoryUsage MemoryUsage::Measure() {
    std::size_t mappedPages = 0;
    std::size_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps separately are not part of arena or uordblks, so hblkhd is
    // added to both figures.
    return {BytesOfPages(residentPages), heap.arena + heap.hblkhd, heap.uordblks + heap.hblkhd};
}

}  // namespace engine
