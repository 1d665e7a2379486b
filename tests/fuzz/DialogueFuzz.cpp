// libFuzzer target for the dialogue reader: every input is a dialogue script
// (readable text; it is scrambled into the game folder as the game's own
// files are) played twice by the real engine on the headless kit, once with
// the skip key held and once tapping the shot key, drawing every frame.
// Built only with ZENTARI_FUZZ (clang).
//
// The target works inside its own scratch game folder, so give it absolute paths:
//   UBSAN_OPTIONS=halt_on_error=1 DialogueFuzz -dict=$PWD/tests/fuzz/DialogueFuzz.dict \
//       -artifact_prefix=$PWD/ -max_total_time=600 -max_len=4096 $PWD/corpus \
//       $PWD/tests/fuzz/corpus/DialogueFuzz
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/CDxApp.h"
#include "app/CGame.h"
#include "platform/FileBuilders.h"
#include "script/CText.h"
#include "script/TextScramble.h"
#include "support/TempGameFolder.h"
#include "tools/runner/HeadlessSession.h"

namespace {
constexpr const char* kScriptName = "fuzz.dat";
constexpr float kFrameDelta = 1.0f / 60.0f;
// Enough for every animation of a long script; a long StopTime just runs out.
constexpr int kMaxFrames = 1500;
constexpr int kTapPeriod = 3;
constexpr int kPictureSize = 4;

struct Harness {
    TempGameFolder folder;
    std::unique_ptr<HeadlessSession> session;
    CText text;

    Harness() {
        const std::vector<std::uint32_t> pixels(kPictureSize * kPictureSize, 0x808080);
        for (const char* name :
             {"face/left.bmp", "face/right.bmp", "cent/1.bmp", "ending/EndBG3.bmp"}) {
            folder.Write(std::string("BITMAP/") + name,
                         BmpFile(kPictureSize, kPictureSize, pixels));
        }
        headless::Options options;
        options.renderPixels = false;
        session = std::make_unique<HeadlessSession>(folder.Path(), options);
        if (!session->Boot()) {
            std::abort();
        }
        text.Init(session->Game().app);
    }
};

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void Play(Harness& harness, bool skip) {
    CText& text = harness.text;
    text.Clear();
    if (!text.Load(kScriptName) || !text.Begin()) {
        return;
    }
    text.ShowNotice(text.lines.Head()->text, 0, 10);
    for (int frame = 0; frame < kMaxFrames; ++frame) {
        harness.session->Game().app->frameDelta = kFrameDelta;
        const bool advance = !skip && frame % kTapPeriod == 0;
        const int result = text.Step(advance, skip);
        Check(static_cast<int>(text.textLines.size()) <= CText::kMaxTextLines);
        Check(text.pictureStack.Count() <= CText::kMaxStackedPictures);
        text.UpdateNotice();
        text.DrawBackground();
        text.DrawDialogue();
        text.DrawNotice();
        if (result == CText::ScriptEnded) {
            Check(text.mode == CText::Ended && text.textLines.empty());
            return;
        }
        // As the ending scene and a stage's end do, play on after a boss stop.
        if (result == CText::BossCue) {
            Check(text.Resume());
        }
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    const std::string plain(reinterpret_cast<const char*>(data), size);
    harness.folder.Write(std::string("TEXTDATA/") + kScriptName, textscramble::Scramble(plain));
    Play(harness, true);
    Play(harness, false);
    harness.text.FreeScript();
    return 0;
}
