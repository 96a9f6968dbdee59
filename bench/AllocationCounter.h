#pragma once

#include <cstdint>

namespace bench {

/// How often operator new has been called so far, on any thread.
std::int64_t AllocationCount();

} // namespace bench
