/*
 * Counts the waits on one chosen X connection by defining libxcb's two reply-wait functions in the
 * program itself. Each wait is counted when its connection is the one `countOn` set, then handed
 * on to the definition `dlsym(RTLD_NEXT)` finds after this one. Relaxed atomics let waits on any
 * thread add up without a lock.
 */
#include "ReplyWaits.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcbext.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace replies {

namespace {

// Stays null until `countOn`, and `note` skips a null connection, so nothing is counted before
// then.
std::atomic<xcb_connection_t*> counted{nullptr};
std::atomic<long long> waits{0};

void note(xcb_connection_t* c) {
    if (c && c == counted.load(std::memory_order_relaxed))
        waits.fetch_add(1, std::memory_order_relaxed);
}

// libxcb's own function of `name`, the next definition after this program's.
template <class F> F libxcbs(const char* name) {
    // RTLD_NEXT skips this object's definition, so the wrapper cannot find itself; with no later
    // definition nothing could be forwarded, hence the abort.
    auto* next = reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
    if (!next) {
        std::fprintf(stderr, "no %s past the program's own: %s\n", name, dlerror());
        std::abort();
    }
    return next;
}

} // namespace

void countOn(xcb_connection_t* connection) {
    // The count is not reset, so `waited` sums across connections switched over time.
    counted = connection;
}

long long waited() {
    return waits.load();
}

xcb_connection_t* qtConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace replies

extern "C" {

void* xcb_wait_for_reply(xcb_connection_t* c, unsigned int request, xcb_generic_error_t** e) {
    using Wait = void* (*)(xcb_connection_t*, unsigned int, xcb_generic_error_t**);
    // A function-local static, resolved once on the first call; C++ makes that first
    // initialisation thread-safe.
    static const Wait next = replies::libxcbs<Wait>("xcb_wait_for_reply");
    replies::note(c);
    return next(c, request, e);
}

void* xcb_wait_for_reply64(xcb_connection_t* c, uint64_t request, xcb_generic_error_t** e) {
    using Wait = void* (*)(xcb_connection_t*, uint64_t, xcb_generic_error_t**);
    static const Wait next = replies::libxcbs<Wait>("xcb_wait_for_reply64");
    replies::note(c);
    return next(c, request, e);
}

} // extern "C"
