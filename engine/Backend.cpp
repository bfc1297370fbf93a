/*
 * Holds the backend in use, never null: SetBackend shuts the old one down before replacing it, and
 * a null argument installs a NullBackend instead.
 */
#include "engine/Backend.h"

#include "engine/EngineContext.h"

namespace engine {
namespace {
struct Current {
    std::unique_ptr<Backend> backend = std::make_unique<NullBackend>();
};
EngineState<Current> current;

std::unique_ptr<Backend>& slot() { return current->backend; }
} // namespace

Backend& CurrentBackend() { return *slot(); }

void SetBackend(std::unique_ptr<Backend> backend) {
    if (slot()) slot()->Shutdown();
    slot() = backend ? std::move(backend) : std::make_unique<NullBackend>();
}

} // namespace engine
