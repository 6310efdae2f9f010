#include "program_run.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>

#include "gfx_support.h"
#include "harness.h"
#include "shell_harness.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/launcher.h"
#include "platform/launcher_window.h"
#include "shell/game.h"
#include "shell/sound.h"
#include "shell/winmain.h"

namespace sk_test {

ProgramRun::ProgramRun(std::string pictureFolder, std::string prefix)
    : folder_(std::move(pictureFolder)), prefix_(std::move(prefix)) {
    // A launcher with no window of its own and boxes that are recorded, keys and the mouse from
    // the input layer's injection, the sound on a device that plays as the clock moves.
    LauncherWindow_SetHeadless(true);
    Launcher_SetBoxMode(LauncherBoxMode::RecordOnly);
    InputTest_SetInjection(true);
    Audio_UseManualDevice(true);
    Clock_SetManual(true, 1000);
}

ProgramRun::~ProgramRun() {
    if (!ended_ && g_gameRunning && g_gameReady) Game_Stop();
}

bool ProgramRun::Open() { return Launcher_Open(); }

void ProgramRun::Command(int id) {
    LauncherWindow_Post(LAUNCHER_MSG_COMMAND, id);
    ++pendingCommands_;
}

bool ProgramRun::Pass() {
    if (ended_) return false;
    // Before "Start" the loop waits for the launcher: it must have something to take.
    if (!g_gameRunning && pendingCommands_ == 0) {
        ADD_FAILURE() << "the launcher waits for a menu command that never comes";
        return false;
    }
    if (pendingCommands_ > 0) --pendingCommands_;
    Clock_Advance(kFrameMs);
    if (g_directSound && Audio_IsManual(g_directSound)) Audio_ManualAdvance(g_directSound, kFrameMs, nullptr);
    if (!Launcher_LoopPass(&exitCode_)) ended_ = true;
    return !ended_;
}

void ProgramRun::Passes(int n) {
    for (int i = 0; i < n && Pass(); ++i) {
    }
}

bool ProgramRun::PassesUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && !done(); ++i)
        if (!Pass()) break;
    return done();
}

void ProgramRun::Hold(uint8_t dik) { InputTest_SetKey(dik, true); }
void ProgramRun::Release(uint8_t dik) { InputTest_SetKey(dik, false); }

void ProgramRun::Tap(uint8_t dik) {
    Hold(dik);
    Pass();
    Release(dik);
    Pass();
}

void ProgramRun::Type(const std::string& text) {
    for (char c : text) {
        const bool shift = std::isupper(static_cast<unsigned char>(c)) != 0;
        if (shift) Hold(DIK_LSHIFT);
        Tap(DikOf(c));
        if (shift) Release(DIK_LSHIFT);
    }
}

bool ProgramRun::Picture(const std::string& name) {
    Image shown;
    Display_CaptureNextPresent(&shown);
    // A pass that presents nothing (the display away) leaves the capture for the next.
    for (int i = 0; i < 3 && shown.width == 0 && Pass(); ++i) {
    }
    Display_CaptureNextPresent(nullptr);
    if (shown.width == 0) return false;
    char file[160];
    snprintf(file, sizeof file, "%s%03d_%s.png", prefix_.c_str(), ++pictures_, name.c_str());
    return WritePng(folder_ + "/" + file, shown);
}

}  // namespace sk_test
