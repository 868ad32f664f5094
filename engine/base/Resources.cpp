/*
 * Finds packaged files below a root folder and reads just enough of their headers to learn an
 * image's size or a clip's length. A path passes safePath, then find tries the extensions in
 * order, and readFile hands the whole file as bytes to the format parsers. loadImage and loadClip
 * keep their results in caches keyed by root and path, null results included. Problems go through
 * report, which remembers what it has logged. The root, the caches and that memory are function
 * statics shared by the whole program.
 */
#include "engine/base/Resources.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/base/Log.h"

namespace eng {

namespace {
// A static inside a function exists from its first use, so even another static's initialiser can
// ask for the root. The default is relative to the working directory.
std::filesystem::path& rootPath() {
    static std::filesystem::path p = "assets";
    return p;
}

std::optional<std::string> readFile(const std::filesystem::path& p) {
    // Binary mode keeps the bytes as they are on disk, which the offsets in the header parsers
    // rely on.
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    // An empty file gives an empty string here, not nullopt; callers tell the two apart in their
    // messages.
    return ss.str();
}

// The caller must have checked that four bytes exist at `at`. Each goes through uint8_t first,
// since a negative char such as '\x89' would otherwise spread its sign over the upper bits. Bytes
// 00 00 01 00 give 256.
uint32_t be32(const std::string& s, size_t at) {
    return (uint32_t(uint8_t(s[at])) << 24) | (uint32_t(uint8_t(s[at + 1])) << 16) |
           (uint32_t(uint8_t(s[at + 2])) << 8) | uint32_t(uint8_t(s[at + 3]));
}
// Lowest byte first, with the same precondition as be32: 44 AC 00 00 gives 0xAC44, or 44100.
uint32_t le32(const std::string& s, size_t at) {
    return uint32_t(uint8_t(s[at])) | (uint32_t(uint8_t(s[at + 1])) << 8) |
           (uint32_t(uint8_t(s[at + 2])) << 16) | (uint32_t(uint8_t(s[at + 3])) << 24);
}
uint16_t le16(const std::string& s, size_t at) {
    return uint16_t(uint8_t(s[at]) | (uint8_t(s[at + 1]) << 8));
}
}  // namespace

void Resources::setRoot(const std::filesystem::path& root) {
    rootPath() = root;
}
const std::filesystem::path& Resources::root() {
    return rootPath();
}

bool Resources::safePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    std::filesystem::path p(path);
    // Whole parts are compared, so "a..b" passes, while "a/../b" is refused even though it would
    // end up inside the folder.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

void Resources::reportMissing(const std::string& what, const std::string& path) {
    report(what, path, "Resource not found: " + what + " \"" + path + "\"");
}

void Resources::report(const std::string& what, const std::string& path, const std::string& line) {
    static std::set<std::string> reported;
    // The key leaves out the line itself, so a second, different problem with the same kind and
    // path stays unlogged, also after a change of root.
    if (reported.insert(what + ":" + path).second) Log::line(line);
}

namespace {
// What keeps a file that exists from being used as a PNG image.
std::string pngProblem(const std::string& b) {
    static const char sig[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    if (b.empty()) return "is empty";
    // `sig` has no terminating zero, so its length is given explicitly.
    if (b.size() < 8 || b.compare(0, 8, std::string(sig, 8)) != 0) return "is not a PNG image";
    if (b.size() < 24 || b.compare(12, 4, "IHDR") != 0) return "is a damaged PNG (no header)";
    const uint32_t w = be32(b, 16), h = be32(b, 20);
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    // Reached after pngSize has refused the bytes. With the signature and IHDR in place only the
    // size can be at fault, so any nonzero size is reported as too large, for example "20000x100".
    return w == 0 || h == 0 ? "has no pixels (" + size + ")" : "is too large (" + size + ")";
}

// An Ogg page header: "OggS", version, flags, granule position, serial, sequence, CRC,
// segment count, then the segment table.
constexpr size_t kOggHeader = 27;

// The low half comes first, as in le32; eight bytes must exist at `at`.
uint64_t le64(const std::string& s, size_t at) {
    return uint64_t(le32(s, at)) | (uint64_t(le32(s, at + 4)) << 32);
}

// The size of the whole page at `at`, or 0 when no complete page starts there.
size_t oggPageSize(const std::string& b, size_t at) {
    // The length test comes first because the later ones, and the segment count at byte 26, read
    // inside those 27 bytes.
    if (at + kOggHeader > b.size() || b.compare(at, 4, "OggS") != 0 || b[at + 4] != 0) return 0;
    const size_t segments = uint8_t(b[at + 26]);
    if (at + kOggHeader + segments > b.size()) return 0;
    // Each table entry is one segment's size in bytes. Entries 255 and 10 make a body of 265 and a
    // page of 27 + 2 + 265 = 294 bytes.
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i)
        body += uint8_t(b[at + kOggHeader + i]);
    const size_t size = kOggHeader + segments + body;
    return at + size <= b.size() ? size : 0;
}

// Sample rate from the Vorbis identification header that opens the stream; 0 when the
// first page does not hold one.
uint32_t vorbisRate(const std::string& b) {
    const size_t page = oggPageSize(b, 0);
    if (page == 0) return 0;
    // The first packet starts right after the segment table, whose length is byte 26. With one
    // segment that is offset 28.
    const size_t id = kOggHeader + uint8_t(b[26]);
    // The 16 bytes are the 7-byte signature, a 4-byte version, a channel byte and the 4-byte rate,
    // which therefore sits at offset 12.
    if (id + 16 > page || b.compare(id, 7, "\x01vorbis") != 0) return 0;
    return le32(b, id + 12);
}

// What keeps a file that exists from giving an Ogg Vorbis length.
std::string oggProblem(const std::string& b) {
    // These tests follow the order in which oggLength gives up, so the last message is what
    // remains when the header was good but no usable page was found.
    if (oggPageSize(b, 0) == 0) return "is not an Ogg file (bad header)";
    if (vorbisRate(b) == 0) return "is not an Ogg Vorbis file (no identification header)";
    return "is a damaged Ogg Vorbis file (no complete last page)";
}
}  // namespace

std::optional<std::filesystem::path> Resources::find(const std::string& path,
                                                     std::initializer_list<const char*> exts) {
    if (!safePath(path)) return std::nullopt;
    // The order of `exts` decides which file wins when several exist.
    for (const char* ext : exts) {
        // The extension is appended to the string, so a dot already in the name is kept.
        std::filesystem::path p = rootPath() / (path + ext);
        std::error_code ec;
        // With an error code, a lookup that fails counts as "not there" and does not throw.
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::loadText(const std::string& path) {
    // The empty extension comes last; it also lets a caller pass a full file name.
    auto p = find(path, {".xml", ".txt", ".csv", ".json", ""});
    if (!p) {
        reportMissing("text", path);
        return std::nullopt;
    }
    auto text = readFile(*p);
    if (!text) report("text", path, "Text \"" + path + "\" (" + p->string() + ") cannot be read");
    return text;
}

std::shared_ptr<const ImageInfo> Resources::loadImage(const std::string& path) {
    static std::unordered_map<std::string, std::shared_ptr<const ImageInfo>> cache;
    // The root is part of the key, so after setRoot the same path is looked up afresh.
    std::string key = rootPath().string() + "|" + path;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::shared_ptr<const ImageInfo> result;
    if (auto p = find(path, {".png"})) {
        const std::string about = "Image \"" + path + "\" (" + p->string() + ") ";
        if (auto bytes = readFile(*p)) {
            if (auto size = pngSize(*bytes)) {
                auto info = std::make_shared<ImageInfo>();
                info->path = path;
                info->file = p->string();
                info->width = size->first;
                info->height = size->second;
                result = info;
            } else {
                report("image", path, about + pngProblem(*bytes));
            }
        } else {
            report("image", path, about + "cannot be read");
        }
    } else {
        reportMissing("image", path);
    }
    // Failures are stored as null too, so a file added or repaired later is not noticed under the
    // same root.
    cache[key] = result;
    return result;
}

std::shared_ptr<const AudioClipInfo> Resources::loadClip(const std::string& path) {
    static std::unordered_map<std::string, std::shared_ptr<const AudioClipInfo>> cache;
    std::string key = rootPath().string() + "|" + path;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::shared_ptr<const AudioClipInfo> result;
    if (auto p = find(path, {".wav", ".ogg"})) {
        auto info = std::make_shared<AudioClipInfo>();
        info->path = path;
        info->file = p->string();
        // Stands unless a length can be read. Unlike a bad image, a clip with an unusable header
        // is still returned, so callers get a nonzero duration.
        info->length = 1.0f;
        const bool wav = p->extension() == ".wav";
        auto bytes = readFile(*p);
        auto len = !bytes ? std::nullopt : wav ? wavLength(*bytes) : oggLength(*bytes);
        if (len)
            info->length = *len;
        else
            report("sound", path,
                   "Sound \"" + path + "\" (" + p->string() + ") " +
                       (!bytes           ? "cannot be read"
                        : bytes->empty() ? "is empty"
                        : wav            ? "is not a PCM WAV file (bad header)"
                                         : oggProblem(*bytes)) +
                       "; taken as 1 second long");
        result = info;
    }
    // Any file that was found has set `result`, so null here means that neither extension exists.
    if (!result) reportMissing("sound", path);
    cache[key] = result;
    return result;
}

std::optional<std::pair<int, int>> pngSize(const std::string& b) {
    static const char sig[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    // 24 bytes reach to the end of the height: signature 8, chunk length 4, chunk type 4, width 4,
    // height 4.
    if (b.size() < 24 || b.compare(0, 8, std::string(sig, 8)) != 0) return std::nullopt;
    if (b.compare(12, 4, "IHDR") != 0) return std::nullopt;
    uint32_t w = be32(b, 16), h = be32(b, 20);
    // The upper limit also keeps both values well within int for the casts below.
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return std::nullopt;
    return std::make_pair(int(w), int(h));
}

std::optional<float> wavLength(const std::string& b) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    uint32_t byteRate = 0;
    // Chunks start after "RIFF", the file size and "WAVE". Each has a 4-byte name, a 4-byte size
    // and then its body.
    size_t at = 12;
    while (at + 8 <= b.size()) {
        uint32_t size = le32(b, at + 4);
        if (b.compare(at, 4, "fmt ") == 0 && at + 8 + 16 <= b.size()) {
            // The byte rate is at offset 8 of the format chunk's body.
            byteRate = le32(b, at + 8 + 8);
        } else if (b.compare(at, 4, "data") == 0) {
            // The format chunk must come before the data; without a rate there is nothing to
            // divide by.
            if (byteRate == 0) return std::nullopt;
            // A file cut short gives the length of the sound actually present, not the size its
            // header claims.
            uint64_t avail = std::min<uint64_t>(size, b.size() - (at + 8));
            // For example, 88200 bytes at 44100 bytes per second last 2 seconds.
            return float(double(avail) / byteRate);
        }
        at += 8 + size + (size & 1);
    }
    (void)le16;
    return std::nullopt;
}

std::optional<float> oggLength(const std::string& b) {
    const uint32_t rate = vorbisRate(b);
    if (rate == 0) return std::nullopt;
    // Byte 14 of a page header holds the stream's serial number; pages of other streams are
    // skipped below.
    const uint32_t serial = le32(b, 14);
    // The last complete page of the stream carries its length in samples; a page is at
    // most 65307 bytes, so only the file's tail is searched.
    const size_t maxPage = kOggHeader + 255 + 255 * 255;
    const size_t stop = b.size() > 2 * maxPage ? b.size() - 2 * maxPage : 0;
    // `at` starts one past the last place a header could fit and is lowered before each use. For a
    // file below 27 bytes it starts at 0 and the loop never runs.
    for (size_t at = b.size() >= kOggHeader ? b.size() - kOggHeader + 1 : 0; at-- > stop;) {
        // The single-character test spares the full page check at most offsets.
        if (b[at] != 'O' || oggPageSize(b, at) == 0 || le32(b, at + 14) != serial) continue;
        const uint64_t granule = le64(b, at + 6);
        // No packet ends on a page whose granule is all ones; the header pages hold no
        // sound (granule 0).
        if (granule == ~uint64_t(0) || granule == 0) continue;
        // 441000 samples at a rate of 44100 give 10 seconds.
        return float(double(granule) / rate);
    }
    return std::nullopt;
}

}  // namespace eng
