// The real program under an X server, driven with xdotool: the launcher window and its menus, the
// settings files, the full-screen display and the way out through the title menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <string>

#include "harness.h"
#include "playerdata/settings.h"
#include "xdo.h"

namespace {
using namespace std::chrono_literals;
using sk_test::PressKey;
using sk_test::Shell;
using sk_test::TypeKeys;

std::string ReadFile(const std::string& path) {
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class LauncherOnX : public sk_test::TempFolderTest {
protected:
    void SetUp() override {
        if (!sk_test::XdoAvailable()) GTEST_SKIP() << "needs an X server and xdotool";
        if (!sk_test::FileExists(sk_test::GameProgram())) GTEST_SKIP() << "the program is not built";
        // The game's working folder holds its pictures and sounds: without the menu textures the
        // game stops on their warning box at start.
        if (!sk_test::LinkGeneratedData()) GTEST_SKIP() << "the generated assets are not built";
        turn_.emplace();
        menu_ = folder_.path() + "/menu.txt";
        state_ = folder_.path() + "/state.txt";
    }
    std::vector<std::string> Environment() const {
        return {"SK_LAUNCHER_DUMP=" + menu_, "SK_STATE_DUMP=" + state_, "SDL_VIDEODRIVER=x11",
                "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"};
    }
    // Waits for the launcher and gives it the keyboard; its window id.
    std::string Launcher() {
        std::string id;
        EXPECT_TRUE(sk_test::WaitFor(
            [&] {
                for (const sk_test::XWindow& w : sk_test::FindWindows())
                    if (w.width == 320 && w.height == 60) id = w.id;
                return !id.empty() && sk_test::FileExists(menu_);
            },
            20s));
        Shell("xdotool windowfocus --sync " + id + " 2>/dev/null");
        return id;
    }
    // Opens the menu bar with F10 on the launcher, and waits for its first menu to show.
    void OpenMenuBar(const std::string& id) {
        const int shown = sk_test::VisibleWindowCount();
        Shell("xdotool key --window " + id + " F10");
        EXPECT_TRUE(sk_test::WaitFor([&] { return sk_test::VisibleWindowCount() > shown; }, 5s)) << "no menu";
    }
    // Game > Start on the launcher; the full-screen display's window id, on the player page.
    std::string StartGame(const std::string& launcher) {
        OpenMenuBar(launcher);
        TypeKeys({"Down", "Return"});
        EXPECT_TRUE(sk_test::WaitFor([&] { return Dumped("screen 80 menu 1"); }, 30s)) << "the player page";
        std::string display;
        sk_test::WaitFor(
            [&] {
                for (const sk_test::XWindow& w : sk_test::FindWindows())
                    if (w.width > 640) display = w.id;
                return !display.empty();
            },
            10s);
        return display;
    }
    // Waits for a message box over the game (neither the launcher nor the display).
    sk_test::XWindow Box() {
        sk_test::XWindow box;
        sk_test::WaitFor(
            [&] {
                for (const sk_test::XWindow& w : sk_test::FindWindows())
                    if (w.width > 100 && w.width != 320 && w.height < 300) box = w;
                return !box.id.empty();
            },
            10s);
        return box;
    }
    static bool Gone(const std::string& id) {
        return sk_test::WaitFor(
            [&] {
                for (const sk_test::XWindow& w : sk_test::FindWindows())
                    if (w.id == id) return false;
                return true;
            },
            10s);
    }
    // Started, with a new player typed on the player page and the title reached: the launcher's
    // and the display's window ids.
    bool NewPlayerOnTheTitle(std::string& launcher, std::string& display) {
        launcher = Launcher();
        if (launcher.empty()) return false;
        display = StartGame(launcher);
        if (display.empty()) return false;
        Shell("xdotool mousemove 640 500 windowfocus " + display + " 2>/dev/null");
        PressKey("a");
        PressKey("Return");
        return sk_test::WaitFor([&] { return Dumped("screen 0 menu 1"); }, 10s);
    }
    bool Dumped(const std::string& line) { return ReadFile(state_).find(line) != std::string::npos; }
    bool Checked(const std::string& item) {
        return ReadFile(menu_).find(item + " [x]") != std::string::npos;
    }
    std::string menu_, state_;
    std::optional<sk_test::XDisplayTurn> turn_;
};

TEST_F(LauncherOnX, MenusMarksResolutionExitStartAndQuit) {
    // A settings100.txt of 1024 x 768, detail High, background off at High resolution, ball detail High.
    {
        SettingsRecord r(100);
        r.screenWidth = 1024;
        r.screenHeight = 768;
        r.detailRadius = 4;
        r.nebulaOffMarker = 60;
        r.nebulaOn = 0;
        r.backgroundResolution = 2;
        r.ballDetail = 1;
        r.Save();
    }

    {
        sk_test::GameProcess game(Environment());
        const std::string launcher = Launcher();
        ASSERT_FALSE(launcher.empty());
        // The window rewrites its description after every change: the marks from the record come
        // after the first one.
        const char* const marks[] = {"Resolution/768 x 1024", "Detail Radius/High", "Background Enable/Off",
                                     "Background Resolution/High", "Ball Detail/High"};
        sk_test::WaitFor(
            [&] {
                for (const char* m : marks)
                    if (!Checked(m)) return false;
                return true;
            },
            5s);
        const std::string menu = ReadFile(menu_);
        for (const char* item : {"Game/Start [ ] 40028", "Game/Default Settings [ ] 40048", "Game/Exit [ ] 40001",
                                 "Display Options/Resolution/240 x 320", "Display Options/Resolution/1200 x 1600",
                                 "Display Options/Detail Radius/Very High", "Display Options/Background Enable/Off",
                                 "Display Options/Background Resolution/Very High", "Display Options/Ball Detail/High"})
            EXPECT_NE(menu.find(item), std::string::npos) << item;
        for (const char* m : marks) EXPECT_TRUE(Checked(m)) << m;
        EXPECT_FALSE(Checked("Resolution/480 x 640"));

        // Display Options > Resolution > "1024 x 1280" (the eighth item).
        OpenMenuBar(launcher);
        TypeKeys({"Down", "Right", "Right", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Return"});
        EXPECT_TRUE(sk_test::WaitFor([&] { return Checked("Resolution/1024 x 1280"); }, 5s));
        EXPECT_FALSE(Checked("Resolution/768 x 1024"));

        // Game > Exit: the window closes and both records are written.
        OpenMenuBar(launcher);
        TypeKeys({"Down", "Down", "Down", "Return"});
        EXPECT_EQ(game.WaitExit(20s), 0);
    }
    SettingsRecord saved(100);
    saved.Load();
    EXPECT_EQ(saved.screenWidth, 1280);
    EXPECT_EQ(saved.screenHeight, 1024);
    EXPECT_EQ(saved.detailRadius, 4);
    EXPECT_EQ(saved.nebulaOn, 0);
    EXPECT_TRUE(sk_test::FileExists("settings0.txt"));

    // Start: the full-screen display on the player page; out through the title menu's Quit.
    remove("settings0.txt");
    remove("settings100.txt");
    remove(menu_.c_str());
    sk_test::GameProcess game(Environment());
    const std::string launcher = Launcher();
    ASSERT_FALSE(launcher.empty());
    OpenMenuBar(launcher);
    TypeKeys({"Down", "Return"});
    ASSERT_TRUE(sk_test::WaitFor([&] { return ReadFile(state_).find("screen 80 menu 1") != std::string::npos; }, 30s))
        << "the player page";
    std::string display;
    ASSERT_TRUE(sk_test::WaitFor(
        [&] {
            for (const sk_test::XWindow& w : sk_test::FindWindows())
                if (w.width > 640) display = w.id;
            return !display.empty();
        },
        10s));
    const std::string size = Shell("xdotool getdisplaygeometry");
    std::string geometry = Shell("xdotool getwindowgeometry " + display + " | grep Geometry");
    EXPECT_NE(geometry.find(size.substr(0, size.find(' ')) + "x"), std::string::npos) << geometry << " on " << size;
    Shell("xdotool mousemove 640 500 windowfocus " + display + " 2>/dev/null");

    PressKey("a");       // a name typed into the first row makes a new player, active at once
    PressKey("Return");  // choosing the row goes back to the title
    ASSERT_TRUE(sk_test::WaitFor([&] { return ReadFile(state_).find("screen 0 menu 1") != std::string::npos; }, 10s));
    PressKey("Escape");  // Escape alone on the title does nothing: the title goes on to the question
    PressKey("Up");      // from "Select/Save Player" to "Quit"
    PressKey("Return");  // the new player is not saved yet: the save question
    ASSERT_TRUE(sk_test::WaitFor([&] { return ReadFile(state_).find("screen 97 menu 1") != std::string::npos; }, 10s));
    EXPECT_TRUE(game.Running());

    // A save that cannot be written (a folder in save.txt's place) says so in a box over the game,
    // which the mouse can answer (the game's relative mouse mode lets the pointer go while it is
    // up); the question stays, and a later "Save" that can write ends the program.
    ASSERT_TRUE(sk_test::MakeFolders(folder_.path() + "/save.txt"));
    PressKey("Return");
    const sk_test::XWindow box = Box();
    ASSERT_FALSE(box.id.empty()) << "no box";
    Shell("xdotool mousemove --window " + box.id + " " + std::to_string(box.width / 2) + " " +
          std::to_string(box.height - 12) + " click 1");
    EXPECT_TRUE(Gone(box.id)) << "the box did not go with a click on its button";
    EXPECT_TRUE(game.Running());
    EXPECT_NE(ReadFile(state_).find("screen 97 menu 1"), std::string::npos) << "the question stays";
    ASSERT_TRUE(std::filesystem::remove(folder_.path() + "/save.txt"));
    Shell("xdotool mousemove 640 500 windowfocus " + display + " 2>/dev/null");

    PressKey("Return");  // "Save", and the program ends
    EXPECT_EQ(game.WaitExit(20s), 0);
    EXPECT_TRUE(sk_test::FileExists("settings100.txt"));
    EXPECT_TRUE(sk_test::FileExists("save.txt"));
    EXPECT_TRUE(sk_test::FileExists("settings1.txt"));  // the player's own settings
}
// Closing a window while the game runs is Quit on the title: with a new player not yet saved the
// save question comes and the launcher stays; closing again ends the program at once, without
// writing the roster. With nothing unsaved a close ends the program at once.
TEST_F(LauncherOnX, ClosingAWindowAsksAboutUnsavedWorkAndASecondCloseEnds) {
    {
        sk_test::GameProcess game(Environment());
        std::string launcher, display;
        ASSERT_TRUE(NewPlayerOnTheTitle(launcher, display));

        ASSERT_TRUE(sk_test::CloseWindow(display));  // the display's close button
        ASSERT_TRUE(sk_test::WaitFor([&] { return Dumped("screen 97 menu 1"); }, 10s)) << "the save question";
        std::this_thread::sleep_for(1s);
        EXPECT_TRUE(game.Running());
        bool launcherThere = false;
        for (const sk_test::XWindow& w : sk_test::FindWindows()) launcherThere |= w.id == launcher;
        EXPECT_TRUE(launcherThere);

        ASSERT_TRUE(sk_test::CloseWindow(launcher));  // and the launcher's: the end, at once
        EXPECT_EQ(game.WaitExit(20s), 0);
        EXPECT_FALSE(sk_test::FileExists("save.txt"));
        EXPECT_TRUE(sk_test::FileExists("settings100.txt"));
    }
    remove(state_.c_str());
    sk_test::GameProcess game(Environment());
    const std::string launcher = Launcher();
    ASSERT_FALSE(launcher.empty());
    ASSERT_FALSE(StartGame(launcher).empty());
    ASSERT_TRUE(sk_test::CloseWindow(launcher));
    EXPECT_EQ(game.WaitExit(20s), 0);
    EXPECT_FALSE(sk_test::FileExists("save.txt"));
}
// A failure box answered by OK, by Escape or by its own close button goes the same way: the game
// goes on under the question, and the toolkit has nothing to complain of (its complaints are made
// fatal).
TEST_F(LauncherOnX, AFailureBoxClosedByOkEscapeOrItsCloseButtonGoesCleanly) {
    std::vector<std::string> environment = Environment();
    environment.push_back("G_DEBUG=fatal-criticals");
    sk_test::GameProcess game(environment);
    std::string launcher, display;
    ASSERT_TRUE(NewPlayerOnTheTitle(launcher, display));
    PressKey("Up");      // "Quit"
    PressKey("Return");  // the save question
    ASSERT_TRUE(sk_test::WaitFor([&] { return Dumped("screen 97 menu 1"); }, 10s));
    ASSERT_TRUE(sk_test::MakeFolders(folder_.path() + "/save.txt"));

    for (const std::string way : {"OK", "Escape", "the close button"}) {
        SCOPED_TRACE(way);
        PressKey("Return");  // "Save": the box
        const sk_test::XWindow box = Box();
        ASSERT_FALSE(box.id.empty()) << "no box";
        if (way == "OK") {
            Shell("xdotool mousemove --window " + box.id + " " + std::to_string(box.width / 2) + " " +
                  std::to_string(box.height - 12) + " click 1");
        } else if (way == "Escape") {
            Shell("xdotool windowfocus --sync " + box.id + " 2>/dev/null");
            PressKey("Escape");
        } else {
            ASSERT_TRUE(sk_test::CloseWindow(box.id));
        }
        EXPECT_TRUE(Gone(box.id));
        std::this_thread::sleep_for(1s);
        ASSERT_TRUE(game.Running());
        Shell("xdotool mousemove 640 500 windowfocus " + display + " 2>/dev/null");
    }
    ASSERT_TRUE(std::filesystem::remove(folder_.path() + "/save.txt"));
    PressKey("Return");  // "Save", and the program ends
    EXPECT_EQ(game.WaitExit(20s), 0);
    EXPECT_TRUE(sk_test::FileExists("save.txt"));
}
// Started where no display can be opened, the program says so and ends with a failure status, so
// that scripts and desktop launchers see it.
TEST(ProgramWithoutADisplay, SaysSoAndFails) {
    if (!sk_test::FileExists(sk_test::GameProgram())) GTEST_SKIP() << "the program is not built";
    sk_test::TempFolder folder;
    const std::string err = folder.path() + "/stderr.txt";
    const std::string status = sk_test::Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER GDK_BACKEND=x11 "
                                              "ASAN_OPTIONS=detect_leaks=0 " + sk_test::GameProgram() + " 2>" + err +
                                              " >/dev/null; echo $?");
    EXPECT_EQ(status, "1");
    EXPECT_NE(ReadFile(err).find("needs a graphical display"), std::string::npos) << ReadFile(err);
}
}  // namespace
