// Typed properties over a few settings keys. A read of a missing key creates it with
// its default; every write, and every such creation, is flushed to disk at once. The
// game itself uses only the two volumes.
#pragma once

class BaseProfile {
  public:
    int maxLevels = 20;

    bool isSound();
    void isSound(bool on);
    bool isMusic();
    void isMusic(bool on);
    float soundVolume();
    void soundVolume(float v);
    float musicVolume();
    void musicVolume(float v);
    int score();
    void score(int v);
    int gold();
    void gold(int v);
    int getStars(int id);
    void setStars(int id, int value);
    // One more than the highest level ever written.
    int levels();
    void levels(int value);
    void save();
};
