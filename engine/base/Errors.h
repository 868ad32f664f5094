// The null-reference error: a lookup of something that is not there. The engine
// catches it at every callback boundary, logs it and goes on with the next callback.
#pragma once
#include <stdexcept>
#include <string>

namespace eng {

class NullReferenceError : public std::runtime_error {
  public:
    explicit NullReferenceError(const std::string& what)
        : std::runtime_error("NullReferenceException: " + what) {}
};

// Returns p, or throws NullReferenceError naming what was missing. The text is made into
// a string only when it is thrown: lookups on hot paths pass a literal.
template <class T>
T* require(T* p, const char* what) {
    if (!p) throw NullReferenceError(what);
    return p;
}
// "what" + "name", joined only when thrown: require(r, "renderer of ", o->name).
template <class T>
T* require(T* p, const char* what, const std::string& name) {
    if (!p) throw NullReferenceError(what + name);
    return p;
}
template <class T>
T* require(T* p, const std::string& what) {
    if (!p) throw NullReferenceError(what);
    return p;
}

}  // namespace eng
