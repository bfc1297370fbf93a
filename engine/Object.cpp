/*
 * Creates each object's shared handle block and number, and clears the block's pointer when the
 * object dies.
 */
#include "engine/Object.h"

#include "engine/StaticReset.h"

namespace engine {
namespace {
uint64_t nextInstanceId = 1;
StaticReset resetIds{nextInstanceId};
} // namespace

Object::Object() : handle_(std::make_shared<HandleBlock>()), instanceId_(nextInstanceId++) {
    handle_->object = this;
}

Object::~Object() { handle_->object = nullptr; }

} // namespace engine
