// An Ogg Vorbis sound's length comes from the file, as a WAV's does: looping music is
// streamed or loaded whole by it. Damaged files leave one log line and no crash.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "tests/support/TempAssets.h"

namespace {

void putLe(std::string& b, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        b += char((v >> (8 * i)) & 0xff);
}

// One Ogg page holding `body` as a single packet (CRC left zero: the length reader does
// not check it).
std::string page(uint64_t granule, uint32_t serial, uint32_t seq, const std::string& body) {
    std::string b = "OggS";
    b += '\0';
    b += char(seq == 0 ? 2 : 0);
    putLe(b, granule, 8);
    putLe(b, serial, 4);
    putLe(b, seq, 4);
    putLe(b, 0, 4);
    std::string lacing(body.size() / 255, char(255));
    lacing += char(body.size() % 255);
    b += char(lacing.size());
    return b + lacing + body;
}

std::string idHeader(uint32_t rate) {
    std::string b = "\x01vorbis";
    putLe(b, 0, 4);  // version
    b += char(1);    // channels
    putLe(b, rate, 4);
    for (int i = 0; i < 3; ++i)
        putLe(b, 0, 4);  // bitrates
    b += char(0xb8);     // block sizes
    b += char(1);        // framing
    return b;
}

// A stream of `samples` at `rate`: the identification page, audio pages (one whose
// granule says no packet ends there), and a final page.
std::string oggFile(uint32_t rate, uint64_t samples, uint32_t serial = 77) {
    std::string b = page(0, serial, 0, idHeader(rate));
    b += page(0, serial, 1, std::string(300, 'h'));
    b += page(samples / 2, serial, 2, std::string(20000, 'a'));
    b += page(~uint64_t(0), serial, 3, std::string(4000, 'c'));
    return b + page(samples, serial, 4, std::string(700, 'z'));
}

TEST(OggLength, ComesFromTheRateAndTheLastPage) {
    struct Case {
        const char* name;
        uint32_t rate;
        uint64_t samples;
        float seconds;
    };
    const Case cases[] = {
        {"music", 16000, 16000 * 68 + 8000, 68.5f},
        {"menu", 11025, 11025 * 72, 72.0f},
        {"blip", 22050, 1543, 1543.0f / 22050},
    };
    testing_support::TempAssets assets;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(eng::oggLength(oggFile(c.rate, c.samples)).value_or(-1), c.seconds, 1e-3);
        // Found by its name without extension, as a WAV is.
        assets.write(std::string("sounds/") + c.name + ".ogg", oggFile(c.rate, c.samples));
        eng::Log::clear();
        auto clip = eng::Resources::loadClip(std::string("sounds/") + c.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_NEAR(clip->length, c.seconds, 1e-3);
        EXPECT_TRUE(eng::Log::all().empty());
    }
}

TEST(OggLength, DamagedFilesSayWhatIsWrong) {
    const std::string good = oggFile(22050, 22050 * 3);
    std::string otherSerial = good.substr(0, good.size() - 730);
    otherSerial += page(22050 * 9, 5, 4, std::string(700, 'z'));
    std::string badRate = good;
    badRate[28 + 12] = badRate[28 + 13] = badRate[28 + 14] = badRate[28 + 15] = 0;
    struct Case {
        const char* name;
        std::string bytes;
        const char* problem;
        float length;  // what a partly readable file is taken as
    };
    const Case cases[] = {
        {"empty_ogg", "", "is empty", 1.0f},
        {"wav_ogg", "RIFF\x10\0\0\0WAVEfmt ", "not an Ogg file", 1.0f},
        {"cut_head_ogg", good.substr(0, 40), "not an Ogg file", 1.0f},
        {"opus_ogg", page(0, 1, 0, "OpusHead" + std::string(11, '\1')) + good.substr(58),
         "no identification header", 1.0f},
        {"zero_rate_ogg", badRate, "no identification header", 1.0f},
        {"head_only_ogg", good.substr(0, 58), "no complete last page", 1.0f},
        // A tail cut mid-page leaves the last whole page, as a decoder would.
        {"cut_tail_ogg", good.substr(0, good.size() - 100), "", 1.5f},
        // A page of another stream at the end is not this stream's length.
        {"mixed_ogg", otherSerial, "", 1.5f},
    };
    testing_support::TempAssets assets;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        assets.write(std::string(c.name) + ".ogg", c.bytes);
        eng::Log::clear();
        auto clip = eng::Resources::loadClip(c.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_NEAR(clip->length, c.length, 1e-3);
        std::string line;
        for (const auto& l : eng::Log::all())
            if (l.find(std::string(c.name) + ".ogg") != std::string::npos) line = l;
        if (*c.problem) {
            EXPECT_NE(line.find(c.problem), std::string::npos) << line;
            EXPECT_NE(line.find("taken as 1 second long"), std::string::npos) << line;
        } else {
            EXPECT_EQ(line, "");
        }
    }
}

}  // namespace
