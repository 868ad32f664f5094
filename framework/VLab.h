// The scene base with the object routines the board and the screens share: find by
// name, clone a template into place, swap an image, tint channel by channel (kKeep
// keeps a colour channel, kKeepAlpha keeps alpha), a percentage coin toss, and timed
// moves. None of them uses the state of the component that calls it.
#pragma once
#include <string>

#include "engine/Routine.h"
#include "framework/MScene.h"

class VLab : public eng::ComponentT<VLab, MScene> {
  public:
    // Channels in 0..255; these values leave a channel as it is.
    static constexpr int kKeep = 777;       // red, green or blue
    static constexpr int kKeepAlpha = 666;  // alpha
    static void VcolorSprite(eng::GameObject* ob, int r, int g, int b, int a);
    static void Vsprite(eng::GameObject* ob, const std::string& sprite_name);
    static eng::GameObject* GF(const std::string& name_ob);
    static eng::GameObject* INSTA(eng::GameObject* tmpl, eng::GameObject* path_ob,
                                  eng::Vec3 position, float scale_k, const std::string& name_ob);
    static eng::GameObject* VINSTA(eng::GameObject* tmpl, eng::GameObject* path_ob,
                                   eng::Vec3 position, float scale_k, const std::string& name_ob);
    static bool VRANDOM_bool(float procent);

    // Timed moves towards a target; the caller starts them on one of its components.
    static eng::Routine transLERP(eng::Ref<eng::GameObject> Ob, eng::Vec3 v_end, float speed);
    static eng::Routine transLERPlocal(eng::Ref<eng::GameObject> Ob, eng::Vec3 v_end, float speed);
    static eng::Routine Vscale(eng::Ref<eng::GameObject> ob, float f_end, float speed);
    static eng::Vec2 ScreenSizeInWorldCoords();
    static std::string Vtime(float time, int kol, const std::string& one_razdel,
                             const std::string& two_razdel);
};
