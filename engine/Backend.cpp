#include "engine/Backend.h"

namespace engine {
namespace {
std::unique_ptr<Backend>& slot() {
    static std::unique_ptr<Backend> backend = std::make_unique<NullBackend>();
    return backend;
}
} // namespace

Backend& CurrentBackend() { return *slot(); }

void SetBackend(std::unique_ptr<Backend> backend) {
    if (slot()) slot()->Shutdown();
    slot() = backend ? std::move(backend) : std::make_unique<NullBackend>();
}

} // namespace engine
