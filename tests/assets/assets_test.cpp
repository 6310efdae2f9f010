// The game's working folder after the asset build: every texture and sound the game loads is there,
// in the formats its loaders read, and generating the folder again gives the same bytes.
#include <gtest/gtest.h>

#include "platform/audio.h"
#include "platform/files.h"
#include "shell/miptexture.h"
#include "shell/sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------- what the game loads

// Every texture name, with its folder. Level files are "<name><level>.bmp".
const char* const kTextures[] = {
    // Skies and menu backgrounds.
    "BackGrounds/Low/BACKGROUND",
    "BackGrounds/Low/BKCLOUDS",
    "BackGrounds/Low/WORLDTHREE", "BackGrounds/Medium/WORLDTHREE", "BackGrounds/High/WORLDTHREE",
    "BackGrounds/Low/ROSETTE", "BackGrounds/Medium/ROSETTE", "BackGrounds/High/ROSETTE",
    "BackGrounds/Low/WORLDFOUR", "BackGrounds/Medium/WORLDFOUR", "BackGrounds/High/WORLDFOUR", "BackGrounds/VeryHigh/WORLDFOUR",
    "BackGrounds/Low/WORLDFIVE", "BackGrounds/Medium/WORLDFIVE", "BackGrounds/High/WORLDFIVE", "BackGrounds/VeryHigh/WORLDFIVE",
    "BackGrounds/Low/WORLDSIX", "BackGrounds/Medium/WORLDSIX", "BackGrounds/High/WORLDSIX", "BackGrounds/VeryHigh/WORLDSIX",
    "BackGrounds/Low/EARTHLIGHTS", "BackGrounds/Medium/EARTHLIGHTS", "BackGrounds/High/EARTHLIGHTS", "BackGrounds/VeryHigh/EARTHLIGHTS",
    "BackGrounds/Low/WORLDSEVEN", "BackGrounds/Medium/WORLDSEVEN", "BackGrounds/High/WORLDSEVEN", "BackGrounds/VeryHigh/WORLDSEVEN",
    // Balls, boxes, bumpers, the craft, the interceptor, the retriever, the dumpster.
    "BRICK", "CHEAPERBOX", "BUMPER", "BUMPERB", "CHEAPTETBUMPERS", "CHEAPBUMPERS", "CHEAPBUMPERSB",
    "BARREL", "KATHORBASE", "KATHORARMS", "KATHORENGINES", "KATHORNOZZLES", "KATHORJAW", "KATHORCRANE",
    "ENEMYSOCKET", "ENEMYBARREL", "ENEMYBASE", "ENEMYARMS", "ENEMYMOUNT", "ENEMYENGINES",
    "RETRIEVERTOP", "RETRIEVERSKIRT", "MAGNET", "DUMPSTER",
};

enum class Kind { Effect, Music, Voice };

struct SoundUse {
    const char* path;
    Kind kind;
};

const SoundUse kSounds[] = {
    // Music: the menu's and the worlds' playlists.
    {"megopolis.voc", Kind::Music}, {"system.voc", Kind::Music}, {"andromeda.voc", Kind::Music},
    {"motherb.voc", Kind::Music}, {"vortex.voc", Kind::Music},
    // Effects of every world.
    {"que2red1.voc", Kind::Effect}, {"kathorshot.voc", Kind::Effect}, {"kathorshot2.voc", Kind::Effect},
    {"enemyshot.voc", Kind::Effect}, {"kathor2que.voc", Kind::Effect},
    {"red2red1.voc", Kind::Effect}, {"red2red2.voc", Kind::Effect}, {"red2red3.voc", Kind::Effect},
    {"red2red4.voc", Kind::Effect}, {"red2red5.voc", Kind::Effect}, {"red2red6.voc", Kind::Effect},
    {"red2red7.voc", Kind::Effect}, {"red2red8.voc", Kind::Effect},
    {"newersounds/Toc Low.voc", Kind::Effect}, {"newersounds/time expired.voc", Kind::Effect},
    {"newersounds/que lost.voc", Kind::Effect}, {"newersounds/que reaquired.voc", Kind::Effect},
    {"newersounds/sparequeappearing.voc", Kind::Effect}, {"newersounds/spare que acquired.voc", Kind::Effect},
    {"newersounds/drone explosion.voc", Kind::Effect}, {"newersounds/retriever engines.voc", Kind::Effect},
    {"newersounds/que stolen.voc", Kind::Effect}, {"newersounds/bumper explode.voc", Kind::Effect},
    // The tutorial: its briefing and the clips of its lessons.
    {"voices/tutorial/Tutorial Briefing.voc", Kind::Voice},
    {"voices/tutorial/msg0.voc", Kind::Voice}, {"voices/tutorial/msg1.voc", Kind::Voice},
    {"voices/tutorial/msg2.voc", Kind::Voice}, {"voices/tutorial/msg2b.voc", Kind::Voice},
    {"voices/tutorial/msg2c.voc", Kind::Voice}, {"voices/tutorial/msg3.voc", Kind::Voice},
    {"voices/tutorial/msg3b.voc", Kind::Voice}, {"voices/tutorial/msg3c.voc", Kind::Voice},
    {"voices/tutorial/msg3d.voc", Kind::Voice}, {"voices/tutorial/msg4.voc", Kind::Voice},
    {"voices/tutorial/msg5.voc", Kind::Voice}, {"voices/tutorial/msg6.voc", Kind::Voice},
    {"voices/tutorial/msg6b.voc", Kind::Voice}, {"voices/tutorial/msg7.voc", Kind::Voice},
    {"voices/tutorial/msg8.voc", Kind::Voice}, {"voices/tutorial/msg8b.voc", Kind::Voice},
    {"voices/tutorial/msg8c.voc", Kind::Voice}, {"voices/tutorial/msg8d.voc", Kind::Voice},
    {"voices/tutorial/msg9.voc", Kind::Voice}, {"voices/tutorial/msg10.voc", Kind::Voice},
    {"voices/tutorial/msg11.voc", Kind::Voice}, {"voices/tutorial/msg12.voc", Kind::Voice},
    {"voices/tutorial/msg13.voc", Kind::Voice}, {"voices/tutorial/msg13b.voc", Kind::Voice},
    {"voices/tutorial/msg14.voc", Kind::Voice}, {"voices/tutorial/msg14b.voc", Kind::Voice},
    {"voices/tutorial/msg14c.voc", Kind::Voice}, {"voices/tutorial/msg15.voc", Kind::Voice},
    {"voices/tutorial/msg16.voc", Kind::Voice}, {"voices/tutorial/msg17.voc", Kind::Voice},
    {"voices/tutorial/msg18.voc", Kind::Voice}, {"voices/tutorial/msg19.voc", Kind::Voice},
    {"voices/tutorial/msg19b.voc", Kind::Voice}, {"voices/tutorial/msg20.voc", Kind::Voice},
    {"voices/tutorial/msg20c.voc", Kind::Voice}, {"voices/tutorial/msg20d.voc", Kind::Voice},
    {"voices/tutorial/msg21.voc", Kind::Voice},
    // Mission 1 (its messages 6 to 8 also speak in the arcade game "Boxes and Bumpers").
    {"voices/campaign1/Campaign1b.voc", Kind::Voice},
    {"voices/campaign1/Msg1Remember11_8.voc", Kind::Voice}, {"voices/campaign1/Msg2YourCue_11_8.voc", Kind::Voice},
    {"voices/campaign1/Msg3FirstRing_11_8.voc", Kind::Voice}, {"voices/campaign1/Msg4OneRing_11_8.voc", Kind::Voice},
    {"voices/campaign1/Msg5NowTake_11_8.voc", Kind::Voice}, {"voices/campaign1/Msg6UseTheSec_11_8.voc", Kind::Voice},
    {"voices/campaign1/Msg7TakeOut_11_8.voc", Kind::Voice},
    {"voices/campaign1/Msg8TenCollisions_11_8.voc", Kind::Voice},
    {"voices/campaign1/Msg9UseThePrim_11_8.voc", Kind::Voice},
    {"voices/campaign1/Msg10OneObjective_11_8.voc", Kind::Voice},
    {"voices/campaign1/Msg11UseBoth_11_8.voc", Kind::Voice},
    {"voices/campaign1/Msg12Interceptor_11_8.voc", Kind::Voice},
    {"voices/campaign1/MissionComplete_11_8.voc", Kind::Voice},
    // Mission 2.
    {"voices/Mission2/Mission2Briefing11_8.voc", Kind::Voice},
    {"voices/Mission2/Msg0TimerInit_11_8.voc", Kind::Voice}, {"voices/Mission2/Msg1FirstBox_11_8.voc", Kind::Voice},
    {"voices/Mission2/Msg2TimeCritical_11_8.voc", Kind::Voice},
    {"voices/Mission2/Msg3FirstObjective_11_8.voc", Kind::Voice},
    {"voices/Mission2/Msg4RememberTo_11_8.voc", Kind::Voice}, {"voices/Mission2/Msg5Recapture_11_8.voc", Kind::Voice},
    {"voices/Mission2/Msg6IfYouCant_11_8.voc", Kind::Voice}, {"voices/Mission2/Msg7CueBallReaq_11_8.voc", Kind::Voice},
    {"voices/Mission2/Msg8CueBallUnmade_11_8.voc", Kind::Voice},
    {"voices/Mission2/Msg9SecondTDS_11_8.voc", Kind::Voice},
    {"voices/Mission2/Msg10OneObjective_11_8.voc", Kind::Voice},
    {"voices/Mission2/Msg12TimeExpired_11_8.voc", Kind::Voice},
    // Mission 3.
    {"voices/Mission3/Mission3Briefing_11_8.voc", Kind::Voice}, {"voices/Mission3/Msg0KeepGoing_11_8.voc", Kind::Voice},
    // Mission 4.
    {"voices/Mission4/Mission4Briefing11_8.voc", Kind::Voice},
    {"voices/Mission4/Msg0TakeTheClosest_11_8.voc", Kind::Voice},
    {"voices/Mission4/Msg1NowTakeOut_11_8.voc", Kind::Voice}, {"voices/Mission4/Msg2ThisSpiral_11_8.voc", Kind::Voice},
    {"voices/Mission4/Mag3EnemySpiral_11_8.voc", Kind::Voice},
    // Mission 5.
    {"voices/Mission5/Mission5Briefing11_8.voc", Kind::Voice}, {"voices/Mission5/Msg0TakeOut_11_8.voc", Kind::Voice},
    {"voices/Mission5/Msg1TheInterceptors_11_8.voc", Kind::Voice},
    {"voices/Mission5/Msg2SecondObjective_11_8.voc", Kind::Voice},
};

constexpr int kMaxLevels = 10;   // the texture loader tries levels 0 to 9
constexpr int kRate = 11025;

// ---------------------------------------------------------------- small readers

std::string Data() { return SK_DATA_DIR; }

bool ReadAll(const fs::path& path, std::vector<uint8_t>& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    f.seekg(0, std::ios::end);
    out.resize(size_t(f.tellg()));
    f.seekg(0);
    f.read(reinterpret_cast<char*>(out.data()), std::streamsize(out.size()));
    return bool(f);
}

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= uint32_t(b[at + size_t(i)]) << (8 * i);
    return v;
}

using Bitmap = Image;   // the platform's RGB image, top row first

// A 24-bit uncompressed Windows bitmap that the game's bitmap loader reads. Returns an error text,
// empty when valid.
std::string ReadBmp(const fs::path& path, Bitmap& bmp) {
    std::vector<uint8_t> b;
    if (!ReadAll(path, b)) return "missing";
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return "not a bitmap";
    if (Le(b, 14, 4) < 40 || Le(b, 26, 2) != 1) return "bad info header";
    if (Le(b, 28, 2) != 24) return "not 24 bits per pixel";
    if (Le(b, 30, 4) != 0) return "compressed";
    if (!Files_LoadBmp(path.string(), bmp)) return "the bitmap loader refuses it";
    if (bmp.width != int32_t(Le(b, 18, 4))) return "loaded at another width";
    return "";
}

bool PowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

// A voice file as the game's reader takes it: the first data block's offset from byte 0x14, its
// 24-bit length L after the type byte, and L - 2 samples after the rate and packing bytes.
std::string ReadVoc(const fs::path& path, std::vector<uint8_t>& samples) {
    std::vector<uint8_t> b;
    if (!ReadAll(path, b)) return "missing";
    static const char kSignature[] = "Creative Voice File\x1a";
    if (b.size() < 0x1a || !std::equal(kSignature, kSignature + 20, b.begin())) return "no voice-file signature";
    size_t block = b[0x14];
    if (block + 6 > b.size()) return "first block runs past the end";
    if (b[block] != 1) return "first block holds no sound data";
    size_t length = Le(b, block + 1, 3);
    if (length < 3 || block + 4 + length > b.size()) return "bad block length";
    if (b[block + 4] != 165 || b[block + 5] != 0) return "not 8-bit samples at 11025 Hz";   // 165: the nearest code
    samples.assign(b.begin() + long(block + 6), b.begin() + long(block + 4 + length));
    return "";
}

std::set<std::string> ExpectedFiles() {
    std::set<std::string> files;
    for (const SoundUse& s : kSounds) files.insert(s.path);
    for (const char* t : kTextures) {
        for (int level = 0; level < kMaxLevels; ++level) {
            std::string f = std::string(t) + std::to_string(level) + ".bmp";
            if (fs::exists(fs::path(Data()) / f)) files.insert(f);
        }
    }
    return files;
}

// The generated files of a folder (the game's own records, *.txt, are not the generator's).
std::set<std::string> GeneratedFilesIn(const fs::path& root) {
    std::set<std::string> files;
    if (!fs::exists(root)) return files;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file() || e.path().extension() == ".txt") continue;
        files.insert(fs::relative(e.path(), root).generic_string());
    }
    return files;
}

}  // namespace

TEST(Assets, EveryTextureIsAFullChainOfHalvingBitmaps) {
    for (const char* name : kTextures) {
        SCOPED_TRACE(name);
        Bitmap prev;
        int levels = 0;
        for (int level = 0; level < kMaxLevels; ++level) {
            fs::path file = fs::path(Data()) / (std::string(name) + std::to_string(level) + ".bmp");
            if (!fs::exists(file)) break;
            EXPECT_FALSE(level > 0 && prev.width == 1 && prev.height == 1) << "a level after 1 x 1";
            Bitmap bmp;
            std::string error = ReadBmp(file, bmp);
            ASSERT_EQ(error, "") << file;
            if (level == 0) {
                EXPECT_TRUE(PowerOfTwo(bmp.width) && PowerOfTwo(bmp.height)) << bmp.width << " x " << bmp.height;
                auto [lo, hi] = std::minmax_element(bmp.rgb.begin(), bmp.rgb.end());
                EXPECT_GT(*hi - *lo, 40) << "a flat picture";
            } else {
                EXPECT_EQ(bmp.width, std::max(1, prev.width / 2)) << "level " << level;
                EXPECT_EQ(bmp.height, std::max(1, prev.height / 2)) << "level " << level;
            }
            prev = std::move(bmp);
            ++levels;
        }
        ASSERT_GT(levels, 0) << "level 0 is missing";
        // The game's texture loader takes the whole chain.
        MipTexture* texture = nullptr;
        ASSERT_EQ(MipTexture::Load((fs::path(Data()) / name).string().c_str(), &texture), S_OK);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->levelCount, unsigned(levels));
        MipTexture::DeleteBitmaps(texture);
        delete texture;
        // Complete: down to 1 x 1, or all ten levels the loader reads.
        EXPECT_TRUE(levels == kMaxLevels || (prev.width == 1 && prev.height == 1))
            << levels << " levels, the last " << prev.width << " x " << prev.height;
    }
}

TEST(Assets, SkiesWrapAroundTheSphereWithoutASeam) {
    for (const char* name : kTextures) {
        if (std::string(name).rfind("BackGrounds/", 0) != 0) continue;
        SCOPED_TRACE(name);
        Bitmap bmp;
        ASSERT_EQ(ReadBmp(fs::path(Data()) / (std::string(name) + "0.bmp"), bmp), "");
        // The step from the last column round to the first is no larger than a step between
        // neighbouring columns inside the picture.
        auto columnStep = [&](int a, int b) {
            double sum = 0;
            for (int y = 0; y < bmp.height; ++y)
                for (int c = 0; c < 3; ++c)
                    sum += std::abs(int(bmp.rgb[(size_t(y) * bmp.width + a) * 3 + c]) -
                                    int(bmp.rgb[(size_t(y) * bmp.width + b) * 3 + c]));
            return sum / (bmp.height * 3.0);
        };
        double inside = 0;
        for (int x = 0; x + 1 < bmp.width; ++x) inside += columnStep(x, x + 1);
        inside /= bmp.width - 1;
        EXPECT_LE(columnStep(bmp.width - 1, 0), 2.0 * inside + 1.0);
    }
}

TEST(Assets, TheSpaceDustCornerOfTheBrickIsBright) {
    // The space dust draws its points with the brick texture at texture coordinate (0, 0), where
    // wrapped filtering blends the four corner texels: a dark corner would make the dust invisible.
    Bitmap bmp;
    ASSERT_EQ(ReadBmp(fs::path(Data()) / "BRICK0.bmp", bmp), "");
    for (int corner = 0; corner < 4; ++corner) {
        int x = (corner & 1) ? bmp.width - 1 : 0, y = (corner & 2) ? bmp.height - 1 : 0;
        for (int c = 0; c < 3; ++c) EXPECT_GT(bmp.rgb[(size_t(y) * bmp.width + x) * 3 + c], 150) << corner;
    }
}

TEST(Assets, EverySoundLoadsAsAnAudibleVoiceOfItsLength) {
    Audio_UseManualDevice(true);
    ASSERT_EQ(Sound_Init(), 1);
    for (const SoundUse& s : kSounds) {
        SCOPED_TRACE(s.path);
        std::vector<uint8_t> samples;
        ASSERT_EQ(ReadVoc(fs::path(Data()) / s.path, samples), "");
        // The game's own reader takes it whole.
        int handle = Sound_ReadVoc((fs::path(Data()) / s.path).c_str());
        ASSERT_GE(handle, 0);
        EXPECT_EQ(Audio_GetLength(g_soundSlots[handle].buffer), samples.size());
        Sound_Release(&handle);
        auto [lo, hi] = std::minmax_element(samples.begin(), samples.end());
        EXPECT_GE(*hi - *lo, 60) << "too quiet to hear";
        double seconds = double(samples.size()) / kRate;
        switch (s.kind) {
            case Kind::Music: EXPECT_GE(seconds, 60.0); break;
            case Kind::Voice: EXPECT_GE(seconds, 0.5); break;
            case Kind::Effect: EXPECT_GE(seconds, 0.03); break;
        }
    }
    Sound_Shutdown();
    Audio_UseManualDevice(false);
}

// A briefing plays from the start of its world's fly-by, and the fly-by fades the voice out over
// its last two seconds: every briefing must have ended by then. The fly-by ends at the time of the
// intro path's next-to-last key.
TEST(Assets, EveryBriefingEndsBeforeItsFlyByFadesIt) {
    struct Briefing {
        const char* path;
        double flyByEndSeconds;
    };
    const Briefing kBriefings[] = {
        {"voices/tutorial/Tutorial Briefing.voc", 70.0},
        {"voices/campaign1/Campaign1b.voc", 91.486},
        {"voices/Mission2/Mission2Briefing11_8.voc", 100.0},
        {"voices/Mission3/Mission3Briefing_11_8.voc", 26.0},
        {"voices/Mission4/Mission4Briefing11_8.voc", 24.0},
        {"voices/Mission5/Mission5Briefing11_8.voc", 26.2},
    };
    constexpr double kFadeSeconds = 2.0;
    for (const Briefing& b : kBriefings) {
        std::vector<uint8_t> samples;
        ASSERT_EQ(ReadVoc(fs::path(Data()) / b.path, samples), "") << b.path;
        const double seconds = double(samples.size()) / kRate;
        EXPECT_LE(seconds, b.flyByEndSeconds - kFadeSeconds)
            << b.path << " lasts " << seconds << " s; its fly-by ends at " << b.flyByEndSeconds << " s";
    }
}

TEST(Assets, SoundsThatPlayLoopedRunRoundWithoutAClick) {
    // The menu music, the retriever's engines and the cue-stolen warning are played looping.
    for (const char* path : {"megopolis.voc", "newersounds/retriever engines.voc", "newersounds/que stolen.voc"}) {
        SCOPED_TRACE(path);
        std::vector<uint8_t> s;
        ASSERT_EQ(ReadVoc(fs::path(Data()) / path, s), "");
        double meanStep = 0;
        for (size_t i = 1; i < s.size(); ++i) meanStep += std::abs(int(s[i]) - int(s[i - 1]));
        meanStep /= double(s.size() - 1);
        EXPECT_LE(std::abs(int(s.front()) - int(s.back())), 3.0 * meanStep + 2.0);
    }
}

TEST(Assets, TheWorkingFolderHoldsNothingButTheGamesFiles) {
    std::set<std::string> expected = ExpectedFiles();
    for (const std::string& f : GeneratedFilesIn(Data())) EXPECT_TRUE(expected.count(f)) << "unexpected file " << f;
}

// scripts/play starts the game only when the working folder matches this list of what the build made.
TEST(Assets, TheListOfWhatWasMadeNamesEveryFileTheGameLoads) {
    std::ifstream manifest(fs::path(Data()).parent_path() / "data.sha1");
    ASSERT_TRUE(manifest) << "no data.sha1 beside the working folder";
    std::set<std::string> listed;
    for (std::string line; std::getline(manifest, line);) {
        ASSERT_GT(line.size(), 42u) << line;   // 40 hex digits, two spaces, the file
        listed.insert(line.substr(42));
    }
    EXPECT_EQ(listed, ExpectedFiles());
}

// The generators are deterministic in their code; what can break that is the tools around them and the
// machine they run on. So a part of each group is made again elsewhere, each run as on a machine where
// nothing ran before (an empty home folder, no sound-server settings: the state of a first build), and
// compared byte for byte: two skies (one in every detail folder), object textures, every effect, the
// looping menu track, and a clip of each voice (the instructor's breathy voice draws noise).
TEST(Assets, GeneratingAgainGivesTheSameBytes) {
    const fs::path driver = fs::path(Data()).parent_path() / "tools/assets/generate.sh";
    ASSERT_TRUE(fs::exists(driver)) << driver;
    struct Part {
        const char* group;
        std::vector<std::string> names;   // none: the whole group
        std::vector<std::string> files;   // some of what it must make
    };
    const Part parts[] = {
        {"textures", {"WORLDFOUR", "ROSETTE", "BRICK", "KATHORBASE", "DUMPSTER"},
         {"BackGrounds/VeryHigh/WORLDFOUR0.bmp", "BackGrounds/Low/ROSETTE0.bmp", "BRICK0.bmp", "DUMPSTER0.bmp"}},
        {"effects", {}, {"kathorshot.voc", "red2red8.voc", "newersounds/que stolen.voc"}},
        {"music", {"megopolis.voc"}, {"megopolis.voc"}},
        {"voices", {"voices/tutorial/msg1.voc"}, {"voices/tutorial/msg1.voc"}},
        {"voices", {"voices/Mission3/Msg0KeepGoing_11_8.voc"}, {"voices/Mission3/Msg0KeepGoing_11_8.voc"}},
    };
    const fs::path work = fs::temp_directory_path() / ("sk_assets_again_" + std::to_string(::getpid()));
    fs::remove_all(work);
    const std::string log = work.string() + ".log";
    int run = 0;
    for (const Part& part : parts) {
        SCOPED_TRACE(part.group);
        const fs::path home = work / ("home" + std::to_string(run++));
        fs::create_directories(home);
        std::string cmd = "env -u XDG_RUNTIME_DIR -u PULSE_RUNTIME_PATH -u PULSE_SERVER -u DISPLAY HOME='" +
                          home.string() + "' bash '" + driver.string() + "' '" + (work / "data").string() + "' " +
                          part.group + " '" + (work / "cache").string() + "'";
        for (const std::string& n : part.names) cmd += " '" + n + "'";
        cmd += " >> '" + log + "' 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << "see " << log;
        for (const std::string& f : part.files) EXPECT_TRUE(fs::exists(work / "data" / f)) << f << " was not made";
    }
    std::set<std::string> again = GeneratedFilesIn(work / "data"), built = GeneratedFilesIn(Data());
    for (const std::string& f : again) {
        std::vector<uint8_t> a, b;
        ASSERT_TRUE(built.count(f)) << f << " is made, but the build did not make it";
        ASSERT_TRUE(ReadAll(fs::path(Data()) / f, a) && ReadAll(work / "data" / f, b)) << f;
        EXPECT_TRUE(a == b) << f << " differs between two runs";
    }
    fs::remove_all(work);
    fs::remove(log);
}
