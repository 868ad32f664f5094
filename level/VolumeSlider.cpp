/*
 * Turns a pointer position into a volume and draws the volume back as fill, knob, label and
 * button. Press and drag both go through setFromPointer, which stores the value with setVolume and
 * then calls show; show reads the stored volume again, so it also serves when something else
 * changed it.
 */
#include "level/VolumeSlider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/MMusic.h"
#include "audio/MSound.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"

using namespace eng;

float VolumeSlider::valueAt(float worldX) const {
    GameObject* t = track.get() ? track.get() : gameObject();
    Vec3 local = t->inverseTransformPoint({worldX, t->position().y, 0});
    // Local x runs from -width/2 to width/2. With width 2.4, x 0.6 gives 0.6 / 2.4 + 0.5 = 0.75; a
    // pointer past either end is clamped to 0 or 1.
    float v = width > 0 ? local.x / width + 0.5f : 0;
    return std::clamp(std::round(v * 100) / 100, 0.0f, 1.0f);
}

void VolumeSlider::setFromPointer() {
    Camera* cam = require(Camera::main(), "main camera");
    Vec2 s = world().input.pointer();
    float v = valueAt(cam->screenToWorld({s.x, s.y, 0}).x);
    setVolume(kind, v);
    show();
}

void VolumeSlider::onPointerDown() {
    setFromPointer();
}

void VolumeSlider::onPointerDrag() {
    setFromPointer();
}

void VolumeSlider::onPointerUp() {
    if (kind != VolumeKind::Sound) return;
    if (GameObject* click = World::current().find("Click"))
        if (auto* snd = click->getComponent<MSound>()) snd->play();
}

void VolumeSlider::show() {
    float v = volumeOf(kind);
    if (GameObject* f = fill.get()) f->localScale.x = fillScale * v;
    // The inverse of valueAt: 0.75 puts the knob at 0.25 * 2.4 = 0.6.
    if (GameObject* k = knob.get()) k->localPosition.x = (v - 0.5f) * width;
    if (GameObject* p = percent.get())
        if (auto* l = p->getComponent<MLabel>())
            l->text(std::to_string(int(std::lround(v * 100))) + " %");
    if (GameObject* b = button.get())
        if (auto* mb = b->getComponent<MButton>()) showVolume(mb, kind);
}

void VolumeSlider::fields(FieldVisitor& v) {
    v.field("width", width);
    v.field("fillScale", fillScale);
    v.field("track", track);
    v.field("fill", fill);
    v.field("knob", knob);
    v.field("percent", percent);
    v.field("button", button);
}
