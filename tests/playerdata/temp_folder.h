// Each test runs in a fresh empty working folder of its own (the shared harness) with the player
// data's callbacks cleared, and leaves the callbacks as it found them.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "harness.h"
#include "playerdata/hooks.h"

class PlayerDataTest : public sk_test::TempFolderTest {
protected:
    void SetUp() override {
        savedHooks_ = g_playerDataHooks;
        g_playerDataHooks = PlayerDataHooks{};
    }
    void TearDown() override { g_playerDataHooks = savedHooks_; }

    static std::vector<uint8_t> ReadBytes(const std::string& path) { return sk_test::ReadBytes(path); }
    static void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(sk_test::WriteBytes(path, bytes)) << path;
    }
    static bool Exists(const std::string& path) { return sk_test::FileExists(path); }

private:
    PlayerDataHooks savedHooks_;
};
