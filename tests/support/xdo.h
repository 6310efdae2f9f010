// Driving the real program under an X server with xdotool: start it in the working folder, find
// its windows, press keys, wait for files and for its end.
#pragma once
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace sk_test {

// Held by a test that drives the program on the X display: the display, its focus and the
// program's windows are shared by every test process of a parallel run, so such tests take turns.
class XDisplayTurn {
public:
    XDisplayTurn();
    ~XDisplayTurn();
    XDisplayTurn(const XDisplayTurn&) = delete;
    XDisplayTurn& operator=(const XDisplayTurn&) = delete;

private:
    int fd_ = -1;
};

// True when an X server and xdotool are there to drive the program.
bool XdoAvailable();
// The game's program beside the build's data folder.
std::string GameProgram();

// Runs a shell command; its standard output, trimmed of the last line break.
std::string Shell(const std::string& command);
// Polls until the condition holds or the time runs out.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

class GameProcess {
public:
    // Starts the program in the current working folder with the extra environment ("NAME=value").
    GameProcess(const std::vector<std::string>& environment);
    ~GameProcess();  // kills it if it still runs
    bool Running();
    // Waits for the end; the exit status, or -1 when it did not end in time (it is then killed).
    int WaitExit(std::chrono::milliseconds timeout);
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int status_ = -1;
};

// The ids of the program's windows, with their sizes (the launcher is 320 x 60).
struct XWindow {
    std::string id;
    int width = 0, height = 0;
};
std::vector<XWindow> FindWindows();
// How many of the program's windows are mapped (an open menu's popups count).
int VisibleWindowCount();

// Asks the window to close as a desktop's close button (or Alt+F4) does: the WM_DELETE_WINDOW
// message of the window-manager protocol. False when it could not be sent.
bool CloseWindow(const std::string& id);

// A key held long enough for a game that reads the keyboard once a frame (a frame of the full-screen
// display under the sanitizers and a busy machine can take a good part of it), then a pause that
// keeps the next key out of that frame.
void PressKey(const std::string& key);
// Keys typed one after another into the focused window (menus).
void TypeKeys(const std::vector<std::string>& keys);

}  // namespace sk_test
