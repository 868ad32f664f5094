// The consent dialog: it freezes the game until the box is ticked and confirmed, stores
// the answer once and for all, and its link opens only web addresses and the game's own policy
// page. Also the main menu with the services, on a fresh store and after consent.
#include <filesystem>
#include <fstream>

#include <set>

#include "data/Keys.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/UIToggle.h"
#include "framework/ButtonFocus.h"
#include "scenes/Scenes.h"
#include "scenes/ServicesScene.h"
#include "services/AdmobController.h"
#include "services/MoreGames.h"
#include "services/PolicyAccept.h"
#include "services/ServiceConfig.h"
#include "tests/support/Fixture.h"
#include "tests/support/Taps.h"

namespace scene {
void buildMenu(eng::World& w);
}

using namespace eng;

namespace {

// On a fresh store, whatever other groups' fixtures write first.
class PolicyTest : public testing_support::WorldTest {
  protected:
    PolicyTest() {
        registerScenes();
        World::registerScene("Services", [](World& w) { scene::addServices(w); });
        World::registerScene("MenuWithServices", [](World& w) {
            scene::buildMenu(w);
            if (!w.find("Policy")) scene::addServices(w);  // until the menu adds them itself
        });
        config.policy.url = "https://example.com/policy";
        world.setBackend(&backend);
    }
    ~PolicyTest() override { ServiceConfig::reset(); }

    void load(const char* scene = "Services") {
        ServiceConfig::use(config);
        world.loadSceneNow(scene);
        frames(1);
    }
    SettingsStore& store() { return world.store(); }
    bool visible(const char* name) { return world.find(name) != nullptr; }
    // A press and release at the middle of a named object's collider.
    void tap(const char* name) {
        testing_support::queueTap(world, name);
        frames(1);
    }
    void tapCanvas(const char* name) {
        testing_support::queueCanvasTap(world, name);
        frames(1);
    }

    void press(Key k) {
        world.input.queueKey(k);
        frames(1);
    }
    std::string focused() {
        GameObject* f = Canvas::focused();
        return f ? f->name : "";
    }
    // Tabs until the focus is on that control; false when it is not in the round.
    bool tabTo(const std::string& name) {
        for (int k = 0; k < 8; ++k) {
            press(Key::Tab);
            if (focused() == name) return true;
        }
        return false;
    }

    ServiceConfig config;
    std::vector<std::string>& opened = backend.opened;
};

TEST_F(PolicyTest, TheDialogFreezesTheGameUntilConfirmedThenRestoresTheScaleBefore) {
    world.time.timeScale = 0.5f;
    load();
    ASSERT_TRUE(visible("policyDialog"));
    EXPECT_EQ(world.time.timeScale, 0);
    EXPECT_FALSE(visible("B_policy_yes"));
    double t = world.time.time;
    frames(30);
    EXPECT_EQ(world.time.time, t);

    tapCanvas("policy_toggle");
    tapCanvas("B_policy_yes");
    EXPECT_EQ(store().getInt(Keys::policy_accept), 1);
    EXPECT_EQ(world.time.timeScale, 0.5f);
    frames(1);
    EXPECT_FALSE(visible("policyDialog"));
    EXPECT_TRUE(world.findAll<PolicyAccept>(true).empty());
}

TEST_F(PolicyTest, CheckingUncheckingAndCheckingShowsHidesAndShowsTheConfirmButton) {
    load();
    for (bool on : {true, false, true}) {
        tapCanvas("policy_toggle");
        EXPECT_EQ(world.findFirst<UIToggle>()->isOn(), on);
        EXPECT_EQ(visible("B_policy_yes"), on);
    }
    EXPECT_FALSE(store().hasKey(Keys::policy_accept));  // only confirming stores it
}

TEST_F(PolicyTest, OnceAcceptedNoDialogShowsAndTheScaleIsLeftAlone) {
    store().setString(Keys::policy_accept, "any value");  // only its existence counts
    world.time.timeScale = 0.7f;
    load();
    EXPECT_FALSE(visible("policyDialog"));
    EXPECT_EQ(world.time.timeScale, 0.7f);
    EXPECT_TRUE(world.findAll<PolicyAccept>(true).empty());
}

TEST_F(PolicyTest, TheLinkOpensOnlyWebAddresses) {
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.com/policy", true},
        {"http://example.com/policy", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        config.policy.url = c.url;
        load();
        opened.clear();
        tapCanvas("B_policy_link");
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{});
        EXPECT_TRUE(visible("policyDialog"));  // the link does not answer the dialog
    }
}

// The shipped settings open the policy page that comes with the game, from its data
// folder (here the source tree's docs, beside the assets); the page says what is kept and
// what is sent. Without the page at hand the configured address is opened instead.
TEST_F(PolicyTest, TheShippedPolicyIsAPageThatComesWithTheGame) {
    ServiceConfig::reset();
    config = ServiceConfig::load(ServiceConfig::path());
    EXPECT_EQ(config.policy.url.find("example.com"), std::string::npos);
    load();
    opened.clear();
    tapCanvas("B_policy_link");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].rfind("file:///", 0), 0u) << opened[0];
    EXPECT_TRUE(isLocalFileAddress(opened[0]));
    std::filesystem::path page =
        std::filesystem::path(PAIRLINK_ASSETS_DIR) / ".." / "docs" / config.policy.file;
    std::ifstream in(page);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    for (const char* says :
         {"keeps on your device", "cross-promotion request", "package name", "Nothing else"})
        EXPECT_NE(text.find(says), std::string::npos) << says;

    config.policy.file = "missing-page.html";
    load();
    opened.clear();
    tapCanvas("B_policy_link");
    EXPECT_EQ(opened, std::vector<std::string>{config.policy.url});
}

TEST_F(PolicyTest, ABrokenTemplateNeverFreezesTheGame) {
    World::registerScene("Broken", [](World& w) {
        w.createObject("Policy")->addComponent<PolicyAccept>();  // no template
    });
    world.loadSceneNow("Broken");
    frames(1);
    EXPECT_EQ(world.time.timeScale, 1);
    EXPECT_TRUE(world.findAll<PolicyAccept>(true).empty());
}

TEST_F(PolicyTest, TheMenuOnAFreshStoreAsksOnceForConsent) {
    load("MenuWithServices");
    ASSERT_TRUE(visible("policyDialog"));
    // The play button lies under the check box row: the dialog takes the tap, not the menu.
    tap("B_play");
    frames(1);
    EXPECT_EQ(world.sceneName(), "MenuWithServices");
    EXPECT_TRUE(world.findFirst<UIToggle>()->isOn());

    tapCanvas("B_policy_yes");
    EXPECT_TRUE(store().hasKey(Keys::policy_accept));
    EXPECT_EQ(world.time.timeScale, 1);

    load("MenuWithServices");
    EXPECT_FALSE(visible("policyDialog"));
    EXPECT_EQ(world.time.timeScale, 1);
    EXPECT_EQ(world.findAll<AdmobController>(true).size(), 1u);
}

TEST_F(PolicyTest, TheKeyboardStaysInsideTheConsentDialog) {
    load("MenuWithServices");
    ASSERT_TRUE(visible("policyDialog"));
    std::set<std::string> round;
    for (int k = 0; k < 6; ++k) {
        press(Key::Tab);
        round.insert(focused());
        press(Key::Enter);  // whatever has the focus; never a button under the dialog
        ASSERT_EQ(world.sceneName(), "MenuWithServices");
        if (world.findFirst<UIToggle>()->isOn()) press(Key::Enter);  // untick: stay
    }
    EXPECT_EQ(round, (std::set<std::string>{"B_policy_link", "policy_toggle"}));
    EXPECT_EQ(opened, std::vector<std::string>(3, "https://example.com/policy"));
    press(Key::Back);
    press(Key::Left);
    EXPECT_EQ(world.sceneName(), "MenuWithServices");
    EXPECT_FALSE(world.platform.quitRequested());
    auto* focus = world.findFirst<ButtonFocus>();
    EXPECT_FALSE(focus && focus->focused);  // the menu's own focus never moved
    EXPECT_FALSE(store().hasKey(Keys::policy_accept));

    ASSERT_TRUE(tabTo("policy_toggle"));
    press(Key::Enter);
    EXPECT_TRUE(visible("B_policy_yes"));
    ASSERT_TRUE(tabTo("B_policy_yes"));  // reachable once ticked
    press(Key::Enter);
    EXPECT_TRUE(store().hasKey(Keys::policy_accept));
    EXPECT_EQ(world.time.timeScale, 1);
    EXPECT_FALSE(visible("policyDialog"));

    // With the dialog gone the keys reach the menu again.
    frames(1);
    press(Key::Tab);
    ASSERT_TRUE(focus && focus->focused);
}

TEST_F(PolicyTest, EscapeWithTheCrossPromotionListClosesOnlyTheList) {
    store().setInt(Keys::policy_accept, 1);
    config.crossPromotion.AppListEnable = true;
    config.crossPromotion.bundleID = "";  // nothing to fetch: the empty list still shows
    load("MenuWithServices");
    frames(1);
    Ref<GameObject> list(require(world.findFirst<MoreGames>(), "list")->gameObject());
    press(Key::Tab);
    auto* focus = world.findFirst<ButtonFocus>();
    EXPECT_FALSE(focus && focus->focused);  // the menu under the list takes no key
    press(Key::Back);
    EXPECT_FALSE(list);
    frames(2);
    EXPECT_FALSE(world.platform.quitRequested());
    press(Key::Back);  // the list gone, the menu's own back key quits
    EXPECT_TRUE(world.platform.quitRequested());
}

}  // namespace
