// The dialogue-script engine shared by the play, title and ending scenes: it
// plays conversations with portraits, text blocks, centre pictures and waits,
// one command a frame, and shows the one-line notice of the playing field.
//
// Its operations are split by concern: script/CText.cpp (lifecycle and the
// per-frame step), script/TextCommands.cpp (the script commands) and
// script/TextDrawing.cpp (drawing).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "play/ObjectList.h"
#include "play/stage/CTextBuffer.h"
#include "script/CGrpEffect.h"
#include "script/CNoticeLine.h"

class CDxApp;
class CommandScanner;
struct ScriptWord;

namespace textanimation {
struct Animation;
}

class CText {
  public:
    enum Mode {
        RunCommand = 0,
        ShowingText = 1,
        BoxIn = 3,
        BoxOut = 4,
        Ended = 5,
        Waiting = 10,
        StoppedForBoss = 11,
        LeftFadeIn = 12,
        LeftFadeOut = 13,
        RightFadeIn = 14,
        RightFadeOut = 15,
        BothFadeIn = 16,
        BothFadeOut = 17,
        CentreZoom = 18,
        LeftToFront = 20,
        LeftToBack = 21,
        RightToFront = 22,
        RightToBack = 23,
        BothToFront = 24,
        BothToBack = 25,
    };
    enum PortraitState { Hidden = 0, Back = 1, Front = 2 };
    enum StepResult { ScriptEnded = 0, Running = 1, BossCue = 2 };

    static constexpr int kMaxTextLines = 6;
    static constexpr int kMaxStackedPictures = 5;
    static constexpr int kDefaultTextX = 10;
    static constexpr int kDefaultTextY = 340;
    static constexpr int kLeftDefaultBaseX = -6;
    static constexpr int kRightDefaultBaseX = 286;
    static constexpr int kPortraitY = 60;
    static constexpr int kColourMax = 255;
    // The text box rests at (10, 340) and slides in from, and out to, y 500.
    static constexpr int kBoxX = 10;
    static constexpr int kBoxRaisedY = 340;
    static constexpr int kBoxLoweredY = 500;
    static constexpr const char* kBoxImageFile = "BITMAP/system/kaiwa_Back_WH.bmp";

    CText() = default;
    ~CText();
    CText(const CText&) = delete;
    CText& operator=(const CText&) = delete;

    // Stores the frame-time source, loads the text box and resets everything.
    void Init(CDxApp* owner);
    // Frees the text, the centre pictures and the portraits, ends the notice and
    // stops the engine; the loaded script stays.
    void Clear();
    // Loads "TEXTDATA/" + name; false (after the game's error box) when it cannot be read.
    bool Load(const std::string& name);
    // Starts the loaded script from its cursor; false when it has no lines.
    bool Begin();
    // Continues a script stopped at "ReadDiscon"; false when it was not stopped there.
    bool Resume();
    // One frame: advance = the shot key newly pressed, skip = the skip key held.
    // ScriptEnded on the frame the script ends, BossCue on the frame it reaches
    // "ReadDiscon", otherwise Running.
    int Step(bool advance, bool skip);
    void SetBackground(const std::string& file);
    void FreeScript();
    void DrawBackground() const;
    void DrawDialogue() const;
    // The notice line; the text is centred on the field whatever x is given.
    void ShowNotice(const std::string& message, int x, int y) { notice.Show(message, x, y); }
    void UpdateNotice();
    void DrawNotice() const { notice.Draw(); }
    // The box picture again after the screen mode changed.
    void ReloadBoxImage();

    CDxApp* app = nullptr;
    ObjectList<CTextBuffer> lines;
    CTextBuffer* cursor = nullptr;
    std::string fileName;
    int mode = Ended;
    int animStep = 0;
    float animTimer = 0.0f;
    float waitTimer = 0.0f;
    float waitTime = 0.0f;
    std::vector<std::string> textLines;
    int textX = kDefaultTextX;
    int textY = kDefaultTextY;
    std::array<int, 3> textColour = {kColourMax, kColourMax, kColourMax};
    int boxImage = -1;
    bool boxShown = false;
    int boxX = 0;
    int boxY = 0;
    int leftImage = -1;
    int rightImage = -1;
    int leftBaseX = kLeftDefaultBaseX;
    int rightBaseX = kRightDefaultBaseX;
    int leftOffsetX = 0;
    int leftY = kPortraitY;
    int rightOffsetX = 0;
    int rightY = kPortraitY;
    int leftState = Hidden;
    int rightState = Hidden;
    int leftAlpha = 0;
    int rightAlpha = 0;
    // Still zooming in; it joins the stack when the zoom ends.
    std::unique_ptr<CGrpEffect> centrePicture;
    ObjectList<CGrpEffect> pictureStack;
    int backgroundImage = -1;
    bool backgroundShown = false;
    CNoticeLine notice;

  private:
    enum Side { NoSide, LeftSide, RightSide, BothSides };
    // The animated members of one portrait, so both share one code path.
    struct PortraitView {
        int& offsetX;
        int& y;
        int& alpha;
        int& state;
    };
    PortraitView Left() { return {leftOffsetX, leftY, leftAlpha, leftState}; }
    PortraitView Right() { return {rightOffsetX, rightY, rightAlpha, rightState}; }

    // ---- the per-frame step (script/CText.cpp) ----
    void StepWait(bool skip);
    void StepZoom();
    void StepAnimation(const textanimation::Animation& animation, bool skip);
    void StartAnimation(int animationMode);
    void FreePortraits();
    void FreePictures();
    void ShowBackground(const ScriptWord& file);
    static int LoadPicture(const ScriptWord& file);
    static void ReplacePicture(int& image, const ScriptWord& file);

    // ---- commands (script/TextCommands.cpp); each returns the frame's StepResult ----
    int RunNextCommand();
    int EndScript();
    int RunTextDisp(const std::string& line);
    int RunEnd(const std::string& line);
    int RunLoadTex(const std::string& line);
    int RunChangeTex(const std::string& line);
    int RunRectDraw(const std::string& line);
    int RunRectEnd(const std::string& line);
    int RunSetTexStatus(const std::string& line);
    int RunTexDraw(const std::string& line);
    int RunTexErase(const std::string& line);
    int RunTexFront(const std::string& line);
    int RunTexBack(const std::string& line);
    int RunSetColor(const std::string& line);
    int RunLoadCentTex(const std::string& line);
    int RunChangeBG(const std::string& line);
    int RunStopTime(const std::string& line);
    int RunChgTexPos(const std::string& line);
    int RunChgTexRAndPos(const std::string& line);
    int RunSetFontSize(const std::string& line);
    int RunReadDiscon(const std::string& line);
    // Sets the state of the side's portraits (unless `state` is negative) and
    // starts the side's animation: `leftMode`, `leftMode` + 2 or `leftMode` + 4.
    int RunSidedAnimation(const std::string& line, int leftMode, int state);
    static Side ReadSide(CommandScanner& scanner);
    void SetStates(Side side, int state);

    // ---- drawing (script/TextDrawing.cpp) ----
    static void DrawPortrait(int image, int x, int y, int state, int alpha);
};
