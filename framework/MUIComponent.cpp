#include "framework/MUIComponent.h"

#include <iterator>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "framework/MApplication.h"

using namespace eng;

void MUIComponent::start() {
    OnResize();
    OnInit();
}

namespace {
// How an alignment holds one axis: whether it places it at all, where the anchor lies
// across the view area (0 the low edge, 0.5 the middle, 1 the high edge), and how far
// the centre sits from the anchor in the component's own size, so it stays inside.
struct Hold {
    bool placed;
    float across;
    float inset;
};
constexpr Hold kKeep{false, 0, 0}, kLow{true, 0, 0.5f}, kMid{true, 0.5f, 0}, kHigh{true, 1, -0.5f};

struct Placement {
    AligmentType type;
    Hold x, y;
};
// One row per alignment, in the order of its values.
constexpr Placement kPlacements[] = {
    {AligmentType::LEFT, kLow, kKeep},         {AligmentType::RIGHT, kHigh, kKeep},
    {AligmentType::BOTTOM, kKeep, kLow},       {AligmentType::TOP, kKeep, kHigh},
    {AligmentType::LEFT_CENTER, kLow, kMid},   {AligmentType::RIGHT_CENTER, kHigh, kMid},
    {AligmentType::BOTTOM_CENTER, kMid, kLow}, {AligmentType::TOP_CENTER, kMid, kHigh},
    {AligmentType::BOTTOM_LEFT, kLow, kLow},   {AligmentType::BOTTOM_RIGHT, kHigh, kLow},
    {AligmentType::TOP_LEFT, kLow, kHigh},     {AligmentType::TOP_RIGHT, kHigh, kHigh},
    {AligmentType::CENTER, kMid, kMid},        {AligmentType::NONE, kKeep, kKeep},
};
constexpr bool rowsInOrder() {
    for (size_t i = 0; i < std::size(kPlacements); ++i)
        if (size_t(kPlacements[i].type) != i) return false;
    return std::size(kPlacements) == size_t(AligmentType::NONE) + 1;
}
static_assert(rowsInOrder(), "one placement row per alignment, in order");
}  // namespace

void MUIComponent::OnResize() {
    MApplication& app = MApplication::instance();
    bool narrow = narrowBelow > 0 && app.worldViewArea.width < narrowBelow;
    AligmentType type = narrow ? narrowAligment : aligment;
    Vec2 padding = narrow ? narrowPadding : aligmentPadding;
    if (type == AligmentType::NONE) return;
    const Rect& V = app.viewArea;
    float s = app.scaleFactor;
    size_t i = size_t(type);
    const Placement& row = kPlacements[i < std::size(kPlacements) ? i : size_t(AligmentType::NONE)];
    float sx = 0, sy = 0;
    if (row.x.placed) sx = V.x + V.width * row.x.across + padding.x * s;
    if (row.y.placed) sy = V.y + V.height * row.y.across + padding.y * s;
    Camera* cam = require(Camera::main(), "main camera");
    Vec3 a = cam->screenToWorld({sx, sy, 0});
    float w = width_clear(), h = height_clear();
    if (row.x.placed) x(a.x + w * row.x.inset);
    if (row.y.placed) y(a.y + h * row.y.inset);
}

void MUIComponent::setAligment(AligmentType type, Vec2 padding) {
    aligment = type;
    aligmentPadding = padding;
    OnResize();
}

void MUIComponent::setAligment(AligmentType type) {
    setAligment(type, {0, 0});
}

void MUIComponent::fields(FieldVisitor& v) {
    MSprite::fields(v);
    v.field("aligment", aligment);
    v.field("aligmentPadding", aligmentPadding);
    v.field("narrowBelow", narrowBelow);
    v.field("narrowAligment", narrowAligment);
    v.field("narrowPadding", narrowPadding);
}
