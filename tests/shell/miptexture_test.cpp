// Mipmapped textures loaded from their level files in a throw-away working folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx_support.h"
#include "harness.h"
#include "platform/launcher.h"
#include "shell/miptexture.h"

namespace {

using sk_test::Rgb;

class MipTextureTest : public sk_test::TempFolderTest {
protected:
    void SetUp() override { sk_test::ResetDisplaySeams(); }
    void TearDown() override { sk_test::ResetDisplaySeams(); }
    GfxDevice device_;  // records only: textures need no GL to be checked
};

TEST_F(MipTextureTest, LevelCountIsTheRunOfFilesFromLevelZero) {
    struct Case {
        std::vector<int> files;
        unsigned levels;
    } cases[] = {{{0, 1}, 2}, {{0}, 1}, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10}, {{0, 1, 3, 4}, 2}};
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "TEX" + std::to_string(n++) + "_";
        for (int level : c.files)
            ASSERT_TRUE(sk_test::WriteBmp24(name + std::to_string(level) + ".bmp", std::max(1, 512 >> level),
                                            std::max(1, 512 >> level), Rgb{10, 20, static_cast<uint8_t>(level)}));
        MipTexture* t = nullptr;
        ASSERT_EQ(MipTexture::Load(name.c_str(), &t), S_OK) << name;
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->levelCount, c.levels) << name;
        ASSERT_EQ(MipTexture::Restore(t, &device_), S_OK);
        ASSERT_NE(t->texture, nullptr);
        EXPECT_EQ(t->texture->LevelCount(), static_cast<int>(c.levels)) << name;
        EXPECT_EQ(t->texture->Level(static_cast<int>(c.levels) - 1).rgb[2], c.levels - 1) << name;
        MipTexture::ReleaseSurface(t);
        EXPECT_EQ(t->texture, nullptr);
        MipTexture::DeleteBitmaps(t);
        delete t;
    }
    EXPECT_TRUE(Launcher_Boxes().empty());
}

TEST_F(MipTextureTest, MissingLevelZeroFailsWithOneBoxAndNoRecord) {
    ASSERT_TRUE(sk_test::WriteBmp24("GONE1.bmp", 8, 8, Rgb{1, 2, 3}));  // a later level alone is not enough
    MipTexture* t = reinterpret_cast<MipTexture*>(0x1);
    EXPECT_EQ(MipTexture_LoadOrWarn("GONE", &t, nullptr), E_FAIL);
    EXPECT_EQ(t, nullptr);
    ASSERT_EQ(Launcher_Boxes().size(), 1u);
    EXPECT_EQ(Launcher_Boxes()[0].text, "Could not load bitmap images");
    EXPECT_EQ(Launcher_Boxes()[0].caption, "Mipmap");
    EXPECT_EQ(Launcher_Boxes()[0].icon, MB_ICONEXCLAMATION);
    // Null records and devices are refused or ignored, never dereferenced.
    EXPECT_EQ(MipTexture::Restore(nullptr, &device_), E_INVALIDARG);
    MipTexture::ReleaseSurface(nullptr);
    MipTexture::DeleteBitmaps(nullptr);
}

TEST_F(MipTextureTest, NameIsMatchedWhateverTheCaseOnDisk) {
    ASSERT_TRUE(sk_test::MakeFolders("backgrounds/low"));
    ASSERT_TRUE(sk_test::WriteBmp24("brick0.BMP", 4, 4, Rgb{200, 100, 50}));
    ASSERT_TRUE(sk_test::WriteBmp24("backgrounds/low/worldthree0.bmp", 4, 4, Rgb{1, 1, 1}));
    for (const char* name : {"BRICK", "BackGrounds/Low/WORLDTHREE"}) {
        MipTexture* t = nullptr;
        ASSERT_EQ(MipTexture::Load(name, &t), S_OK) << name;
        EXPECT_EQ(t->levelCount, 1u);
        delete t;
    }
}

// Levels that do not halve: too small is padded by repeating the last column and row, too
// large is cropped; the chain keeps the sizes a mip chain has.
TEST_F(MipTextureTest, LevelsThatDoNotHalveAreCroppedOrPadded) {
    auto grad = [](int x, int y) { return Rgb{static_cast<uint8_t>(x * 10), static_cast<uint8_t>(y * 10), 7}; };
    ASSERT_TRUE(sk_test::WriteBmp24("ODD0.bmp", 16, 16, grad));
    ASSERT_TRUE(sk_test::WriteBmp24("ODD1.bmp", 5, 3, grad));   // wants 8 x 8
    ASSERT_TRUE(sk_test::WriteBmp24("ODD2.bmp", 7, 9, grad));   // wants 4 x 4
    ASSERT_TRUE(sk_test::WriteBmp24("ODD3.bmp", 1, 1, grad));   // wants 2 x 2
    MipTexture* t = nullptr;
    ASSERT_EQ(MipTexture::Load("ODD", &t), S_OK);
    ASSERT_EQ(MipTexture::Restore(t, &device_), S_OK);
    const GfxTexture* tex = t->texture;
    ASSERT_EQ(tex->LevelCount(), 4);
    const int sizes[4] = {16, 8, 4, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tex->Width(i), sizes[i]);
        EXPECT_EQ(tex->Height(i), sizes[i]);
    }
    auto px = [&](int level, int x, int y) {
        const Image& im = tex->Level(level);
        const uint8_t* p = &im.rgb[(static_cast<size_t>(y) * im.width + x) * 3];
        return Rgb{p[0], p[1], p[2]};
    };
    EXPECT_EQ(px(1, 2, 1), grad(2, 1));
    EXPECT_EQ(px(1, 7, 7), grad(4, 2));  // padded from the last column and row
    EXPECT_EQ(px(2, 3, 3), grad(3, 3));  // cropped
    EXPECT_EQ(px(3, 1, 1), grad(0, 0));

    // A second restore builds the texture again from the same levels.
    ASSERT_EQ(MipTexture::Restore(t, &device_), S_OK);
    EXPECT_EQ(t->texture->LevelCount(), 4);
    MipTexture::ReleaseSurface(t);
    MipTexture::DeleteBitmaps(t);
    EXPECT_EQ(MipTexture::Restore(t, &device_), E_FAIL);  // nothing left to build from
    delete t;
}

}  // namespace
