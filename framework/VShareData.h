// Message ids shared by the screens, for MsgBase records.
#pragma once

struct VShareData {
    static constexpr int MSG_MOUSE_DOWN = 1001;
    static constexpr int MSG_MOUSE_DRAG = 1002;
    static constexpr int MSG_MOUSE_UP = 1003;
    static constexpr int MSG_SET_COLOR = 9001;
    static constexpr int MSG_SHOW_RATE_US = 9002;
};
