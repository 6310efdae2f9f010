// Test harness basics: a throw-away working folder, fixture bitmaps, the manual clock and small
// byte helpers. Nothing here goes through the game's own file services, so tests of those
// services see exactly the bytes the test wrote.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace sk_test {

// A fresh empty folder under the system's temporary folder, made the working folder for the
// object's life; the old working folder is restored and the folder removed afterwards.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }  // absolute

private:
    std::string path_;
    std::string previous_;
};

// The game's generated working folder (the asset generator's output) made the working folder for
// the object's life; the old one is restored afterwards. ok() is false when the folder or the
// generated files in `expected` are not there (the assets were not built).
class InDataFolder {
public:
    explicit InDataFolder(std::initializer_list<const char*> expected = {"BRICK0.bmp"});
    ~InDataFolder();
    InDataFolder(const InDataFolder&) = delete;
    InDataFolder& operator=(const InDataFolder&) = delete;
    bool ok() const { return ok_; }

private:
    std::string previous_;
    bool ok_ = false;
};

// GoogleTest fixture: every test runs in its own TempFolder.
class TempFolderTest : public ::testing::Test {
protected:
    TempFolder folder_;
};

// The game runs at 50 ms a frame on the manual clock.
constexpr uint32_t kFrameMs = 50;

// Switches the game clock to manual at `startMs` for the object's life; back to real afterwards.
class ManualClock {
public:
    explicit ManualClock(uint32_t startMs = 0);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
    void Advance(uint32_t ms);        // Clock_Advance
    void AdvanceFrames(uint32_t n);   // n x kFrameMs
    uint32_t Now() const;             // Clock_Milliseconds
};

// One frame of `ms` milliseconds on the game clock, as the frame step times it: a test that calls a
// world's or an object's update itself gives it the clock (and the tick) a played frame would,
// rather than whatever clock the previous test left behind.
void GameClockTick(int ms = static_cast<int>(kFrameMs));

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};
using PixelFn = std::function<Rgb(int x, int y)>;  // x, y from the top-left corner

// Writes a 24-bit uncompressed Windows bitmap (bottom-up rows, as most files are); folders on the
// way are made. False on failure.
bool WriteBmp24(const std::string& path, int width, int height, const PixelFn& pixel);
bool WriteBmp24(const std::string& path, int width, int height, Rgb colour);
// Writes an 8-bit palette bitmap: `palette` of at most 256 colours, `index` gives each pixel's entry.
bool WriteBmp8(const std::string& path, int width, int height, const std::vector<Rgb>& palette,
               const std::function<uint8_t(int x, int y)>& index);
// The bytes of the 24-bit bitmap WriteBmp24 writes, without writing them.
std::vector<uint8_t> Bmp24Bytes(int width, int height, const PixelFn& pixel);

// Raw bytes to and from a file (folders on the way are made by WriteBytes). ReadBytes returns an
// empty vector for a missing file; FileExists tells the two apart.
bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadBytes(const std::string& path);
bool FileExists(const std::string& path);
// Makes a folder and the folders on the way.
bool MakeFolders(const std::string& path);

// Makes the working folder a game folder with the generated assets: a link to every entry of the
// build's data folder, so that what the game writes (rosters, scores, settings) stays here.
// False when the assets are not built.
bool LinkGeneratedData();

}  // namespace sk_test
