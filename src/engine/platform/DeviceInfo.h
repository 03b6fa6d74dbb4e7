#pragma once

#include <cstddef>
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

/// What the device is made of. The defaults are those of the simulated device.
struct DeviceInfo {
    int processorCount = 8;
    int systemMemoryMb = 8000;
    int graphicsMemoryMb = 2000;     // 0 when the driver doesn't tell
    int graphicsVendorId = 0;        // PCI id; 0 when unknown
    bool supportsInstancing = true;  // as everything with OpenGL ES 3 does
    std::string language = "en";     // ISO 639-1
    /// Stable for one installation of the system and different on every other; for binding secrets to the device.
    std::string uniqueId = "simulated";

    /// Without the graphics figures, which only a window can tell.
    static DeviceInfo OfThisMachine();
};

/// Whether this machine has a network interface that is up, the loopback aside.
NetworkReachability ReachabilityOfThisMachine();

/// The memory of this process, in bytes.
struct MemoryUsage {
    std::size_t resident = 0;
    std::size_t heapReserved = 0;
    std::size_t heapAllocated = 0;

    static MemoryUsage Measure();
};

}  // namespace engine
