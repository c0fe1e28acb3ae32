// A stand-in for a graphics driver that the leak probe loads and unloads at the application's
// end (LeakProbeTest.cpp): it keeps memory through a global of its own that it never frees.
#include <cstdlib>

namespace {
void* g_kept = nullptr;
} // namespace

extern "C" __attribute__((visibility("default"))) void probe_driver_start() {
    g_kept = std::realloc(g_kept, 128);
}
