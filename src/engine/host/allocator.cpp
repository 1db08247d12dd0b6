#include "engine/host/allocator.h"

#include <cstdlib>  // before the test below: any C library header says which library it is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::host {

namespace {
constexpr int kMappedFrom = 1 << 20;  // bytes
}  // namespace

void ReturnLargeBlocksToTheSystem() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
#endif
}

}  // namespace engine::host
