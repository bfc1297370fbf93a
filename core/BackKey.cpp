#include "core/BackKey.h"

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/StaticReset.h"
#include "engine/Time.h"

#include <cstdint>

namespace BackKey {
namespace {
// The frame whose press was taken (frame 0 is before the first step, where nothing is pressed).
uint64_t takenInFrame = 0;
engine::StaticReset statics_{takenInFrame};
} // namespace

bool Take() {
    if (!engine::Input::GetKeyUp(engine::Key::Escape) || engine::Application::IsPaused()) return false;
    uint64_t frame = engine::Time::frameCount();
    if (takenInFrame == frame) return false;
    takenInFrame = frame;
    return true;
}

} // namespace BackKey
