// The settings store's own file on any bytes: the store opens it (reading it, skipping
// rows or moving it aside), every value is read, one is written and committed. A store
// that says it wrote must give that value back when opened again.
#include <cstdint>
#include <fstream>
#include <string>

#include "data/Keys.h"
#include "engine/store/SettingsStore.h"
#include "tools/fuzz/FuzzWorld.h"

using namespace eng;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Log::clear();
    std::filesystem::path dir = fuzz::freshDir("file");
    std::ofstream(dir / "settings.db", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    bool wrote = false;
    {
        SettingsStore st(dir);
        for (const SettingEntry& e : st.all())
            if (st.typeOf(e.key) != e.type()) fuzz::fail("a key reads as another type: " + e.key);
        (void)st.getInt(Keys::level);
        (void)st.getFloat(Keys::timer1);
        (void)st.getString(Keys::one);
        st.setInt(Keys::money, int32_t(size));
        wrote = st.commit() && st.writable();
    }
    if (wrote) {
        SettingsStore again(dir);
        if (again.getInt(Keys::money) != int32_t(size))
            fuzz::fail("a committed value did not come back");
    }
    return 0;
}
