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

std::optional<DecodedImage> decode(const std::string& file, uint64_t maxPixels) {
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary | std::ios::ate);
        std::streamoff size = in ? std::streamoff(in.tellg()) : -1;
        if (size < 0) return std::nullopt;
        bytes.resize(size_t(size));
        in.seekg(0);
        in.read(bytes.data(), size);
        if (!in) return std::nullopt;
    }
    ImageHeader header;
    if (!imageRefusal(bytes, maxPixels, &header).empty() || header.format != ImageFormat::Png)
        return std::nullopt;
    PngRows png;
    if (!png.open(bytes)) return std::nullopt;
    DecodedImage out;
    out.width = png.width();
    out.height = png.height();
    const size_t w = size_t(out.width);
    out.argb.resize(w * size_t(out.height));
    std::vector<uint8_t> row(w * 4);
    for (int y = 0; y < out.height; ++y) {
        if (!png.next(row.data())) return std::nullopt;
        if (y == 0) std::memcpy(out.first, row.data(), 4);
        uint32_t* to = out.argb.data() + w * size_t(y);
        for (size_t x = 0; x < w; ++x) {
            const uint8_t* p = row.data() + 4 * x;
            out.opaque = out.opaque && p[3] == 255;
            out.uniform = out.uniform && std::memcmp(p, out.first, 4) == 0;
            to[x] = uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
        }
    }
    if (!png.finish()) return std::nullopt;
    return out;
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
        for (auto& f : files)
            s.entries.push_back(Entry{std::move(f), false, std::nullopt});
    }
    const size_t count = s.entries.size();
    s.worker = std::thread([&s, count, maxPixels] {
        for (size_t i = 0; i < count; ++i) {
            std::string file;
            {
                std::lock_guard<std::mutex> g(s.lock);
                if (s.stopping) break;
                file = s.entries[i].file;
            }
            std::optional<DecodedImage> image = decode(file, maxPixels);
            {
                std::lock_guard<std::mutex> g(s.lock);
                s.entries[i].image = std::move(image);
                s.entries[i].done = true;
            }
            s.ready.notify_all();
        }
        // Whatever was not reached reads as done and empty: its caller decodes it.
        {
            std::lock_guard<std::mutex> g(s.lock);
            for (auto& e : s.entries)
                e.done = true;
        }
        s.ready.notify_all();
    });
#else
    (void)files;
    (void)maxPixels;
#endif
}

std::optional<DecodedImage> ImagePrefetch::take(const std::string& file) {
#ifndef __EMSCRIPTEN__
    State& s = state();
    std::unique_lock<std::mutex> g(s.lock);
    for (auto& e : s.entries) {
        if (e.file != file) continue;
        s.ready.wait(g, [&] { return e.done; });
        std::optional<DecodedImage> out = std::move(e.image);
        e.image.reset();
        e.file.clear();  // taken: a later ask decodes afresh
        return out;
    }
#else
    (void)file;
#endif
    return std::nullopt;
}

void ImagePrefetch::finish() {
#ifndef __EMSCRIPTEN__
    join(state());
#endif
}

}  // namespace eng::sdl
