// Platform.h: resource files, message boxes, the clock and leaving the process.
#include <SDL.h>

#include <cstdlib>

#include "platform/Kit.h"
#include "platform/Platform.h"
#include "platform/QuitSignals.h"

using platform::Kit;
using platform::QuitSignals;

namespace {

constexpr int kMinimumTimerPeriodMs = 1;
// Quitting by signal ends the game as closing its window does.
constexpr int kQuitExitCode = 0;

int SdlBoxFlags(MessageBoxStyle style) {
    return style == MessageBoxStyle::OkError ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
}

MessageBoxAnswer AskHeadless(const char* text, const char* caption, MessageBoxStyle style) {
    platform::HeadlessState& state = Kit::Get().headless;
    state.shown.push_back({text, caption, style});
    if (style != MessageBoxStyle::YesNo) {
        return MessageBoxAnswer::Ok;
    }
    if (state.answers.empty()) {
        return MessageBoxAnswer::No;
    }
    const MessageBoxAnswer answer = state.answers.front();
    state.answers.pop_front();
    return answer;
}

MessageBoxAnswer AskUser(const char* text, const char* caption, MessageBoxStyle style) {
    enum ButtonId { kYes, kNo, kOk };
    const SDL_MessageBoxButtonData yesNo[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYes, "Yes"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNo, "No"},
    };
    const SDL_MessageBoxButtonData ok[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kOk,
         "OK"},
    };
    const bool question = style == MessageBoxStyle::YesNo;
    const SDL_MessageBoxData box{
        Uint32(SdlBoxFlags(style)), nullptr, caption, text, question ? 2 : 1,
        question ? yesNo : ok,      nullptr};
    int pressed = -1;
    // The start-up question comes before PlatformInit, and must end on a signal too.
    QuitSignals::Install();
    const QuitSignals::BoxWatch watch;
    if (SDL_ShowMessageBox(&box, &pressed) != 0 && !QuitSignals::Requested()) {
        Kit::Get().log.Write("message box \"%s\": %s", caption, SDL_GetError());
    }
    if (!question) {
        return MessageBoxAnswer::Ok;
    }
    // A box closed without a button, or one that could not be shown, answers No.
    return pressed == kYes ? MessageBoxAnswer::Yes : MessageBoxAnswer::No;
}

}  // namespace

void SetArchiveExtension(const char* extension) {
    Kit::Get().resources.SetExtension(extension != nullptr ? extension : "");
}

void SetArchiveKey(const char* key) {
    Kit::Get().resources.SetKey(key != nullptr ? key : "");
}

bool ReadResourceFile(const char* path, std::string& out) {
    return path != nullptr && Kit::Get().resources.Read(path, out);
}

MessageBoxAnswer ShowMessageBox(const char* text, const char* caption, MessageBoxStyle style) {
    text = text != nullptr ? text : "";
    caption = caption != nullptr ? caption : "";
    MessageBoxAnswer answer = MessageBoxAnswer::No;
    if (!QuitSignals::Requested()) {
        answer = Kit::Get().headless.enabled ? AskHeadless(text, caption, style)
                                             : AskUser(text, caption, style);
    }
    // Asked to quit before the box or while it was up: nobody waits for the answer.
    if (QuitSignals::Requested()) {
        PlatformExit(kQuitExitCode);
    }
    return answer;
}

double GetClockMs() {
    return Kit::Get().clock.NowMs();
}

void Sleep(int milliseconds) {
    Kit::Get().clock.Sleep(milliseconds);
}

void WaitUntilClockMs(double deadlineMs) {
    Kit& kit = Kit::Get();
    kit.calls.Add("WaitUntilClockMs %.3f", deadlineMs);
    kit.clock.WaitUntil(deadlineMs);
}

bool PresentWaitsForDisplay() {
    const Kit& kit = Kit::Get();
    return kit.running && kit.screen->PresentsOnVerticalBlank();
}

std::uint32_t GetTickCount() {
    // Wraps after 49 days, as the millisecond tick count always has.
    return std::uint32_t(std::uint64_t(Kit::Get().clock.NowMs()));
}

int GetTimerMinPeriod() {
    return kMinimumTimerPeriodMs;
}

void TimerBeginPeriod(int milliseconds) {
    // Linux sleeps at millisecond granularity without being asked.
}

void TimerEndPeriod(int milliseconds) {}

void PlatformExit(int code) {
    PlatformEnd();
    std::exit(code);
}
