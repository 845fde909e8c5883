#pragma once

namespace ember::input_test {

/// Heap allocations made through operator new while counting is on (this test binary replaces
/// the global allocator to count them).
void StartCountingAllocations();
int StopCountingAllocations();

}  // namespace ember::input_test
