/*
 * Reads and writes single settings through the current world's store, so a world must be current
 * before any call. Getters and setters all go through the four helpers below, which commit after
 * each write. Reading is therefore not free of side effects: the first read of a missing key
 * stores its default.
 */
#include "data/BaseProfile.h"

#include "data/Keys.h"
#include "engine/World.h"
#include "engine/base/Log.h"

using eng::SettingsStore;

namespace {
SettingsStore& store() {
    return eng::World::current().store();
}

int readInt(const std::string& key, int absent) {
    SettingsStore& s = store();
    if (!s.hasKey(key)) {
        s.setInt(key, absent);
        s.commit();
    }
    return s.getInt(key);
}
void writeInt(const std::string& key, int v) {
    store().setInt(key, v);
    store().commit();
}
float readFloat(const std::string& key, float absent) {
    SettingsStore& s = store();
    if (!s.hasKey(key)) {
        s.setFloat(key, absent);
        s.commit();
    }
    return s.getFloat(key);
}
void writeFloat(const std::string& key, float v) {
    store().setFloat(key, v);
    store().commit();
}
}  // namespace

bool BaseProfile::isSound() {
    // Only a stored 1 means on; any other number reads as off.
    return readInt(Keys::isSound, 1) == 1;
}
void BaseProfile::isSound(bool on) {
    writeInt(Keys::isSound, on ? 1 : 0);
}
bool BaseProfile::isMusic() {
    return readInt(Keys::isMusic, 1) == 1;
}
void BaseProfile::isMusic(bool on) {
    writeInt(Keys::isMusic, on ? 1 : 0);
}
float BaseProfile::soundVolume() {
    return readFloat(Keys::soundVolume, 1.0f);
}
void BaseProfile::soundVolume(float v) {
    writeFloat(Keys::soundVolume, v);
}
float BaseProfile::musicVolume() {
    return readFloat(Keys::musicVolume, 1.0f);
}
void BaseProfile::musicVolume(float v) {
    writeFloat(Keys::musicVolume, v);
}
int BaseProfile::score() {
    return readInt(Keys::score, 0);
}
void BaseProfile::score(int v) {
    writeInt(Keys::score, v);
}
int BaseProfile::gold() {
    return readInt(Keys::gold, 0);
}
void BaseProfile::gold(int v) {
    writeInt(Keys::gold, v);
}
int BaseProfile::getStars(int id) {
    return readInt(Keys::levelStars(id), 0);
}
void BaseProfile::setStars(int id, int value) {
    writeInt(Keys::levelStars(id), value);
}
int BaseProfile::levels() {
    return readInt(Keys::maxLevel, 1);
}

// Stores value + 1 and never lowers the record. After levels(5) the key holds 6, so a second
// levels(5) stops at 6 > 5, while levels(6) stores 7. The key is tested first because levels()
// would create it with 1.
void BaseProfile::levels(int value) {
    if (store().hasKey(Keys::maxLevel) && levels() > value) return;
    eng::Log::line("save");
    writeInt(Keys::maxLevel, value + 1);
}

void BaseProfile::save() {
    store().commit();
}
