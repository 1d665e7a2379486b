// How the state-machine bullets draw: which blend, how strong, which call
// and which image, read from the headless seam's call log.
#include <functional>
#include <string>
#include <vector>

#include "combat/CombatScene.h"
#include "platform/Headless.h"
#include "services/ImageTable.h"

namespace combattest {
namespace {

// Creates one kind of bullet per case, steps the frames it needs and calls its Draw directly with
// the call log switched on. The log must then hold three lines: the bullet's blend and strength,
// its draw call, and the return to the plain blend. Logging covers just that one Draw, so nothing
// the scene does while frames are stepped gets into the comparison.
class SpecialBulletDrawTest : public CombatScene {};

TEST_F(SpecialBulletDrawTest, EachKindDrawsInItsBlendWithItsImage) {
    WriteBulletImages();
    Enter();
    struct Case {
        const char* name;
        std::function<void(CShooting&)> create;
        // Frames stepped before the draw.
        int frames;
        // Compared with the whole logged line, so the strength counts as well as the mode:
        // "SetBlendMode 2 16" is mode 2 at strength 16.
        const char* blend;
        // Just the start of the logged line, because the arguments that follow are not compared
        // except for the image.
        const char* call;
        int image;
    };
    // The bursting mine, the chain link and the shard turned to ice are stepped one or two frames
    // before their look is read. The others are drawn as created, with no frame between.
    const Case cases[] = {
        {"mine waiting", [](CShooting& p) { p.CreateStopShot(200, 200, 100, 0, 0.0f, 9.0f, 0, 0); },
         0, "SetBlendMode 2 200", "DrawImageRotated", 22},
        {"mine bursting",
         [](CShooting& p) { p.CreateStopShot(200, 200, 100, 0, 0.0f, 0.0f, 2, 0); }, 1,
         "SetBlendMode 2 200", "DrawImageRect", 23},
        {"chain head", [](CShooting& p) { p.CreateChainHead(200, 200, 0, 0.0f, 0, 0); }, 0,
         "SetBlendMode 1 250", "DrawImageRotated", 48},
        {"chain link", [](CShooting& p) { p.CreateChainLink(200, 200, 0, 0.0f, 0); }, 2,
         "SetBlendMode 2 16", "DrawImageRotated", 48},
        {"glowing shard",
         [](CShooting& p) { p.CreateIceShardShot(200, 200, 100, 200, 0.0f, 2, 10); }, 0,
         "SetBlendMode 2 250", "DrawImageRotated", 24},
        {"shard turned to ice",
         [](CShooting& p) { p.CreateIceShardShot(200, 200, 10, 200, 0.0f, 0, 1000); }, 1,
         "SetBlendMode 1 250", "DrawImageRotated", 32},
        {"slide", [](CShooting& p) { p.CreateSlideShot(200, 200, 0, 0.0f, 0, 0); }, 0,
         "SetBlendMode 1 255", "DrawImageRotated", 32},
        {"slide middle",
         [](CShooting& p) { p.CreateSlideMiddleShot(200, 200, 0, 0.0f, 0, 0.0f, 2); }, 0,
         "SetBlendMode 1 80", "DrawImageRect", 4},
        {"invincible", [](CShooting& p) { p.CreateInvincibleShot(200, 200, 0, 0.0f, 0, 0, 0); }, 0,
         "SetBlendMode 1 250", "DrawImageRotated", 32},
        {"time-stop knife",
         [](CShooting& p) { p.CreateTimeStopChip(200, 200, 0, 0.0f, 0, 0, 0, 1); }, 0,
         "SetBlendMode 2 250", "DrawImageRotated", 44},
        {"star reflect", [](CShooting& p) { p.CreateStarReflectShot(200, 200, 0, 0.0f, 2); }, 0,
         "SetBlendMode 1 250", "DrawImageRotated", 16},
        {"chip reflect", [](CShooting& p) { p.CreateChipReflectShot(200, 200, 0, 0.0f, 1, 3); }, 0,
         "SetBlendMode 1 250", "DrawImageRotated", 46},
        {"reflect", [](CShooting& p) { p.CreateReflectShot(200, 200, 0, 0.0f, 1, 3); }, 0,
         "SetBlendMode 1 250", "DrawImageRect", 3},
        {"narrowing spiral",
         [](CShooting& p) { p.CreateNarrowSpiralShot(200, 200, 100.0f, 1.0f, 1); }, 0,
         "SetBlendMode 2 250", "DrawImageRotated", 25},
        {"splash ball", [](CShooting& p) { p.CreateSplashBall(200, 200, 0, 1.0f, 300, 2); }, 0,
         "SetBlendMode 2 250", "DrawImageRotated", 22},
    };
    // The image check compares handles. If two images shared one handle, a bullet drawn with the
    // wrong image would still pass.
    ASSERT_NE(Play().bulletImages->Get(22), Play().bulletImages->Get(23)) << "images told apart";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists must be empty, or the choice of list below could pick a bullet left by the
        // case before.
        EmptyLists();
        c.create(Play());
        Frames(c.frames);
        // Some kinds live in signalShots and others in enemyShots, so the first list is tried and
        // the second is the fallback. If both are empty the result is null, which the assertion
        // catches before Draw.
        CJikiShot* bullet =
            Play().signalShots.Count() > 0 ? Play().signalShots.Tail() : Play().enemyShots.Head();
        ASSERT_NE(bullet, nullptr);
        headless::SetCallLogEnabled(true);
        // Taking the log also empties it, so whatever was recorded before this point is thrown
        // away.
        headless::TakeCallLog();
        bullet->Draw();
        const std::vector<std::string> calls = headless::TakeCallLog();
        // Switched off before the assertions, because a failed one leaves the test at once and
        // would otherwise leave logging on.
        headless::SetCallLogEnabled(false);
        // Exactly three calls, which also makes the indexing below valid.
        ASSERT_EQ(calls.size(), 3u);
        EXPECT_EQ(calls[0], c.blend);
        // rfind with position 0 can match only at the start, so this asks whether the line begins
        // with the call's name.
        EXPECT_EQ(calls[1].rfind(c.call, 0), 0u) << calls[1];
        // The space after the number is part of the search: without it, handle 4 would also be
        // found in "img=45".
        EXPECT_NE(calls[1].find("img=" + std::to_string(Play().bulletImages->Get(c.image)) + " "),
                  std::string::npos)
            << calls[1];
        // Draw has to put the blend back itself, or whatever is drawn next would inherit the
        // bullet's blend and strength.
        EXPECT_EQ(calls[2], "SetBlendMode 0 100");
    }
}

}  // namespace
}  // namespace combattest
