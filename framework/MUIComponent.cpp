#include "framework/MUIComponent.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "framework/MApplication.h"

using namespace eng;

void MUIComponent::start() {
    OnResize();
    OnInit();
}

void MUIComponent::OnResize() {
    if (aligment == AligmentType::NONE) return;
    MApplication& app = MApplication::instance();
    const Rect& V = app.viewArea;
    float s = app.scaleFactor;
    Vec2 p = aligmentPadding;
    enum Axis { Keep, Low, Mid, High };
    Axis hx = Keep, vy = Keep;
    switch (aligment) {
        case AligmentType::LEFT:
            hx = Low;
            break;
        case AligmentType::RIGHT:
            hx = High;
            break;
        case AligmentType::BOTTOM:
            vy = Low;
            break;
        case AligmentType::TOP:
            vy = High;
            break;
        case AligmentType::LEFT_CENTER:
            hx = Low;
            vy = Mid;
            break;
        case AligmentType::RIGHT_CENTER:
            hx = High;
            vy = Mid;
            break;
        case AligmentType::BOTTOM_CENTER:
            hx = Mid;
            vy = Low;
            break;
        case AligmentType::TOP_CENTER:
            hx = Mid;
            vy = High;
            break;
        case AligmentType::BOTTOM_LEFT:
            hx = Low;
            vy = Low;
            break;
        case AligmentType::BOTTOM_RIGHT:
            hx = High;
            vy = Low;
            break;
        case AligmentType::TOP_LEFT:
            hx = Low;
            vy = High;
            break;
        case AligmentType::TOP_RIGHT:
            hx = High;
            vy = High;
            break;
        case AligmentType::CENTER:
            hx = Mid;
            vy = Mid;
            break;
        case AligmentType::NONE:
            break;
    }
    float sx = 0, sy = 0;
    if (hx == Low) sx = V.x + p.x * s;
    if (hx == High) sx = V.xMax() + p.x * s;
    if (hx == Mid) sx = V.x + V.width * 0.5f + p.x * s;
    if (vy == Low) sy = V.y + p.y * s;
    if (vy == High) sy = V.yMax() + p.y * s;
    if (vy == Mid) sy = V.y + V.height * 0.5f + p.y * s;
    Camera* cam = require(Camera::main(), "main camera");
    Vec3 a = cam->screenToWorld({sx, sy, 0});
    float w = width_clear(), h = height_clear();
    if (hx == Low) x(a.x + w * 0.5f);
    if (hx == High) x(a.x - w * 0.5f);
    if (hx == Mid) x(a.x);
    if (vy == Low) y(a.y + h * 0.5f);
    if (vy == High) y(a.y - h * 0.5f);
    if (vy == Mid) y(a.y);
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
}
