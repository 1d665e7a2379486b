/*
 * Drives a conversation as a state machine over mode. Load fills lines and sets cursor, Begin
 * switches to RunCommand, and Step then runs one command a frame; a command that takes time leaves
 * another mode, which the step methods work off before they restore RunCommand. Init must come
 * first, since the timed steps read the frame time through app. Picture handles are owned here and
 * go back to -1 when freed.
 */
#include "script/CText.h"

#include "app/CDxApp.h"
#include "platform/Platform.h"
#include "script/CommandScanner.h"
#include "script/ScriptLines.h"
#include "script/TextAnimation.h"

namespace {
constexpr const char* kTextFolder = "TEXTDATA/";
constexpr const char* kBitmapFolder = "BITMAP/";
constexpr const char* kLoadFailedText = "テキストデータの読み込み失敗";
constexpr const char* kLoadFailedCaption = "エラー";
// Where the box waits, off screen, until "RectDraw" brings it in.
constexpr int kBoxParkedX = -500;
constexpr int kBoxParkedY = 300;

void FreeAndForget(int& image) {
    FreeImage(image, 0);
    image = -1;
}
}  // namespace

CText::~CText() {
    FreePictures();
    FreePortraits();
    FreeAndForget(backgroundImage);
    FreeAndForget(boxImage);
}

void CText::Init(CDxApp* owner) {
    app = owner;
    ReloadBoxImage();
    Clear();
}

void CText::ReloadBoxImage() {
    FreeAndForget(boxImage);
    boxImage = LoadImage(kBoxImageFile, 0);
}

void CText::Clear() {
    textLines.clear();
    FreePictures();
    FreePortraits();
    notice.End();
    mode = Ended;
    // The shown flag is not touched here; Begin clears it.
    boxX = kBoxParkedX;
    boxY = kBoxParkedY;
    leftOffsetX = 0;
    rightOffsetX = 0;
    leftY = kPortraitY;
    rightY = kPortraitY;
    leftBaseX = kLeftDefaultBaseX;
    rightBaseX = kRightDefaultBaseX;
    leftState = Hidden;
    rightState = Hidden;
    leftAlpha = 0;
    rightAlpha = 0;
    textColour = {kColourMax, kColourMax, kColourMax};
    // Nothing can show the picture again before SetBackground replaces it.
    FreeAndForget(backgroundImage);
    backgroundShown = false;
}

bool CText::Load(const std::string& name) {
    std::string scrambled;
    if (!ReadResourceFile((kTextFolder + name).c_str(), scrambled)) {
        ShowMessageBox(kLoadFailedText, kLoadFailedCaption, MessageBoxStyle::OkError);
        return false;
    }
    // The old script goes only now that the new one is read, so a failed load leaves the previous
    // lines and cursor in place.
    FreeScript();
    fileName = name;
    scriptlines::Append(scrambled, lines);
    cursor = lines.Head();
    return true;
}

// The cursor points into lines, so both are dropped together; RunNextCommand takes a null cursor
// as the end of the script.
void CText::FreeScript() {
    lines.Clear();
    cursor = nullptr;
}

bool CText::Begin() {
    if (lines.Empty()) {
        return false;
    }
    mode = RunCommand;
    boxShown = false;
    return true;
}

bool CText::Resume() {
    if (mode != StoppedForBoss) {
        return false;
    }
    mode = RunCommand;
    return true;
}

// Later frames in Ended or StoppedForBoss match none of the branches, so they change nothing and
// still return Running.
int CText::Step(bool advance, bool skip) {
    int result = Running;
    if (mode == RunCommand) {
        result = RunNextCommand();
    } else if (mode == ShowingText) {
        // Dismissing a block only clears it; the next command waits for the following frame. A
        // press in the frame that opens a block does not dismiss it, as that frame took the branch
        // above.
        if (advance || skip) {
            textLines.clear();
            mode = RunCommand;
        }
        return result;
    }
    // A mode started by this frame's command takes its first step at once,
    // so skip finishes it within the frame of its command.
    if (mode == Waiting) {
        StepWait(skip);
    } else if (mode == CentreZoom) {
        // Skip is not passed on: a centre picture plays its zoom in full.
        StepZoom();
    } else if (const textanimation::Animation* animation = textanimation::Find(mode)) {
        StepAnimation(*animation, skip);
    }
    return result;
}

void CText::StepWait(bool skip) {
    waitTimer += app->frameDelta;
    if (skip || waitTimer >= waitTime) {
        waitTimer = 0.0f;
        waitTime = 0.0f;
        mode = RunCommand;
    }
}

void CText::StepZoom() {
    if (centrePicture != nullptr && !centrePicture->Zoom(app->frameDelta)) {
        return;
    }
    if (centrePicture != nullptr) {
        // release() hands the picture to the stack and leaves the pointer null for the next one. A
        // sixth picture pushes out the head, which is the oldest.
        pictureStack.Append(centrePicture.release());
        if (pictureStack.Count() > kMaxStackedPictures) {
            pictureStack.Remove(pictureStack.Head());
        }
    }
    mode = RunCommand;
}

void CText::StartAnimation(int animationMode) {
    mode = animationMode;
    animStep = 0;
    animTimer = 0.0f;
}

void CText::StepAnimation(const textanimation::Animation& animation, bool skip) {
    using textanimation::PortraitMove;
    // PortraitView holds references, so the by-value parameter still writes to the CText members.
    const auto stepPortrait = [](PortraitView portrait, const PortraitMove* move) {
        if (move != nullptr) {
            portrait.offsetX += move->offsetStep;
            portrait.y += move->yStep;
            portrait.alpha += move->alphaStep;
        }
    };
    const auto finishPortrait = [](PortraitView portrait, const PortraitMove* move) {
        if (move != nullptr) {
            portrait.offsetX = move->finalOffset;
            portrait.y = move->finalY;
            portrait.alpha = move->finalAlpha.value_or(portrait.alpha);
            portrait.state = move->finalState.value_or(portrait.state);
        }
    };
    if (!skip) {
        animTimer += app->frameDelta;
        if (animTimer >= textanimation::kStepTime) {
            // The remainder is dropped, so a frame makes one step at most: at 0.016 s a frame, the
            // 16-step fade takes 16 frames.
            animTimer = 0.0f;
            ++animStep;
            stepPortrait(Left(), animation.left);
            stepPortrait(Right(), animation.right);
            if (animation.box != nullptr) {
                boxY += animation.box->yStep;
            }
        }
    }
    if (!skip && animStep < animation.steps) {
        return;
    }
    // The end values replace the sums of the steps, so a skip at any point and a full run end
    // alike. Alpha and state stay as they are where the move gives no value.
    finishPortrait(Left(), animation.left);
    finishPortrait(Right(), animation.right);
    if (animation.box != nullptr) {
        boxX = animation.box->finalX;
        boxY = animation.box->finalY;
        boxShown = animation.box->finalShown;
    }
    mode = RunCommand;
}

void CText::UpdateNotice() {
    notice.Update(app->frameDelta);
}

void CText::FreePortraits() {
    FreeAndForget(leftImage);
    FreeAndForget(rightImage);
}

void CText::FreePictures() {
    centrePicture.reset();
    pictureStack.Clear();
}

void CText::SetBackground(const std::string& file) {
    ShowBackground(ScriptWord{file});
}

void CText::ShowBackground(const ScriptWord& file) {
    FreeAndForget(backgroundImage);
    backgroundImage = LoadPicture(file);
    backgroundShown = true;
}

int CText::LoadPicture(const ScriptWord& file) {
    // A cut name is refused because its first 255 characters could name another file.
    if (file.cut || !resourcename::IsSafe(file.text)) {
        return -1;
    }
    return LoadImage((kBitmapFolder + file.text).c_str(), 0);
}

void CText::ReplacePicture(int& image, const ScriptWord& file) {
    FreeAndForget(image);
    image = LoadPicture(file);
}
