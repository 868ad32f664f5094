// A message record: the component that sent it, what it says (a VShareData id) and a
// payload of any type. The sender is a handle, so a record kept past its sender's end
// reads it as none instead of dangling.
#pragma once
#include <any>
#include <utility>

#include "engine/Component.h"
#include "engine/Ref.h"

struct MsgBase {
    eng::Ref<eng::Component> sender;
    int id = 0;
    std::any data;

    static MsgBase Create(eng::Component* sender, int id, std::any data) {
        return MsgBase{eng::Ref<eng::Component>(sender), id, std::move(data)};
    }
};
