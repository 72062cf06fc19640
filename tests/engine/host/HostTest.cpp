#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>
#include <vector>

#include "engine/host/SimulatedHost.h"

namespace Tarnvale {
namespace {

// Filled, as a decoded picture is, so that the memory is the process's.
void Use(std::size_t bytes) {
    const std::vector<std::uint8_t> buffer(bytes, 1);
}

// A page of pictures passes through buffers of many megabytes as it loads. Once a large one has been freed, a smaller
// one that comes later must not be kept on the heap, where its memory would stay the process's for good.
TEST(HostTest, ABufferOfManyMegabytesIsGivenBackWhenFreed) {
    const SimulatedHost host({}, DateTime::From(2027, 1, 4, 9), 1);
    Use(30 << 20);
    const std::size_t heap = mallinfo2().arena;
    Use(18 << 20);
    EXPECT_LT(mallinfo2().arena, heap + (1 << 20));
}

}  // namespace
}  // namespace Tarnvale
