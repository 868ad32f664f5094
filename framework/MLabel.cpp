/*
 * Passes a label's text, size, colour and sorting through to the TextMesh on its object, holding
 * no second copy of the text. awake() makes sure that mesh exists, and start() applies the sorting
 * fields and may clone the object as a shadow. Later text changes reach the shadow only through
 * upText().
 */
#include "framework/MLabel.h"

#include "data/LocalizationText.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/base/Strings.h"
#include "framework/TextWrap.h"

using namespace eng;

void MLabel::awake() {
    if (!gameObject()->getComponent<TextMesh>()) gameObject()->addComponent<TextMesh>();
}

// Lets a caller test for the mesh first, as mesh() requires one.
bool MLabel::hasText() const {
    return gameObject()->getComponent<TextMesh>() != nullptr;
}

TextMesh* MLabel::mesh() const {
    return require(gameObject()->getComponent<TextMesh>(), "text of ", gameObject()->name);
}

std::string MLabel::wrap(const std::string& t, int fontSize, float width) const {
    return wrapToWidth(t, LocalizationText::GetLanguage(), fontSize, width);
}

void MLabel::start() {
    lname(L_name.empty() ? "Default" : L_name);
    layer(L_order);
    // Turns a typed backslash followed by n into a real line break.
    text(replaceAll(text(), "\\n", "\n"));
    if (!shadow) return;
    GameObject* self = gameObject();
    GameObject* copy = world().instantiate(self, self);
    copy->localScale = {1, 1, 1};
    // upText() searches for exactly this name, so renaming the label afterwards loses its shadow.
    copy->name = self->name + "(sh)";
    if (auto* l = copy->getComponent<MLabel>()) {
        // With the flag still set, the copy's own start() would make another shadow, and so on.
        l->shadow = false;
        // Set on the field because the copy's start() writes L_order to its mesh: a label at 5
        // gets its shadow at 4.
        l->L_order = L_order - 1;
        copy->setPosition(self->position() + position);
        l->textColor(color);
    }
    ob_shadow = copy;
}

std::string MLabel::text() const {
    return mesh()->text;
}
void MLabel::text(const std::string& t) {
    mesh()->text = t;
}
float MLabel::textSize() const {
    return mesh()->characterSize;
}
void MLabel::textSize(float size) {
    mesh()->characterSize = size;
}
Color MLabel::textColor() const {
    return mesh()->color;
}
void MLabel::textColor(Color c) {
    mesh()->color = c;
}
std::string MLabel::lname() const {
    return mesh()->sortingLayerName;
}
void MLabel::lname(const std::string& l) {
    mesh()->sortingLayerName = l;
}
int MLabel::layer() const {
    return mesh()->sortingOrder;
}
void MLabel::layer(int order) {
    mesh()->sortingOrder = order;
}

// Needs the shadow to exist already. The search covers the world by name, so labels with shadows
// need distinct names.
void MLabel::upText() {
    GameObject* sh =
        require(world().find(gameObject()->name + "(sh)"), "shadow of ", gameObject()->name);
    require(sh->getComponent<TextMesh>(), "text of ", sh->name)->text = text();
}

void MLabel::fields(FieldVisitor& v) {
    MUIComponent::fields(v);
    v.field("L_name", L_name);
    v.field("L_order", L_order);
    v.field("shadow", shadow);
    v.field("position", position);
    v.field("color", color);
    v.field("ob_shadow", ob_shadow);
    v.field("magikNumber", magikNumber);
    v.field("translateThis", translateThis);
}
