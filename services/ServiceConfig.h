// The build's settings of the services (advertising unit ids and test devices, the
// cross-promotion endpoint and package id, the policy address, the leaderboard's
// server), read from a JSON file that the app names; by default config/services.json beside the
// assets folder. A missing or malformed file, or a field of the wrong type, logs a line and leaves
// the built-in default: the "none" ad provider and empty ids and addresses.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

struct ServiceConfig {
    struct Ads {
        std::string provider = "none";  // "none" or "house"
        std::string bannerId, interId, rewardId;
        std::vector<std::string> testDevices;  // 32 hex digits each
        float timeoutAds = 20;
        double houseFillDelay = 1.0;
        double houseRewardAfter = 5.0;
    } ads;
    struct CrossPromotion {
        std::string url;
        std::string bundleID;
        bool AppListEnable = false;
        float timeoutSeconds = 10;
    } crossPromotion;
    struct Leaderboard {
        std::string url;  // the daily leaderboard's server; empty: not connected
    } leaderboard;
    struct Policy {
        std::string url;   // the page to open: an address, or a page beside the game's own
        std::string file;  // a page shipped with the game's data, opened instead if found
    } policy;

    // Reads JSON text; every field found wrong is described in `problems`.
    static ServiceConfig parse(const std::string& text, std::vector<std::string>& problems);
    // Reads a file, logging what was wrong with it. A file that is not a regular file
    // (a FIFO, a device) or holds more than kMaxBytes is refused whole.
    static ServiceConfig load(const std::filesystem::path& file);
    static constexpr size_t kMaxBytes = 1 << 20;

    // The file current() reads; set by the app before the first scene.
    static void setPath(std::filesystem::path file);
    static std::filesystem::path path();
    // Read on first use (and again after setPath), then kept for the run.
    static const ServiceConfig& current();
    // Replaces the settings in force (tests).
    static void use(ServiceConfig config);
    static void reset();
};
