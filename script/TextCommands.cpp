// The commands of the dialogue-script language, one script line each.
#include "app/CDxApp.h"
#include "platform/Platform.h"
#include "script/CText.h"
#include "script/CommandScanner.h"

namespace {
// A text block ends at this line, or after six lines.
constexpr const char* kBlockEnd = ".";
constexpr int kCentreDefaultX = 240;
constexpr int kCentreDefaultY = 240;
constexpr int kCentreDefaultSpins = 1;
constexpr int kDefaultFontSize = 20;
// The sided animations of a pair of portraits come in the order left, right, both.
constexpr int kSideModeStride = 2;
// Lies outside PortraitState, so it cannot be mistaken for a state to set.
constexpr int kKeepState = -1;

// Equals is needed where one name is part of another: "RectEnd" contains "End" and would otherwise
// end the script, as "End" comes first in the table.
enum class Match { Contains, Equals };
}  // namespace

// Takes the line at the cursor and runs the first table entry that matches it. A line that matches
// none is passed over and uses up its frame.
int CText::RunNextCommand() {
    struct Command {
        const char* name;
        Match match;
        int (CText::*run)(const std::string&);
    };
    // The order decides which command a line naming several is.
    static constexpr Command kCommands[] = {
        {"TextDisp", Match::Contains, &CText::RunTextDisp},
        {"End", Match::Equals, &CText::RunEnd},
        {"LoadTex", Match::Contains, &CText::RunLoadTex},
        {"ChangeTex", Match::Contains, &CText::RunChangeTex},
        {"RectDraw", Match::Equals, &CText::RunRectDraw},
        {"RectEnd", Match::Equals, &CText::RunRectEnd},
        {"SetTexStatus", Match::Contains, &CText::RunSetTexStatus},
        {"TexDraw", Match::Contains, &CText::RunTexDraw},
        {"TexErase", Match::Contains, &CText::RunTexErase},
        {"TexFront", Match::Contains, &CText::RunTexFront},
        {"TexBack", Match::Contains, &CText::RunTexBack},
        {"SetColor", Match::Contains, &CText::RunSetColor},
        {"LoadCentTex", Match::Contains, &CText::RunLoadCentTex},
        {"ChangeBG", Match::Contains, &CText::RunChangeBG},
        {"StopTime", Match::Contains, &CText::RunStopTime},
        {"ChgTexPos", Match::Contains, &CText::RunChgTexPos},
        {"ChgTexRAndPos", Match::Contains, &CText::RunChgTexRAndPos},
        {"SetFontSize", Match::Contains, &CText::RunSetFontSize},
        {"ReadDiscon", Match::Contains, &CText::RunReadDiscon},
    };
    // Lines running out before "End" end the script as "End" would.
    if (cursor == nullptr) {
        return EndScript();
    }
    const std::string& line = cursor->text;
    // Moves on before the command runs, because RunTextDisp reads its text from the cursor and
    // Resume has to continue after the "ReadDiscon" line.
    cursor = cursor->next;
    for (const Command& command : kCommands) {
        const bool matches = command.match == Match::Equals
                                 ? line == command.name
                                 : line.find(command.name) != std::string::npos;
        if (matches) {
            return (this->*command.run)(line);
        }
    }
    return Running;
}

// Frees the portraits but leaves the background, the centre pictures and the loaded lines.
// ScriptEnded is returned this once; with mode Ended, later steps return Running.
int CText::EndScript() {
    textLines.clear();
    mode = Ended;
    FreePortraits();
    return ScriptEnded;
}

int CText::RunTextDisp(const std::string& line) {
    CommandScanner scanner(line);
    // Failed reads leave these defaults, so "TextDisp 50" shows its block at (50, 340).
    int x = kDefaultTextX;
    int y = kDefaultTextY;
    scanner.Int(x);
    scanner.Int(y);
    textLines.clear();
    // After six lines the loop stops without reading on, so a "." that follows is later taken as a
    // command, matches none and costs one frame.
    while (static_cast<int>(textLines.size()) < kMaxTextLines) {
        if (cursor == nullptr) {
            return EndScript();
        }
        const std::string& text = cursor->text;
        cursor = cursor->next;
        if (text == kBlockEnd) {
            break;
        }
        textLines.push_back(text);
    }
    // Set after the loop, so a script that runs out inside a block leaves the old position.
    textX = x;
    textY = y;
    mode = ShowingText;
    return Running;
}

int CText::RunEnd(const std::string&) {
    return EndScript();
}

// Replaces both portraits and puts them at rest with alpha 0, ready for the fade that "TexDraw"
// starts. The files come before the positions, so "LoadTex a.bmp b.bmp 0" puts the left base at 0
// and keeps 286 for the right.
int CText::RunLoadTex(const std::string& line) {
    CommandScanner scanner(line);
    ScriptWord leftFile;
    ScriptWord rightFile;
    int leftX = kLeftDefaultBaseX;
    int rightX = kRightDefaultBaseX;
    scanner.Word(leftFile);
    scanner.Word(rightFile);
    scanner.Int(leftX);
    scanner.Int(rightX);
    FreePortraits();
    leftImage = LoadPicture(leftFile);
    rightImage = LoadPicture(rightFile);
    leftBaseX = leftX;
    rightBaseX = rightX;
    leftOffsetX = 0;
    rightOffsetX = 0;
    leftY = kPortraitY;
    rightY = kPortraitY;
    leftState = Back;
    rightState = Back;
    leftAlpha = 0;
    rightAlpha = 0;
    return Running;
}

// Swaps pictures only; position, alpha and state carry over, so a visible portrait changes in
// place. One side takes the first file, while "D" takes the first for the left and the second for
// the right.
int CText::RunChangeTex(const std::string& line) {
    CommandScanner scanner(line);
    const Side side = ReadSide(scanner);
    ScriptWord first;
    ScriptWord second;
    scanner.Word(first);
    scanner.Word(second);
    if (side == LeftSide || side == BothSides) {
        ReplacePicture(leftImage, first);
    }
    if (side == RightSide) {
        ReplacePicture(rightImage, first);
    } else if (side == BothSides) {
        ReplacePicture(rightImage, second);
    }
    return Running;
}

int CText::RunRectDraw(const std::string&) {
    boxX = kBoxX;
    boxY = kBoxLoweredY;
    // Shown from the first step so that the slide is visible; "RectEnd" leaves the flag to the end
    // of its animation for the same reason.
    boxShown = true;
    StartAnimation(BoxIn);
    return Running;
}

int CText::RunRectEnd(const std::string&) {
    boxX = kBoxX;
    boxY = kBoxRaisedY;
    StartAnimation(BoxOut);
    return Running;
}

// Sets the state without any movement: "SetTexStatus L 2" makes the left portrait Front while its
// offset and y stay.
int CText::RunSetTexStatus(const std::string& line) {
    CommandScanner scanner(line);
    const Side side = ReadSide(scanner);
    int state = Back;
    scanner.Int(state);
    SetStates(side, state);
    return Running;
}

int CText::RunTexDraw(const std::string& line) {
    // The fade-in has no end state, so Back has to be set here, before it starts.
    return RunSidedAnimation(line, LeftFadeIn, Back);
}

int CText::RunTexErase(const std::string& line) {
    // The state is kept for now; the fade-out sets Hidden when it ends.
    return RunSidedAnimation(line, LeftFadeOut, kKeepState);
}

int CText::RunTexFront(const std::string& line) {
    return RunSidedAnimation(line, LeftToFront, Front);
}

int CText::RunTexBack(const std::string& line) {
    return RunSidedAnimation(line, LeftToBack, Back);
}

int CText::RunSidedAnimation(const std::string& line, int leftMode, int state) {
    CommandScanner scanner(line);
    const Side side = ReadSide(scanner);
    // Has to return here: for "TexDraw", NoSide would give 12 + 2 * (0 - 1) = 10, which is
    // Waiting.
    if (side == NoSide) {
        return Running;
    }
    if (state != kKeepState) {
        SetStates(side, state);
    }
    // From LeftFadeIn, 12, the right side gives 14 and both give 16. This relies on the spacing of
    // the Mode values and on the order of Side.
    StartAnimation(leftMode + kSideModeStride * (side - LeftSide));
    return Running;
}

CText::Side CText::ReadSide(CommandScanner& scanner) {
    ScriptWord word;
    if (!scanner.Word(word)) {
        return NoSide;
    }
    // Only the first letter counts, so "L" and "left" are the same. A successful Word holds at
    // least one character, which makes front() valid.
    switch (word.text.front()) {
        case 'L':
        case 'l':
            return LeftSide;
        case 'R':
        case 'r':
            return RightSide;
        case 'D':
        case 'd':
            return BothSides;
        default:
            return NoSide;
    }
}

void CText::SetStates(Side side, int state) {
    if (side == LeftSide || side == BothSides) {
        leftState = state;
    }
    if (side == RightSide || side == BothSides) {
        rightState = state;
    }
}

int CText::RunSetColor(const std::string& line) {
    CommandScanner scanner(line);
    std::array<int, 3> colour = {kColourMax, kColourMax, kColourMax};
    for (int& channel : colour) {
        scanner.Int(channel);
    }
    for (std::size_t i = 0; i < colour.size(); ++i) {
        // An out-of-range channel keeps its current value, while an omitted one becomes 255:
        // "SetColor 300 100" leaves red alone, sets green to 100 and blue to 255.
        if (colour[i] >= 0 && colour[i] <= kColourMax) {
            textColour[i] = colour[i];
        }
    }
    return Running;
}

int CText::RunLoadCentTex(const std::string& line) {
    CommandScanner scanner(line);
    ScriptWord file;
    int x = kCentreDefaultX;
    int y = kCentreDefaultY;
    int spins = kCentreDefaultSpins;
    scanner.Word(file);
    scanner.Int(x);
    scanner.Int(y);
    scanner.Int(spins);
    // A file that LoadPicture refuses still makes an effect, with image -1, so the script waits
    // through the zoom as usual.
    centrePicture = std::make_unique<CGrpEffect>(LoadPicture(file), x, y, spins);
    mode = CentreZoom;
    return Running;
}

int CText::RunChangeBG(const std::string& line) {
    CommandScanner scanner(line);
    ScriptWord file;
    scanner.Word(file);
    // Without a file name the old background is still freed and the handle stays -1.
    ShowBackground(file);
    app->ResetFrameClock();
    return Running;
}

int CText::RunStopTime(const std::string& line) {
    CommandScanner scanner(line);
    float seconds = 0.0f;
    scanner.Float(seconds);
    // Also false for NaN, so a wait of "nan" seconds does nothing.
    if (seconds > 0.0f) {
        waitTime = seconds;
        // Step goes on to StepWait in this same frame, so the current frame time already counts
        // toward the wait.
        waitTimer = 0.0f;
        mode = Waiting;
    }
    return Running;
}

// An omitted position returns to its default rather than staying as it was: "ChgTexPos 20" sets
// the left base to 20 and the right one to 286. Offsets are untouched, so a portrait at the front
// stays there.
int CText::RunChgTexPos(const std::string& line) {
    CommandScanner scanner(line);
    int leftX = kLeftDefaultBaseX;
    int rightX = kRightDefaultBaseX;
    scanner.Int(leftX);
    scanner.Int(rightX);
    leftBaseX = leftX;
    rightBaseX = rightX;
    return Running;
}

// Changes the right picture and its base together, within one frame; as two commands they would
// take effect a frame apart.
int CText::RunChgTexRAndPos(const std::string& line) {
    CommandScanner scanner(line);
    ScriptWord file;
    int rightX = kRightDefaultBaseX;
    scanner.Word(file);
    scanner.Int(rightX);
    ReplacePicture(rightImage, file);
    rightBaseX = rightX;
    return Running;
}

// Without a number the size goes back to 20. The size is not kept in CText, and Clear does not
// reset it.
int CText::RunSetFontSize(const std::string& line) {
    CommandScanner scanner(line);
    int size = kDefaultFontSize;
    scanner.Int(size);
    SetFontSize(size);
    return Running;
}

// Pauses instead of ending: portraits, pictures and lines stay, and Resume carries on with the
// next line. StepStageDialogue answers the cue by starting the boss fight.
int CText::RunReadDiscon(const std::string&) {
    mode = StoppedForBoss;
    return BossCue;
}
