#pragma once

#include <cstddef>

namespace bench {

/// How often the process has called `operator new`.
std::size_t AllocationCount();

}  // namespace bench
