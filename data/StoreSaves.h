// The settings store as the saved-game codec sees it.
#pragma once
#include "engine/store/SettingsStore.h"
#include "model/SavedGame.h"

// Forwards each call to a store it does not own, so that store must outlive this object.
class StoreSaves : public model::SaveStore {
  public:
    explicit StoreSaves(eng::SettingsStore& st) : st_(st) {}
    // Tests the stored type, not just the key's presence: a key held as a Float answers false here
    // and true from hasFloat.
    bool hasInt(const std::string& key) const override {
        return st_.typeOf(key) == eng::ValueType::Int;
    }
    bool hasFloat(const std::string& key) const override {
        return st_.typeOf(key) == eng::ValueType::Float;
    }
    int32_t getInt(const std::string& key) const override { return st_.getInt(key); }
    float getFloat(const std::string& key) const override { return st_.getFloat(key); }
    void setInt(const std::string& key, int32_t v) override { st_.setInt(key, v); }
    void setFloat(const std::string& key, float v) override { st_.setFloat(key, v); }

  private:
    eng::SettingsStore& st_;
};
