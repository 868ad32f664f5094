// The game's log: every line is kept for the driver's `log` command and echoed to
// standard error when echo is on (the desktop game; the driver keeps stdout clean).
#pragma once
#include <string>
#include <vector>

namespace eng {

class Log {
  public:
    // Appends one line; never throws.
    static void line(const std::string& text);
    // Lines written since the last call, oldest first.
    static std::vector<std::string> takeNew();
    // Every line of this run, for tests.
    static const std::vector<std::string>& all();
    static void clear();
    static void setEcho(bool on);

  private:
    static std::vector<std::string>& lines();
    static size_t& readMark();
    static bool& echo();
};

}  // namespace eng
