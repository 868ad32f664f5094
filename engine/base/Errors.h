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

// Returns p, or throws NullReferenceError naming what was missing.
template <class T>
T* require(T* p, const std::string& what) {
    if (!p) throw NullReferenceError(what);
    return p;
}

}  // namespace eng
