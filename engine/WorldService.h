// A part of the engine that exists once per world and is made on first use (the
// immediate-mode GUI, the advertising layer): World::service<T>() makes it from the
// world and keeps it until the world goes. Its beginFrame runs at the start of every
// frame, before the input is read, in the order the services were made.
#pragma once
#include <limits>

namespace eng {

class WorldService {
  public:
    virtual ~WorldService() = default;
    virtual void beginFrame() {}
    // Real seconds until the service next changes something on its own (a timer it
    // keeps), for the world's rest; infinite when only input or the game moves it.
    virtual double secondsUntilDue() const { return std::numeric_limits<double>::infinity(); }
};

}  // namespace eng
