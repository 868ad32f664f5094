// The share card's word on the day's board: "Copied" only while the device has the text.
// A device that takes none says it could not copy, and so does one that refuses it later
// (the browser's clipboard answers after the call); an older refusal takes nothing back.
#include "data/DailyRecord.h"
#include "engine/TextMesh.h"
#include "model/Daily.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using testing_support::GameScreenTest;

namespace {

struct Clipboard : testing_support::TestBackend {
    bool takes = true;
    bool copyText(const std::string&) override { return takes; }
};

class LeaderboardShareTest : public GameScreenTest {
  protected:
    LeaderboardShareTest() { world.setBackend(&clipboard); }
    ~LeaderboardShareTest() override { world.setBackend(nullptr); }
    std::string said() { return world.find("L_lb_copied")->getComponent<TextMesh>()->text; }

    Clipboard clipboard;
};

TEST_F(LeaderboardShareTest, CopiedOnlyWhileTheDeviceHasTheCard) {
    store().setInt(Keys::policy_accept, 1);
    const std::string today = model::dateOfDay(model::today());
    ASSERT_TRUE(DailyRecord::finish(store(), today, {4200, 120.0f, 1, 12}));
    struct Case {
        const char* what;
        bool takes;
        int refusalsBefore, refusalsAfter;
        const char* shown;
    } cases[] = {
        {"taken", true, 0, 0, "Copied"},
        {"taken, then refused", true, 0, 1, "Could not copy"},
        {"not taken", false, 0, 0, "Could not copy"},
        {"taken after an older refusal", true, 1, 0, "Copied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.loadSceneNow("Leaderboard");
        frames(2);
        clipboard.takes = c.takes;
        for (int k = 0; k < c.refusalsBefore; ++k)
            world.platform.copyRefused();
        tap("B_lb_share");
        frames(2);
        for (int k = 0; k < c.refusalsAfter; ++k)
            world.platform.copyRefused();
        frames(2);
        EXPECT_EQ(said(), c.shown);
        EXPECT_EQ(world.platform.copiedText().rfind("Pairlink - Daily game " + today, 0), 0u);
    }
}

}  // namespace
