/*
 * Walks the object tree and builds JSON from it, from world to object to component. Each component
 * describes itself: its fields() calls back into a visitor with one name and value at a time, and
 * the visitor collects these under its root. The descent leaves out destroyed objects and
 * components, and a child switched off hides its whole subtree. An object passed straight to
 * dumpObject is written even when inactive, since that test is made by whoever descends to it.
 */
#include "app/Dump.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

using nlohmann::json;
using namespace eng;

namespace {

// Floats as their shortest decimal form (0.2, not 0.20000000298).
json num(float f) {
    // JSON has no way to write infinity or NaN, so both become null.
    if (!std::isfinite(f)) return nullptr;
    // The fewest digits that read back as the same float (what to_chars would give;
    // not every standard library has the float overload).
    char buf[32];
    // Nine significant digits are enough to restore any 32-bit float, so buf holds a faithful text
    // even if the loop runs out. For 0.2f the first try prints 0.2, which reads back equal and
    // stops it.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, double(f));
        if (std::strtof(buf, nullptr) == f) break;
    }
    // Read back as a double on purpose: widening f itself would bring the long tail of digits back
    // into the output.
    return std::strtod(buf, nullptr);
}
json vec(Vec3 v) {
    return json::array({num(v.x), num(v.y), num(v.z)});
}

class JsonFields : public FieldVisitor {
  public:
    json root = json::object();

    // Inside a list every value is an element; outside, a named field.
    void put(const char* name, json v) {
        // The innermost open list takes the value and its name is dropped. Outside a list a value
        // without a name is dropped.
        if (!lists_.empty())
            lists_.back().second.push_back(std::move(v));
        else if (name)
            root[name] = std::move(v);
    }
    void value(const char* n, bool& v) override { put(n, v); }
    void value(const char* n, int& v) override { put(n, v); }
    void value(const char* n, float& v) override { put(n, num(v)); }
    void value(const char* n, double& v) override { put(n, std::isfinite(v) ? json(v) : json()); }
    void value(const char* n, std::string& v) override { put(n, v); }
    void value(const char* n, Vec2& v) override { put(n, json::array({num(v.x), num(v.y)})); }
    void value(const char* n, Vec3& v) override { put(n, vec(v)); }
    void value(const char* n, Color& v) override {
        put(n, json::array({num(v.r), num(v.g), num(v.b), num(v.a)}));
    }
    void value(const char* n, std::shared_ptr<const Sprite>& v) override {
        put(n, v ? json(v->name) : json(nullptr));
    }
    // A reference is written as its target's name, not as the target's contents, so objects that
    // point at each other cannot make the dump recurse forever.
    void ref(const char* n, RefSlot& slot) override {
        GameObject* o = slot.object();
        put(n, o ? json(o->name) : json(nullptr));
    }
    void beginList(const char* n) override { lists_.push_back({n ? n : "", json::array()}); }
    void endList() override {
        // The finished list leaves the stack before put runs, so put sees the list around it, or
        // root. Popped later, the array would be appended to itself.
        auto [name, arr] = std::move(lists_.back());
        lists_.pop_back();
        put(name.c_str(), std::move(arr));
    }

  private:
    std::vector<std::pair<std::string, json>> lists_;
};

}  // namespace

json dumpComponent(Component& c) {
    JsonFields f;
    c.fields(f);
    return {{"type", c.typeName()}, {"enabled", c.enabled()}, {"fields", f.root}};
}

json dumpObject(const GameObject& o) {
    json comps = json::array();
    for (auto& c : o.components())
        if (!c->destroyed()) comps.push_back(dumpComponent(*c));
    json kids = json::array();
    for (auto* ch : o.children())
        if (!ch->destroyed() && ch->activeSelf()) kids.push_back(dumpObject(*ch));
    return {{"name", o.name},
            {"active", o.activeInHierarchy()},
            {"position", vec(o.position())},
            {"localPosition", vec(o.localPosition)},
            {"localScale", vec(o.localScale)},
            {"rotation", num(o.rotation())},
            {"components", comps},
            {"children", kids}};
}

json dumpTree(const World& w) {
    json roots = json::array();
    for (auto* r : w.roots())
        if (!r->destroyed() && r->activeSelf()) roots.push_back(dumpObject(*r));
    const auto& said = w.platform.assistive.announced();
    return {{"scene", w.sceneName()},
            {"objects", roots},
            {"announced", std::vector<std::string>(said.begin(), said.end())}};
}
