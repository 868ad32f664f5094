/*
 * Turns each trigger contact into a log line naming both objects, and keeps no state between
 * contacts.
 */
#include "framework/OnColliz.h"

#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/base/Log.h"

using namespace eng;

namespace {
// `other` may be null; the line is still written, with a fixed text in place of the name.
std::string contact(const Component& self, const BoxCollider2D* other) {
    return self.gameObject()->name + " with " +
           (other ? other->gameObject()->name : std::string("a destroyed object"));
}
}  // namespace

void OnColliz::onTriggerEnter(BoxCollider2D* other) {
    Log::line("Trigger enter: " + contact(*this, other));
}

void OnColliz::onTriggerExit(BoxCollider2D* other) {
    Log::line("Trigger exit: " + contact(*this, other));
}
