#pragma once

// Heap allocations made by this program so far. The benchmark program replaces the global
// operator new to count them, so a benchmark can say what a frame allocates.
namespace bench {
long long HeapAllocations();
}  // namespace bench
