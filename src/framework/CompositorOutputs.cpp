#include "framework/CompositorOutputs.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

struct Output {
    uint32_t name = 0;
    wl_output* proxy = nullptr;
    QSize mode;         // its current mode, in its own pixels, before any turn
    bool turned = false; // a quarter turn, flipped or not
    bool told = false;  // its first whole account heard
    bool heard = false; // something of it told since its last account

    QSize shown() const { return turned ? mode.transposed() : mode; }
};

struct Outputs {
    wl_registry* registry = nullptr;
    std::vector<std::unique_ptr<Output>> all;
    std::function<void(QSize)> changing;

    QSize largest() const {
        QSize most(0, 0);
        for (const auto& output : all)
            most = most.expandedTo(output->shown());
        return most;
    }
};

Outputs* outputs = nullptr;

Output* outputOf(void* data) {
    return static_cast<Output*>(data);
}

void geometry(void* data, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*,
              const char*, int32_t transform) {
    Output* output = outputOf(data);
    // An odd transform is a quarter turn.
    output->turned = (transform & 1) != 0;
    output->heard = true;
}

void mode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
    if (!(flags & WL_OUTPUT_MODE_CURRENT)) return;
    Output* output = outputOf(data);
    output->mode = QSize(width, height);
    output->heard = true;
}

void scale(void* data, wl_output*, int32_t) {
    outputOf(data)->heard = true;
}

// The end of one account of the output: after its first, each tells a change.
void done(void* data, wl_output*) {
    Output* output = outputOf(data);
    const bool news = output->told && output->heard;
    output->told = true;
    output->heard = false;
    // Qt dispatches the events of its queue on the program's own thread, where the windows live.
    if (news && outputs && outputs->changing && QThread::currentThread() == qApp->thread())
        outputs->changing(outputs->largest());
}

void named(void*, wl_output*, const char*) {}

const wl_output_listener outputListener = {geometry, mode, done, scale, named, named};

void global(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
    // An output of the first version ends no account of itself.
    if (!outputs || qstrcmp(interface, wl_output_interface.name) != 0 || version < 2) return;
    auto output = std::make_unique<Output>();
    output->name = name;
    output->proxy =
        static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 2));
    wl_output_add_listener(output->proxy, &outputListener, output.get());
    outputs->all.push_back(std::move(output));
}

void globalGone(void*, wl_registry*, uint32_t name) {
    if (!outputs) return;
    auto& all = outputs->all;
    for (auto it = all.begin(); it != all.end(); ++it) {
        if ((*it)->name != name) continue;
        wl_output_destroy((*it)->proxy);
        all.erase(it);
        return;
    }
}

const wl_registry_listener registryListener = {global, globalGone};

// Before Qt ends its connection.
void forgetOutputs() {
    if (!outputs) return;
    for (const auto& output : outputs->all)
        wl_output_destroy(output->proxy);
    if (outputs->registry) wl_registry_destroy(outputs->registry);
    delete std::exchange(outputs, nullptr);
}

} // namespace

void hearCompositorOutputs(std::function<void(QSize)> changing) {
    if (outputs || !qGuiApp) return;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display = native ? static_cast<wl_display*>(
                                 native->nativeResourceForIntegration(QByteArrayLiteral("wl_display")))
                           : nullptr;
    if (!display) return;
    outputs = new Outputs;
    outputs->changing = std::move(changing);
    // On the queue Qt dispatches its own events from, so that the outputs' news is heard in
    // turn with them, never after a size the compositor sent later.
    outputs->registry = wl_display_get_registry(display);
    wl_registry_add_listener(outputs->registry, &registryListener, nullptr);
    qAddPostRoutine(forgetOutputs);
}
