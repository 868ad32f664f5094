// Interface texts in the player's language: the English on the text itself, every other
// language beside it, "[enter]" as a line break.
#include "data/LocalizeText.h"
#include "engine/UIText.h"
#include "tests/support/Fixture.h"

using namespace eng;

namespace {

const InterfaceText kHello{
    "Hello[enter]there",
    "你好",
    "Hallo",
    "Hola",
    "Bonjour",
    "Ciao",
    "こんにちは",
    "안녕하세요",
    "",  // no Polish: the English stays
    "Olá",
    "При[enter]вет",
};

class LocalizeTextTest : public testing_support::WorldTest {
  protected:
    // An interface text that is built hidden, as the scene data builds its templates,
    // and then shown.
    UIText* shownText(const InterfaceText& t) {
        GameObject* o = world.createObject("text");
        o->setActive(false);
        o->addComponent<UIText>()->text = t.EN;
        o->addComponent<LocalizeText>()->set(t);
        o->setActive(true);
        return o->getComponent<UIText>();
    }
};

TEST_F(LocalizeTextTest, TheTextOfTheDeviceLanguageWithItsLineBreaks) {
    const std::pair<const char*, const char*> cases[] = {
        {"Russian", "При\nвет"},    {"German", "Hallo"},         {"Japanese", "こんにちは"},
        {"Chinese", "你好"},        {"Korean", "안녕하세요"},    {"Spanish", "Hola"},
        {"French", "Bonjour"},      {"Italian", "Ciao"},         {"Portuguese", "Olá"},
        {"Polish", "Hello\nthere"}, {"English", "Hello\nthere"}, {"Swedish", "Hello\nthere"},
    };
    for (const auto& [language, want] : cases) {
        Localize::reset();
        LocalizationText::reset();
        world.platform.language = language;
        EXPECT_EQ(shownText(kHello)->text, want) << language;
        EXPECT_EQ(kHello.text(), want) << language;
    }
}

TEST_F(LocalizeTextTest, ACopyOfAHiddenTemplateIsTranslatedWhenShown) {
    world.platform.language = "German";
    GameObject* tpl = world.createObject("template");
    tpl->setActive(false);
    GameObject* o = world.createObject("text", tpl);
    o->addComponent<UIText>()->text = kHello.EN;
    o->addComponent<LocalizeText>()->set(kHello);
    GameObject* copy = world.instantiate(tpl);
    EXPECT_EQ(o->getComponent<UIText>()->text, kHello.EN);  // not shown yet
    copy->setActive(true);
    EXPECT_EQ(copy->getComponentsInChildren<UIText>().front()->text, "Hallo");
    // Added to a text already on screen, it takes effect at once.
    GameObject* live = world.createObject("live");
    live->addComponent<UIText>()->text = "Hello";
    live->addComponent<LocalizeText>()->set(kHello);
    EXPECT_EQ(live->getComponent<UIText>()->text, "Hallo");
}

}  // namespace
