// Game's fields by their names in the code, for the driver's dump.
#include "board/Game.h"

using namespace eng;

// The base scene's fields go first, then the game's own. Values that have to be worked out are put
// in locals beforehand, so whatever the visitor does with them leaves the game's state alone.
void Game::fields(FieldVisitor& v) {
    MScene::fields(v);
    v.field("x_size", x_size);
    v.field("y_size", y_size);
    v.field("mode", mode_);
    v.field("date", date_);
    // dailyMode_ counts only in a daily game; outside one an empty text is shown, even if the
    // member still holds something.
    std::string dayMode = daily() ? dailyMode_ : "";
    v.field("dailyMode", dayMode);
    int cols = x_size, rows = y_size;
    v.field("cols", cols);
    v.field("rows", rows);
    v.field("tileset", tileset_);
    std::string moving(model::movementName(movement()));
    v.field("movement", moving);
    v.beginList("m_pole");
    // The grid's own row and column counts bound the loops, not x_size and y_size, so any border
    // cells it carries are written too. Each row is a nameless list inside m_pole, and each
    // beginList needs its endList.
    for (int r = 0; r < m_pole.rows(); ++r) {
        v.beginList(nullptr);
        for (int c = 0; c < m_pole.cols(); ++c) {
            int place = m_pole(r, c);  // the model's board is changed by its rules only
            v.field(nullptr, place);
        }
        v.endList();
    }
    v.endList();
    v.field("ob_pole", ob_pole);
    v.field("p_cell", p_cell);
    v.field("l_icon", l_icon);
    v.field("l_snd_animal", l_snd_animal);
    v.field("x1", x1);
    v.field("y1", y1);
    v.field("x2", x2);
    v.field("y2", y2);
    v.field("l_x", l_x);
    v.field("l_y", l_y);
    v.field("PRO1", PRO1);
    v.field("PRO2", PRO2);
    v.field("CLICK_1", CLICK_1);
    v.field("CLICK_2", CLICK_2);
    v.field("turn_on", turn_on);
    v.field("ico_count", ico_count);
    v.field("veroy", veroy);
    v.field("LEVEL", LEVEL);
    v.field("SCORE", SCORE);
    v.field("play_on", play_on);
    v.field("mode_god", mode_god);
    v.field("timer1", timer1);
    v.field("tim_count", tim_count);
    v.field("timer2", timer2);
    v.field("combo", combo);
    v.field("play_combo", play_combo);
    v.field("god1", god1);
    v.field("god2", god2);
    v.field("pauselayer", pauselayer);
    v.field("loselayer", loselayer);
    v.field("winlayer", winlayer);
    v.field("endlayer", endlayer);
    v.field("b_close", b_close);
    v.field("ob_timer1", ob_timer1);
    v.field("ob_timer2", ob_timer2);
    v.field("s_combo", s_combo);
    v.field("l_snd_ochko", l_snd_ochko);
}
