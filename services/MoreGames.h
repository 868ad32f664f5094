// The cross-promotion panel: once per scene start it posts the game's package id to the
// endpoint, reads the JSON list of promoted games and fetches their icons, then draws
// one wide button per game with the immediate-mode GUI over the whole view; a tap opens
// that game's address. A status log (`errors`) is drawn at the top left in any case.
// Requests never block a frame: they are polled by timed routines on the main loop.
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/gui/Gui.h"
#include "engine/net/HttpClient.h"

class MoreGames : public eng::ComponentT<MoreGames> {
  public:
    std::string URL;
    std::string bundleID;
    std::string rawData;
    eng::Vec2 scrollPosition{0, 0};
    eng::gui::Texture background;
    float size = 0;
    std::map<std::string, eng::gui::Texture> icons;
    std::vector<std::string> iconURLs;
    std::vector<std::string> names;
    std::vector<std::string> urls;
    bool AppListEnable = false;
    std::string errors;

    // Limits on what comes from outside.
    float timeoutSeconds = 10;
    size_t maxReplyBytes = 1 << 20;
    size_t maxIconBytes = 512 << 10;
    size_t maxGames = 50;

    void start() override;
    void update() override;  // the GUI pass
    bool ticksOnDemand() const override { return true; }
    void onDestroy() override;
    void fields(eng::FieldVisitor& v) override;

    void POST();
    void Parse();
    void LoadIcon(const std::string& url);

  private:
    eng::Routine post();
    eng::Routine loadIcon(std::string url);
    void onGUI();
    void note(const std::string& line);

    // A copy of the component starts with no requests of its own.
    struct OwnClient {
        std::shared_ptr<eng::net::HttpClient> client;
        OwnClient() = default;
        OwnClient(const OwnClient&) {}
        OwnClient& operator=(const OwnClient&) { return *this; }
    };
    eng::net::HttpClient& client();
    // Sends with this panel's timeout and the given size cap.
    std::shared_ptr<const eng::net::HttpTransfer> send(eng::net::HttpRequest request,
                                                       size_t maxBytes);

    OwnClient own_;
    std::set<std::string> requested_;  // icon addresses already asked for
};
