// Every canvas text of the services in the player's language: the consent dialog, the
// house advert and banner, in each of the eleven languages.
#include "data/Keys.h"
#include "data/LocalizationText.h"
#include "engine/UIText.h"
#include "engine/ads/AdLayer.h"
#include "engine/ads/HouseProvider.h"
#include "scenes/ServicesScene.h"
#include "services/AdmobController.h"
#include "services/PolicyAccept.h"
#include "services/ServiceConfig.h"
#include "tests/support/Fixture.h"
#include "tests/support/LostCharacters.h"

using namespace eng;

namespace {

// Runs the services scene once per device language and compares what its text objects show with
// the English source. The constructor prepares the config and the language, and load() then
// publishes the config and builds the scene, so a test changes the store or config before calling
// it. The tests collect the shown texts and pass each one to expectTranslated, which applies the
// same checks to all languages but expects equality only for English.
class ServiceTextsTest : public testing_support::WorldTest,
                         public ::testing::WithParamInterface<const char*> {
  protected:
    ServiceTextsTest() {
        World::registerScene("Services", [](World& w) { scene::addServices(w); });
        config.ads.provider = "house";
        config.ads.bannerId = "banner-unit";
        config.ads.interId = "inter-unit";
        config.ads.houseFillDelay = 0.1;
        // The base constructor has already set English, so this must come after it, and before the
        // scene loads.
        world.platform.language = GetParam();
        code = LocalizationText::codeForDeviceLanguage(GetParam());
    }
    void load() {
        ServiceConfig::use(config);
        world.loadSceneNow("Services");
        frames(1);
    }
    // The config is static and the base fixture's reset does not cover it, so without this it
    // would leak into the next test.
    ~ServiceTextsTest() override { ServiceConfig::reset(); }

    // Shown text against the English it was made from, by object name.
    void expectTranslated(const std::string& name, const std::string& shown,
                          const std::string& english) {
        SCOPED_TRACE(name + ": " + shown);
        EXPECT_FALSE(shown.empty());
        // For "ES" this also checks opening marks: "Sí?" is reported, "¿Sí?" passes.
        EXPECT_EQ(testing_support::lostCharacter(shown, code), "");
        // A text left in English fails here, so a translation that happens to be spelled like the
        // English fails too.
        if (code == "EN")
            EXPECT_EQ(shown, english);
        else
            EXPECT_NE(shown, english);
        EXPECT_EQ(shown.find("[enter]"), std::string::npos);
    }
    std::string shownText(const char* name) {
        GameObject* o = require(world.find(name), name);
        return require(o->getComponent<UIText>(), name)->text;
    }

    ServiceConfig config;
    std::string code;
};

TEST_P(ServiceTextsTest, TheConsentDialogReadsInThePlayersLanguage) {
    load();
    PolicyAccept* accept = world.findFirst<PolicyAccept>();
    ASSERT_TRUE(accept);
    GameObject* dialog = require(world.find("policyDialog"), "dialog");
    // The template stays as the scene data wrote it: in English.
    auto english = accept->policyPrefab->getComponentsInChildren<UIText>(true);
    auto shown = dialog->getComponentsInChildren<UIText>(true);
    // Texts are paired by index, so both lists need the same length and order.
    ASSERT_EQ(shown.size(), english.size());
    // Keeps the loop from passing on an almost empty dialog.
    ASSERT_GE(shown.size(), 5u);
    for (size_t i = 0; i < shown.size(); ++i)
        expectTranslated(shown[i]->gameObject()->name, shown[i]->text, english[i]->text);
}

TEST_P(ServiceTextsTest, TheHouseAdvertAndBannerReadInThePlayersLanguage) {
    world.store().setInt(Keys::policy_accept, 1);  // no consent dialog in the way
    load();
    // Ten frames of 1/60 s are about 0.17 s, longer than the 0.1 s fill delay.
    frames(10);  // the interstitial and the banner fill
    AdmobController::SceneLoading();
    frames(1);
    ASSERT_TRUE(world.find(ads::HouseProvider::kPanel));
    // Default-constructed settings supply the English wording, so it is not repeated here.
    const ads::HouseSettings english;
    expectTranslated("house_ad_tag", shownText("house_ad_tag"), english.tag);
    expectTranslated("house_ad_text", shownText("house_ad_text"), english.text);
    expectTranslated("house_banner_text", shownText("house_banner_text"), english.bannerText);
}

// These are device language names, not codes; the constructor maps each one to its code.
INSTANTIATE_TEST_SUITE_P(Languages, ServiceTextsTest,
                         ::testing::Values("English", "Chinese", "German", "Spanish", "French",
                                           "Italian", "Japanese", "Korean", "Polish", "Portuguese",
                                           "Russian"));

}  // namespace
