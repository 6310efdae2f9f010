/*
 * Supports tests that run the built game as a separate process on a real X display, driving it
 * with the xdotool command and Xlib. XDisplayTurn makes tests that share a display take turns
 * through an flock on a lock file named after DISPLAY. GameProcess forks and execs the program,
 * then reaps it and caches its status. Window searches and key input shell out through Shell, and
 * WaitFor polls a condition every 100 ms until a deadline.
 */
#include "xdo.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>

namespace sk_test {

XDisplayTurn::XDisplayTurn() {
    std::string name = "/tmp/solvane-kathor-x";
    const char* display = getenv("DISPLAY");
    // Non-alphanumeric characters become '_', so ":0" adds "_0"; an unset or empty DISPLAY leaves
    // the base name alone.
    for (const char* c = display ? display : ""; *c; ++c) name += isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    fd_ = open((name + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // The flock blocks until the holder closes its descriptor; if open failed, no lock is taken.
    if (fd_ >= 0) flock(fd_, LOCK_EX);
}

XDisplayTurn::~XDisplayTurn() {
    if (fd_ >= 0) close(fd_);  // closing lets the next test have its turn
}

bool XdoAvailable() {
    const char* display = getenv("DISPLAY");
    return display && *display && system("command -v xdotool >/dev/null 2>&1") == 0;
}

std::string GameProgram() {
    // The data folder sits in the build folder, beside the program; it may not exist yet.
    std::string dir = SK_DATA_DIR;
    // Dropping the last path component of the data folder gives the build folder; a path with no
    // slash is kept whole.
    const size_t slash = dir.find_last_of('/');
    if (slash != std::string::npos) dir.resize(slash);
    return dir + "/solvane-kathor";
}

std::string Shell(const std::string& command) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // One last check after the deadline, so a condition that came true during the final sleep
    // still counts.
    return condition();
}

GameProcess::GameProcess(const std::vector<std::string>& environment) {
    const std::string program = GameProgram();
    pid_ = fork();
    if (pid_ == 0) {
        // Runs only in the child; putenv keeps the pointer it is given, hence the strdup copies.
        for (const std::string& e : environment) putenv(strdup(e.c_str()));
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        // A failed exec exits with 127, which Running then reports as the status.
        _exit(127);
    }
}

GameProcess::~GameProcess() {
    if (Running()) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool GameProcess::Running() {
    // status_ -1 means not yet reaped; after that the cached value answers, either the exit code
    // or 128 plus the signal (SIGKILL gives 137).
    if (pid_ <= 0 || status_ != -1) return false;
    int st = 0;
    const pid_t r = waitpid(pid_, &st, WNOHANG);
    if (r == 0) return true;
    status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    return false;
}

int GameProcess::WaitExit(std::chrono::milliseconds timeout) {
    // On timeout the process is killed and reaped, and status_ -2 keeps Running false afterwards.
    if (!WaitFor([this] { return !Running(); }, timeout)) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        status_ = -2;
        return -1;
    }
    return status_;
}

std::vector<XWindow> FindWindows() {
    std::vector<XWindow> out;
    // By class: the display's window carries its title only in the UTF-8 name, which a search by
    // name does not see.
    std::istringstream ids(Shell("xdotool search --class solvane-kathor 2>/dev/null"));
    std::string id;
    while (ids >> id) {
        XWindow w;
        w.id = id;
        const std::string geometry = Shell("xdotool getwindowgeometry " + id + " 2>/dev/null | grep Geometry");
        sscanf(geometry.c_str(), " Geometry: %dx%d", &w.width, &w.height);
        out.push_back(w);
    }
    return out;
}

int VisibleWindowCount() {
    std::istringstream ids(Shell("xdotool search --onlyvisible --class solvane-kathor 2>/dev/null"));
    int n = 0;
    for (std::string id; ids >> id;) ++n;
    return n;
}

bool CloseWindow(const std::string& id) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    // Base 0 accepts the decimal id that xdotool prints as well as a "0x" hex form.
    const Window window = static_cast<Window>(std::strtoul(id.c_str(), nullptr, 0));
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    // The WM_DELETE_WINDOW protocol message, the request a window manager sends to close a window.
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(display, window, False, NoEventMask, &e) != 0;
    XCloseDisplay(display);  // flushes the request
    return sent;
}

void PressKey(const std::string& key) {
    Shell("xdotool keydown " + key);
    // Holding for 300 ms and waiting again lets the game's polling see both the key going down and
    // the key coming up.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Shell("xdotool keyup " + key);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

void TypeKeys(const std::vector<std::string>& keys) {
    // A single xdotool call types all the keys, 40 ms apart.
    std::string command = "xdotool key --delay 40";
    for (const std::string& k : keys) command += " " + k;
    Shell(command);
}

}  // namespace sk_test
