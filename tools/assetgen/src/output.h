// Where generated files go, and the record of what was written (for LICENSES.md and the
// contact sheet). Every image is drawn at exactly twice its design size.
#pragma once
#include <string>
#include <vector>

#include "raster.h"

namespace ag {

struct ImageRecord {
    std::string path;  // relative to the assets folder
    int w, h;          // pixels; the design size is w / scale by h / scale
    std::string group;
    int scale = 2;  // pixels per design pixel
};

struct SoundRecord {
    std::string path;
    int rate;
    double seconds;
    float peak;
};

class Output {
  public:
    explicit Output(std::string dir) : dir_(std::move(dir)) {}
    const std::string& dir() const { return dir_; }
    // Saves a PNG; design size in design pixels must be half the image size.
    // Images are twice their design size (`scale` 2) unless said otherwise.
    void image(const std::string& path, const Image& img, int designW, int designH,
               const std::string& group, bool dither = false, int scale = 2);
    void sound(const std::string& path, int rate, double seconds, float peak);
    const std::vector<ImageRecord>& images() const { return images_; }
    const std::vector<SoundRecord>& sounds() const { return sounds_; }
    std::string full(const std::string& path) const { return dir_ + "/" + path; }

  private:
    std::string dir_;
    std::vector<ImageRecord> images_;
    std::vector<SoundRecord> sounds_;
};

// One animal of the board: its emoji, its name and the order of icon_NN / animal_NN.
struct Animal {
    const char* name;
    const char* utf8;
    const char* codepoints;
};
const std::vector<Animal>& animals();
// The other tile sets: the folder under assets/ and its twenty pictures, in the order of
// icon_NN (each shares animal_NN's sound).
struct TileSet {
    const char* folder;
    const char* title;  // as LICENSES.md names it
    std::vector<Animal> pictures;
};
const std::vector<TileSet>& moreTileSets();

void makeIcons(Output& out);
void makeHand(Output& out);
void makeLines(Output& out);
void makeUi(Output& out);
void makeSounds(Output& out);
void makeMusic(Output& out);
void writeLicenses(const Output& out);
void writeContactSheet(const Output& out, const std::string& path);
// The desktop icon in the icon theme's sizes, as DIR/SIZE.png.
void makeAppIcons(const std::string& dir);

}  // namespace ag
