// A part of the engine that exists once per world and is made on first use (the
// immediate-mode GUI, the advertising layer): World::service<T>() makes it from the
// world and keeps it until the world goes. Its beginFrame runs at the start of every
// frame, before the input is read, in the order the services were made.
#pragma once

namespace eng {

class WorldService {
  public:
    virtual ~WorldService() = default;
    virtual void beginFrame() {}
};

}  // namespace eng
