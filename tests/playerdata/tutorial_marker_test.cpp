/*
 * Tests the tutorial marker file "settingstut.txt". TutorialMarker_Read returns 1 only when the
 * file starts with "YES" followed by zero bytes or the file's end, and it stores that result in
 * g_tutorialDone. TutorialMarker_Write writes "YES" padded with zeros to 40 bytes, unless the file
 * already counts. A failed write is reported through g_playerDataHooks.showFailure, and the
 * tutorial still counts as done for the current run.
 */
#include <string>
#include <vector>

#include "playerdata/tutorial_marker.h"
#include "temp_folder.h"

namespace {

using TutorialMarker = PlayerDataTest;

std::vector<uint8_t> Text(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

TEST_F(TutorialMarker, Read) {
    struct Case {
        const char* what;
        std::vector<uint8_t> file;  // empty with missing = true: no file
        bool missing;
        int expected;
    };
    std::vector<uint8_t> late = Text("YES");
    // "YES" plus zeros up to 30 bytes, so the '!' at byte 31 lies outside what Read examines.
    late.resize(30, 0);
    late.push_back('!');  // past the part that is looked at
    // Thirty 'Y' bytes contain no terminating zero within the examined bytes, so Read gives 0.
    std::vector<uint8_t> long30 = Text(std::string(30, 'Y'));
    const Case cases[] = {
        {"no marker", {}, true, 0},
        {"empty", {}, false, 0},
        {"the marker", Text(std::string("YES") + std::string(37, '\0')), false, 1},
        {"only YES", Text("YES"), false, 1},
        {"YES and a line break", Text("YES\r\n"), false, 0},
        {"YES and a bare line feed", Text("YES\n"), false, 0},
        {"yes", Text("yes"), false, 0},
        {"YE", Text("YE"), false, 0},
        {"something after the first 30 bytes", late, false, 1},
        {"30 bytes without an end", long30, false, 0},
    };
    for (const Case& c : cases) {
        // Clears the previous case's file, so the "no marker" case really finds none.
        std::filesystem::remove("settingstut.txt");
        if (!c.missing) WriteBytes("settingstut.txt", c.file);
        // A value that neither result can have, which proves Read overwrites the flag, even with
        // 0.
        g_tutorialDone = 7;
        EXPECT_EQ(TutorialMarker_Read(), c.expected) << c.what;
        EXPECT_EQ(g_tutorialDone, c.expected) << c.what;
    }
}

TEST_F(TutorialMarker, WriteMakesTheMarkerOnce) {
    g_tutorialDone = 0;
    EXPECT_EQ(TutorialMarker_Write(), 1);
    EXPECT_EQ(g_tutorialDone, 1);
    std::vector<uint8_t> marker = Text("YES");
    marker.resize(40, 0);
    EXPECT_EQ(ReadBytes("settingstut.txt"), marker);

    WriteBytes("settingstut.txt", Text("YES"));  // counts already: left as it is
    EXPECT_EQ(TutorialMarker_Write(), 1);
    EXPECT_EQ(ReadBytes("settingstut.txt"), Text("YES"));

    WriteBytes("settingstut.txt", Text("NO"));  // does not count: written over
    EXPECT_EQ(TutorialMarker_Write(), 1);
    EXPECT_EQ(ReadBytes("settingstut.txt"), marker);
}

// The player is told, as of every file of theirs, and the tutorial still counts as done until the
// program ends.
TEST_F(TutorialMarker, AMarkerThatCannotBeWrittenIsToldAndStillCountsForThisRun) {
    static std::vector<std::string> told;
    told.clear();
    g_playerDataHooks.showFailure = [](const char* text) { told.push_back(text); };
    // A directory under the marker's name makes the write fail.
    std::filesystem::create_directory("settingstut.txt");
    g_tutorialDone = 0;
    EXPECT_EQ(TutorialMarker_Write(), 1);
    EXPECT_EQ(told, std::vector<std::string>{
                        "Could not save the tutorial's mark to \"settingstut.txt\": Is a directory."});
    EXPECT_EQ(g_tutorialDone, 1);
    // Nothing was saved, so a fresh read finds no marker.
    EXPECT_EQ(TutorialMarker_Read(), 0);  // the next start
    EXPECT_EQ(g_tutorialDone, 0);
}

}  // namespace
