// The resource loader: packaged files by path without extension, below one assets
// folder ("xml/levels", "line_4", "Click"). A missing resource is reported as missing
// (an empty optional or null) and logged once; it is never an error that stops play. A
// file that exists but cannot be used is logged once with what is wrong with it.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace eng {

// Size of a packaged image; the pixels themselves are read by the drawing backend.
struct ImageInfo {
    std::string path;  // resource path without extension
    std::string file;  // full file name on disk
    int width = 0, height = 0;
};

// A packaged sound clip and its length in seconds.
struct AudioClipInfo {
    std::string path;
    std::string file;
    float length = 0;
};

class Resources {
  public:
    static void setRoot(const std::filesystem::path& root);
    static const std::filesystem::path& root();

    // Text of the first of path.xml, path.txt, path.csv, path.json, path that exists.
    static std::optional<std::string> loadText(const std::string& path);
    // A PNG image (path.png); null when missing or not a readable PNG.
    static std::shared_ptr<const ImageInfo> loadImage(const std::string& path);
    // A WAV or OGG clip; null when missing. The length is read from WAV headers.
    static std::shared_ptr<const AudioClipInfo> loadClip(const std::string& path);

    // Resource paths must stay inside the assets folder.
    static bool safePath(const std::string& path);

  private:
    static std::optional<std::filesystem::path> find(const std::string& path,
                                                     std::initializer_list<const char*> exts);
    static void reportMissing(const std::string& what, const std::string& path);
    // Logs `line` once per kind and path.
    static void report(const std::string& what, const std::string& path, const std::string& line);
};

// Width and height from a PNG header; nullopt when the bytes are not a PNG.
std::optional<std::pair<int, int>> pngSize(const std::string& bytes);
// Duration in seconds of a PCM WAV file's data; nullopt when it is not one.
std::optional<float> wavLength(const std::string& bytes);
// Duration in seconds of an Ogg Vorbis file, from its identification header's sample rate
// and its last page's granule position; nullopt when it is not one or is cut short.
std::optional<float> oggLength(const std::string& bytes);

}  // namespace eng
