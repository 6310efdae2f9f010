// One run of the program as a person makes it: the launcher opened the way the program opens it,
// its menu commands, then the message loop one pass at a time on the manual clock, the frames
// drawn on SDL's offscreen GL driver and the keys pressed through the platform input layer. Every
// screen can be kept as a PNG.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace sk_test {

class ProgramRun {
public:
    // Pictures go to `pictureFolder`, named "<prefix><three-digit number>_<name>.png".
    ProgramRun(std::string pictureFolder, std::string prefix);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // What the program does before its message loop; false when the launcher cannot be made.
    bool Open();
    // A launcher menu command, taken by the next pass.
    void Command(int id);

    // One pass of the message loop, 50 ms after the last; false once the loop has ended.
    bool Pass();
    void Passes(int n);
    // Passes until `done` holds, at most `limit`; whether it came.
    bool PassesUntil(const std::function<bool()>& done, int limit);
    bool Ended() const { return ended_; }
    int ExitCode() const { return exitCode_; }

    // The keyboard as a person works it. A tap holds the key for one pass and lets it go for the
    // next, so the game reads it down once.
    void Hold(uint8_t dik);
    void Release(uint8_t dik);
    void Tap(uint8_t dik);
    // Letters (upper case with Shift held) and digits, one tap each.
    void Type(const std::string& text);

    // Keeps the next presented frame as a picture. False when no frame was presented.
    bool Picture(const std::string& name);

private:
    std::string folder_, prefix_;
    int pictures_ = 0;
    bool ended_ = false;
    int exitCode_ = 0;
    int pendingCommands_ = 0;
};

}  // namespace sk_test
