// Small helpers for the gameplay-object tests: a sound manager on the manual audio device with
// a long test sound loaded into pools of handles, and the volume a handle was last given.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "harness.h"
#include "platform/audio.h"
#include "platform/gfx.h"
#include "shell/frame.h"
#include "shell/miptexture.h"
#include "shell/random.h"
#include "shell/render.h"
#include "worlds/world.h"
#include "worlds/world_shared.h"
#include "playerdata/settings.h"
#include "shell/sound.h"

namespace obj_test {

// A voice file of `samples` samples (one second at the recorded rate by default).
inline std::vector<uint8_t> VocFile(size_t samples = 11025) {
    std::vector<uint8_t> f(0x1A, 0x20);
    f[0x14] = 0x1A;
    f[0x15] = 0;
    const size_t length = samples + 2;
    for (uint8_t b : {uint8_t{1}, uint8_t(length), uint8_t(length >> 8), uint8_t(length >> 16), uint8_t{0xA5},
                      uint8_t{0}})
        f.push_back(b);
    f.insert(f.end(), samples, uint8_t{200});
    f.push_back(0);
    return f;
}

// Sound manager on the manual device in a temporary folder; the active settings' misc and
// gun-shot volumes at 1 for the test's life.
class SoundFixture : public sk_test::TempFolderTest {
protected:
    void SetUp() override {
        Audio_UseManualDevice(true);
        ASSERT_EQ(Sound_Init(), 1);
        ASSERT_TRUE(sk_test::WriteBytes("fx.voc", VocFile()));
        savedMisc_ = g_activeSettings->miscVolume;
        savedGun_ = g_activeSettings->gunShotVolume;
        g_activeSettings->miscVolume = 1.0f;
        g_activeSettings->gunShotVolume = 1.0f;
    }
    void TearDown() override {
        g_activeSettings->miscVolume = savedMisc_;
        g_activeSettings->gunShotVolume = savedGun_;
        Sound_ReleaseAll();
        Sound_Shutdown();
        Audio_UseManualDevice(false);
    }
    // Loads the test sound into handles[0] and duplicates it into the others.
    void LoadPool(int* handles, int count) {
        handles[0] = Sound_Load("fx.voc");
        ASSERT_GE(handles[0], 0);
        for (int i = 1; i < count; ++i) {
            handles[i] = Sound_Duplicate(handles[0]);
            ASSERT_GE(handles[i], 0);
        }
    }
    int Load() { return Sound_Load("fx.voc"); }
    void Advance(uint32_t ms) { Audio_ManualAdvance(g_directSound, ms, nullptr); }

    static bool Playing(int handle) { return (Sound_GetStatus(handle) & 1u) != 0; }
    // The volume 0..100 a handle was last given through Sound_SetVolume.
    static int Volume(int handle) { return (Audio_GetVolume(g_soundSlots[handle].buffer) + 3000) / 30; }
    static size_t PlayPosition(int handle) { return Audio_GetPosition(g_soundSlots[handle].buffer); }

private:
    float savedMisc_ = 0, savedGun_ = 0;
};

// A device with no GL context, the shared material bound to it, and the frame trace on: draws are
// only recorded, so renders can be checked without a display.
class TraceDevice {
public:
    TraceDevice() {
        savedMaterial_ = g_material;
        savedDetail_ = g_displaySettings.ballDetail;
        device_.CreateMaterial(&g_material);
        D3DMATERIALHANDLE handle = 0;
        g_material->GetHandle(&device_, &handle);
        device_.SetLightState(D3DLIGHTSTATE_MATERIAL, handle);
        Gfx_TraceEnable(true);
    }
    ~TraceDevice() {
        Gfx_TraceEnable(false);
        g_material->Release();
        g_material = savedMaterial_;
        g_displaySettings.ballDetail = savedDetail_;
    }
    TraceDevice(const TraceDevice&) = delete;
    TraceDevice& operator=(const TraceDevice&) = delete;
    GfxDevice* device() { return &device_; }
    // The draws recorded since the last Clear.
    std::vector<GfxTraceEntry> Draws() const {
        std::vector<GfxTraceEntry> out;
        for (const GfxTraceEntry& e : Gfx_Trace())
            if (e.kind == GfxTraceKind::Draw) out.push_back(e);
        return out;
    }
    void Clear() { Gfx_TraceClear(); }

private:
    GfxDevice device_;
    GfxMaterial* savedMaterial_ = nullptr;
    int savedDetail_ = 0;
};

// The draws of `draws` whose vertex array is `vertices`.
inline int CountDraws(const std::vector<GfxTraceEntry>& draws, const D3DVERTEX* vertices) {
    int n = 0;
    for (const GfxTraceEntry& e : draws) n += e.vertices == vertices;
    return n;
}

// The copies of a mesh that a draw holds: 1 for a draw of the mesh's own arrays; for a draw of
// arrays filled for the frame (many copies placed at once), the number of copies when the
// indices repeat the mesh's, copy after copy, and the texture coordinates run as the mesh's
// (placing moves positions and normals only); 0 otherwise.
inline int Copies(const GfxTraceEntry& e, const D3DVERTEX* mesh, int vertexCount, const uint16_t* indices,
                  int indexCount) {
    if (e.vertices == mesh) return 1;
    const std::vector<D3DVERTEX>& v = e.vertexCopy;
    const std::vector<uint16_t>& x = e.indexCopy;
    const size_t vc = static_cast<size_t>(vertexCount), ic = static_cast<size_t>(indexCount);
    if (v.empty() || v.size() % vc != 0 || x.size() != v.size() / vc * ic) return 0;
    for (size_t c = 0; c < v.size() / vc; ++c) {
        for (size_t i = 0; i < vc; ++i)
            if (v[c * vc + i].tu != mesh[i].tu || v[c * vc + i].tv != mesh[i].tv) return 0;
        for (size_t k = 0; k < ic; ++k)
            if (x[c * ic + k] != c * vc + indices[k]) return 0;
    }
    return static_cast<int>(v.size() / vc);
}
inline int CountCopies(const std::vector<GfxTraceEntry>& draws, const D3DVERTEX* mesh, int vertexCount,
                       const uint16_t* indices, int indexCount) {
    int n = 0;
    for (const GfxTraceEntry& e : draws) n += Copies(e, mesh, vertexCount, indices, indexCount);
    return n;
}

// Everything an object test needs: the sound fixture, a tracing device, one distinct texture in
// every object texture slot, one 50 ms frame (frame factor 1), a world that is not the arcade,
// score and counters at 0 and the shared generator at its program-start state. All restored
// afterwards.
class WorldFixture : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        saved_ = {g_frameFactor, g_worldId, g_score, g_ballsConverted, g_gameClockMs, g_prevGameClockMs};
        g_frameFactor = 1.0f;
        g_worldId = WORLD_RADIALITY;
        g_score = 0;
        g_ballsConverted = 0;
        Random_SetState(1);
        for (int i = 0; i < kSlots; ++i) {
            Image level;
            level.width = level.height = 1;
            level.rgb = {uint8_t(i), 0, 0};
            textures_[i].levelCount = 1;
            trace_.device()->CreateTexture(&level, 1, &textures_[i].texture);
            savedSlots_[i] = *Slots()[i];
            *Slots()[i] = &textures_[i];
        }
    }
    void TearDown() override {
        for (int i = 0; i < kSlots; ++i) {
            *Slots()[i] = savedSlots_[i];
            textures_[i].texture->Release();
        }
        g_frameFactor = saved_.frameFactor;
        g_worldId = saved_.worldId;
        g_score = saved_.score;
        g_ballsConverted = saved_.converted;
        g_gameClockMs = saved_.clock;
        g_prevGameClockMs = saved_.prevClock;
        SoundFixture::TearDown();
    }
    GfxDevice* device() { return trace_.device(); }
    std::vector<GfxTraceEntry> Draws() const { return trace_.Draws(); }
    void ClearTrace() { trace_.Clear(); }
    // The device texture of a slot, as the trace records it.
    static const GfxTexture* Tex(MipTexture* slot) { return slot->texture; }

    TraceDevice trace_;

private:
    static constexpr int kSlots = 8;
    static MipTexture** const* Slots() {
        static MipTexture** const slots[kSlots] = {&g_texBrick,         &g_texCheaperBox,   &g_texBumper,
                                                   &g_texBumperB,       &g_texCheapBumpers, &g_texCheapTetBumpers,
                                                   &g_texDumpster,      &g_texRetrieverSkirt};
        return slots;
    }
    struct Saved {
        float frameFactor;
        int worldId, score, converted, clock, prevClock;
    } saved_{};
    MipTexture textures_[kSlots];
    MipTexture* savedSlots_[kSlots]{};
};

}  // namespace obj_test
