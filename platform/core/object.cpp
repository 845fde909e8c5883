/*
 * Numbers objects from 1 upwards and clears the shared life token on destruction.
 */
#include "platform/core/object.hpp"

namespace ember {
namespace {
std::int64_t nextInstanceId = 1;
}

Object::Object() : life_(std::make_shared<detail::LifeToken>()), instanceId_(nextInstanceId++) {}

Object::~Object() { life_->alive = false; }

}  // namespace ember
