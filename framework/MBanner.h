// Size of an advertising banner strip in pixels (320 x 50 proportions).
#pragma once

class MBanner {
  public:
    static void resize();
    static float width() { return _width; }
    static float height() { return _height; }

  private:
    static inline float _width = 0, _height = 0;
};
