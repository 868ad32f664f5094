#include "engine/sdl/ImagePrefetch.h"

#include <cstring>
#include <fstream>
#include <memory>

#include "engine/base/ImageHeader.h"
#include "engine/sdl/PngRows.h"

#ifndef __EMSCRIPTEN__
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

namespace eng::sdl {

namespace {

// The size of a PNG the worker can decode, from the first bytes of its file; nullopt
// for anything else.
std::optional<ImageHeader> pngHeader(const std::string& file, uint64_t maxPixels) {
    std::string bytes(64, '\0');
    std::ifstream in(file, std::ios::binary);
    in.read(bytes.data(), std::streamsize(bytes.size()));
    bytes.resize(size_t(in.gcount()));
    std::optional<ImageHeader> h = readImageHeader(bytes);
    if (!h || h->format != ImageFormat::Png || h->pixels() > maxPixels || h->pixels() == 0)
        return std::nullopt;
    return h;
}

// Decodes the file into `out`, whose size and words were set beforehand (by the thread
// that will free them, so that their memory returns to its heap).
bool decode(const std::string& file, uint64_t maxPixels, DecodedImage& out) {
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary | std::ios::ate);
        std::streamoff size = in ? std::streamoff(in.tellg()) : -1;
        if (size < 0) return false;
        bytes.resize(size_t(size));
        in.seekg(0);
        in.read(bytes.data(), size);
        if (!in) return false;
    }
    ImageHeader header;
    if (!imageRefusal(bytes, maxPixels, &header).empty() || header.format != ImageFormat::Png ||
        header.width != out.width || header.height != out.height)
        return false;
    PngRows png;
    if (!png.open(bytes) || png.width() != out.width || png.height() != out.height) return false;
    const size_t w = size_t(out.width);
    std::vector<uint8_t> row(w * 4);
    for (int y = 0; y < out.height; ++y) {
        if (!png.next(row.data())) return false;
        if (y == 0) std::memcpy(out.first, row.data(), 4);
        uint32_t* to = out.argb.data() + w * size_t(y);
        for (size_t x = 0; x < w; ++x) {
            const uint8_t* p = row.data() + 4 * x;
            out.opaque = out.opaque && p[3] == 255;
            out.uniform = out.uniform && std::memcmp(p, out.first, 4) == 0;
            to[x] = uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
        }
    }
    return png.finish();
}

#ifndef __EMSCRIPTEN__
struct Entry {
    std::string file;
    bool done = false;
    std::optional<DecodedImage> image;
};

struct State {
    std::mutex lock;
    std::condition_variable ready;
    std::vector<Entry> entries;
    std::thread worker;
    bool stopping = false;
    ~State() {
        {
            std::lock_guard<std::mutex> g(lock);
            stopping = true;
        }
        if (worker.joinable()) worker.join();
    }
};

State& state() {
    static State s;
    return s;
}

// Lets the worker end its list and waits for it.
void join(State& s) {
    if (s.worker.joinable()) s.worker.join();
}
#endif

}  // namespace

void ImagePrefetch::start(std::vector<std::string> files, uint64_t maxPixels) {
#ifndef __EMSCRIPTEN__
    if (!pngRowsAvailable()) return;
    State& s = state();
    join(s);
    {
        std::lock_guard<std::mutex> g(s.lock);
        s.entries.clear();
        for (auto& f : files) {
            Entry e{std::move(f), false, std::nullopt};
            if (std::optional<ImageHeader> h = pngHeader(e.file, maxPixels)) {
                e.image.emplace();
                e.image->width = h->width;
                e.image->height = h->height;
                e.image->argb.resize(size_t(h->pixels()));
            } else {
                e.done = true;  // not one to decode ahead
            }
            s.entries.push_back(std::move(e));
        }
    }
    const size_t count = s.entries.size();
    s.worker = std::thread([&s, count, maxPixels] {
        for (size_t i = 0; i < count; ++i) {
            std::string file;
            DecodedImage* into = nullptr;
            {
                std::lock_guard<std::mutex> g(s.lock);
                if (s.stopping) break;
                if (s.entries[i].done) continue;
                file = s.entries[i].file;
                into = &*s.entries[i].image;  // nobody else touches it until it is done
            }
            const bool ok = decode(file, maxPixels, *into);
            {
                std::lock_guard<std::mutex> g(s.lock);
                if (!ok) s.entries[i].image.reset();
                s.entries[i].done = true;
            }
            s.ready.notify_all();
        }
        // Whatever was not reached reads as done and empty: its caller decodes it.
        {
            std::lock_guard<std::mutex> g(s.lock);
            for (auto& e : s.entries)
                if (!e.done) {
                    e.image.reset();
                    e.done = true;
                }
        }
        s.ready.notify_all();
    });
#else
    (void)files;
    (void)maxPixels;
#endif
}

#ifndef __EMSCRIPTEN__
namespace {
// The entry of `file` once the worker is done with it (nullptr: not one decoded ahead).
Entry* whenDone(State& s, std::unique_lock<std::mutex>& g, const std::string& file) {
    for (auto& e : s.entries)
        if (e.file == file) {
            s.ready.wait(g, [&] { return e.done; });
            return &e;
        }
    return nullptr;
}
}  // namespace
#endif

std::optional<DecodedImage> ImagePrefetch::take(const std::string& file) {
#ifndef __EMSCRIPTEN__
    State& s = state();
    std::unique_lock<std::mutex> g(s.lock);
    if (Entry* e = whenDone(s, g, file)) {
        std::optional<DecodedImage> out = std::move(e->image);
        e->image.reset();
        e->file.clear();  // taken: a later ask decodes afresh
        return out;
    }
#else
    (void)file;
#endif
    return std::nullopt;
}

const DecodedImage* ImagePrefetch::find(const std::string& file) {
#ifndef __EMSCRIPTEN__
    State& s = state();
    std::unique_lock<std::mutex> g(s.lock);
    if (Entry* e = whenDone(s, g, file))
        return e->image ? &*e->image : nullptr;  // done: the worker no longer touches it
#else
    (void)file;
#endif
    return nullptr;
}

void ImagePrefetch::finish() {
#ifndef __EMSCRIPTEN__
    State& s = state();
    join(s);
    std::lock_guard<std::mutex> g(s.lock);
    s.entries.clear();
#endif
}

}  // namespace eng::sdl
