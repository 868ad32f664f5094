/*
 * Swaps the text of a UIText for the one in the current language when the component wakes. The
 * fields are filled beforehand or through set(), which runs awake again if the component has
 * already woken. Asking for the language goes through Localize, so interface texts and labels
 * agree on it.
 */
#include "data/LocalizeText.h"

#include "data/LocalizationText.h"
#include "data/Localize.h"
#include "engine/GameObject.h"
#include "engine/UIText.h"
#include "engine/base/Strings.h"

using namespace eng;

std::string LocalizeText::language() {
    Localize::instance();  // chooses the run's language on first use
    return LocalizationText::GetLanguage();
}

std::string LocalizeText::lines(std::string text) {
    return eng::replaceAll(text, "[enter]", "\n");
}

void LocalizeText::set(const InterfaceText& t) {
    text_ch = t.CH;
    text_de = t.DE;
    text_es = t.ES;
    text_fr = t.FR;
    text_it = t.IT;
    text_jp = t.JP;
    text_ko = t.KO;
    text_pl = t.PL;
    text_pt = t.PT;
    text_ru = t.RU;
    if (awoken()) awake();  // added to an object that was already active
}

void LocalizeText::awake() {
    UIText* ui = gameObject()->getComponent<UIText>();
    if (!ui) return;
    // The order must match the fields of InterfaceText, English first. The text now on the object
    // goes in as the English one, so a rerun builds on whatever the last run left there.
    InterfaceText t{ui->text, text_ch, text_de, text_es, text_fr, text_it,
                    text_jp,  text_ko, text_pl, text_pt, text_ru};
    ui->text = lines(t.in(language()));
}

void LocalizeText::fields(FieldVisitor& v) {
    v.field("text_ch", text_ch);
    v.field("text_de", text_de);
    v.field("text_es", text_es);
    v.field("text_fr", text_fr);
    v.field("text_it", text_it);
    v.field("text_jp", text_jp);
    v.field("text_ko", text_ko);
    v.field("text_pl", text_pl);
    v.field("text_pt", text_pt);
    v.field("text_ru", text_ru);
}
