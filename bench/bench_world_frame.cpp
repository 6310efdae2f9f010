// What a player's frame costs in the busiest worlds, on the real display (SDL's offscreen GL at
// 1024 x 768, Mesa's software rasteriser) with the generated assets:
//  - Mesh_BuildAll at its first call in the process (every mesh and glyph, from cold);
//  - entering Radiality, Orthogonality and Scratch Pad: the frame step that loads the world (what
//    the player waits for), the first time in the process and the following times, in turns,
//    after a first world (the arena) has taken what only the first world of a process pays for;
//  - for Radiality, Scratch Pad and Boxes and Bumpers, started as the tests start them on the
//    manual clock: per frame the update, the render submission (scene and overlays), the present,
//    the whole frame step (min and median), and the draw calls of a frame;
//  - the game's render of one frozen frame against a bare replay of the very same draws (captured
//    through the gfx trace, sent with plain GL: state only when it changes, built-in meshes in
//    buffer objects, per-frame arrays streamed as the game streams them), timed alternately,
//    each up to glFinish, and whether the two pictures agree;
//  - the present pass alone on that frame, up to glFinish (medians).
//
//   bench_world_frame [--frames N] [--warmup N] [--replays N] [--loads N] [--save-frames DIR] [--breakdown]
//   bench_world_frame --compare A.ppm B.ppm     (pixel differences of two saved frames)
// --breakdown lists what a frame's draws draw, most frequent first.
//
// Runs in the generated working folder (build/data); no test asserts on its times.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "font/glyphs.h"
#include "meshes/mesh_registry.h"
#include "meshes/mesh_setup.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/launcher.h"
#include "platform/launcher_window.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/render.h"
#include "shell/sound_handles.h"
#include "shell/winmain.h"
#include "world_start.h"
#include "worlds/arcade_common.h"
#include "worlds/world.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// ---- Frame phases through the world runner's mark hook -----------------------------------------

Clock::time_point g_marks[4];
void Mark(int m) {
    if (m >= 1 && m <= 3) g_marks[m] = Clock::now();
}

struct Series {
    std::vector<double> v;
    double Min() const { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }
    double Median() const {
        if (v.empty()) return 0;
        std::vector<double> s = v;
        std::sort(s.begin(), s.end());
        const size_t n = s.size();
        return n % 2 ? s[n / 2] : 0.5 * (s[n / 2 - 1] + s[n / 2]);
    }
};

// ---- The bare replay ------------------------------------------------------------------------

bool Same(const void* a, const void* b, size_t n) { return std::memcmp(a, b, n) == 0; }

// One captured frame, ready to be sent again with nothing but GL.
class Replay {
public:
    explicit Replay(const std::vector<GfxTraceEntry>& trace) : trace_(trace) {
        for (const GfxTraceEntry& e : trace_) {
            if (e.kind != GfxTraceKind::Draw) continue;
            Item it;
            it.e = &e;
            if (e.vertexCopy.empty()) {
                it.vbo = Buffer(GL_ARRAY_BUFFER, e.vertices, e.vertexCount * sizeof(D3DVERTEX));
            } else {
                it.client = e.vertexCopy.data();
            }
            if (e.indexed) {
                const uint16_t* idx = e.indexCopy.empty() ? e.indices : e.indexCopy.data();
                for (uint32_t i = 0; i < e.indexCount; ++i) it.maxIndex = std::max<uint32_t>(it.maxIndex, idx[i]);
                if (e.indexCopy.empty())
                    it.ibo = Buffer(GL_ELEMENT_ARRAY_BUFFER, e.indices, e.indexCount * 2u);
                else
                    it.clientIndices = e.indexCopy.data();
            }
            if (e.texture) it.tex = Texture(e.texture);
            items_.push_back(it);
        }
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    ~Replay() {
        for (auto& [k, name] : buffers_) glDeleteBuffers(1, &name);
        for (auto& [k, t] : textures_) glDeleteTextures(1, &t.name);
    }
    size_t Draws() const { return items_.size(); }

    void Run(int width, int height) {
        // The fixed part of the state, once a frame.
        glViewport(0, 0, width, height);
        Gfx_GlFixedState();
        for (int i = 1; i < 8; ++i) glDisable(GL_LIGHT0 + i);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);

        const GfxTraceEntry* last = nullptr;
        bool depthMaskKnown = false, depthMask = true;
        GLuint boundVbo = ~0u, boundIbo = 0;
        const void* pointers = reinterpret_cast<const void*>(1);
        GLuint boundTex = ~0u;
        bool texOn = false, texOnKnown = false;
        size_t item = 0;
        for (const GfxTraceEntry& e : trace_) {
            if (e.kind == GfxTraceKind::Clear) {
                glClearColor(((e.colour >> 16) & 255) / 255.0f, ((e.colour >> 8) & 255) / 255.0f,
                             (e.colour & 255) / 255.0f, ((e.colour >> 24) & 255) / 255.0f);
                glClearDepth(1.0);
                if (!depthMaskKnown || !depthMask) glDepthMask(GL_TRUE);
                depthMaskKnown = depthMask = true;
                GLbitfield bits = 0;
                if (e.clearFlags & D3DCLEAR_TARGET) bits |= GL_COLOR_BUFFER_BIT;
                if (e.clearFlags & D3DCLEAR_ZBUFFER) bits |= GL_DEPTH_BUFFER_BIT;
                if (bits) glClear(bits);
                continue;
            }
            if (e.kind != GfxTraceKind::Draw) continue;
            const Item& it = items_[item++];
            const bool first = last == nullptr;

            if (first || !Same(&e.projection, &last->projection, sizeof e.projection)) {
                Gfx_GlProjection(e.projection);
            }
            const bool lightOn = e.light.dltType != 0;
            const bool lightChanged = first || !Same(&e.light, &last->light, sizeof e.light) ||
                                      e.specular != last->specular;
            const bool viewChanged = first || !Same(&e.view, &last->view, sizeof e.view);
            if (first || e.ambient != last->ambient) {
                const float amb[4] = {((e.ambient >> 16) & 255) / 255.0f, ((e.ambient >> 8) & 255) / 255.0f,
                                      (e.ambient & 255) / 255.0f, 1.0f};
                glLightModelfv(GL_LIGHT_MODEL_AMBIENT, amb);
            }
            if (lightChanged) {
                if (lightOn) {
                    glEnable(GL_LIGHT0);
                    Gfx_GlLight(GL_LIGHT0, e.light, e.specular);
                } else {
                    glDisable(GL_LIGHT0);
                }
            }
            if (viewChanged || lightChanged || !Same(&e.world, &last->world, sizeof e.world)) {
                glLoadMatrixf(&e.view._11);
                if ((viewChanged || lightChanged) && lightOn) Gfx_GlLightPlace(GL_LIGHT0, e.light);
                glMultMatrixf(&e.world._11);
            }

            const D3DMATERIAL& m = e.material;
            const auto put = Gfx_GlMaterialColour;
            const D3DCOLORVALUE black{0, 0, 0, 1};
            if (first || !Same(&m.emissive, &last->material.emissive, sizeof m.emissive)) put(GL_EMISSION, m.emissive);
            if (first || !Same(&m.ambient, &last->material.ambient, sizeof m.ambient)) put(GL_AMBIENT, m.ambient);
            if (first || !Same(&m.diffuse, &last->material.diffuse, sizeof m.diffuse)) put(GL_DIFFUSE, m.diffuse);
            if (first || e.specular != last->specular || !Same(&m.specular, &last->material.specular, sizeof m.specular))
                put(GL_SPECULAR, e.specular ? m.specular : black);
            if (first || m.power != last->material.power)
                glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, std::clamp(m.power, 0.0f, 128.0f));

            if (first || e.cullMode != last->cullMode) {
                if (e.cullMode == D3DCULL_NONE) {
                    glDisable(GL_CULL_FACE);
                } else {
                    glEnable(GL_CULL_FACE);
                    glCullFace(GL_BACK);
                    glFrontFace(e.cullMode == D3DCULL_CW ? GL_CCW : GL_CW);
                }
            }
            if (first || e.zEnable != last->zEnable) {
                if (e.zEnable) {
                    glEnable(GL_DEPTH_TEST);
                    glDepthFunc(GL_LEQUAL);
                } else {
                    glDisable(GL_DEPTH_TEST);
                }
            }
            if (!depthMaskKnown || depthMask != e.zWrite) glDepthMask(e.zWrite ? GL_TRUE : GL_FALSE);
            depthMaskKnown = true;
            depthMask = e.zWrite;
            if (first || e.alphaBlend != last->alphaBlend || e.srcBlend != last->srcBlend ||
                e.destBlend != last->destBlend) {
                if (e.alphaBlend) {
                    glEnable(GL_BLEND);
                    glBlendFunc(Gfx_GlBlendFactor(e.srcBlend), Gfx_GlBlendFactor(e.destBlend));
                } else {
                    glDisable(GL_BLEND);
                }
            }
            if (first || e.dither != last->dither) {
                if (e.dither)
                    glEnable(GL_DITHER);
                else
                    glDisable(GL_DITHER);
            }

            const bool wantTex = it.tex != nullptr;
            if (!texOnKnown || wantTex != texOn) {
                if (wantTex)
                    glEnable(GL_TEXTURE_2D);
                else
                    glDisable(GL_TEXTURE_2D);
                texOn = wantTex;
                texOnKnown = true;
            }
            if (wantTex) {
                if (boundTex != it.tex->name) {
                    glBindTexture(GL_TEXTURE_2D, it.tex->name);
                    boundTex = it.tex->name;
                }
                const GLenum minf = Gfx_GlMinFilter(e.minFilter, e.mipFilter), magf = Gfx_GlMagFilter(e.magFilter);
                if (it.tex->minFilter != minf) {
                    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minf));
                    it.tex->minFilter = minf;
                }
                if (it.tex->magFilter != magf) {
                    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(magf));
                    it.tex->magFilter = magf;
                }
            }

            const void* base = it.client ? static_cast<const void*>(it.client) : nullptr;
            if (boundVbo != it.vbo || pointers != base) {
                if (boundVbo != it.vbo) glBindBuffer(GL_ARRAY_BUFFER, it.vbo);
                const char* b = static_cast<const char*>(base);
                glVertexPointer(3, GL_FLOAT, sizeof(D3DVERTEX), b);
                glNormalPointer(GL_FLOAT, sizeof(D3DVERTEX), b + 12);
                glTexCoordPointer(2, GL_FLOAT, sizeof(D3DVERTEX), b + 24);
                boundVbo = it.vbo;
                pointers = base;
            }
            if (e.indexed) {
                if (e.indexCount == 0) continue;
                if (boundIbo != it.ibo) {
                    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, it.ibo);
                    boundIbo = it.ibo;
                }
                glDrawRangeElements(Gfx_GlPrimitive(e.primitive), 0, it.maxIndex, static_cast<GLsizei>(e.indexCount),
                                    GL_UNSIGNED_SHORT, it.ibo ? nullptr : it.clientIndices);
            } else if (e.vertexCount) {
                glDrawArrays(Gfx_GlPrimitive(e.primitive), 0, static_cast<GLsizei>(e.vertexCount));
            }
            last = &e;
        }
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }

private:
    struct Tex {
        GLuint name = 0;
        GLenum minFilter = 0, magFilter = 0;
    };
    struct Item {
        const GfxTraceEntry* e = nullptr;
        GLuint vbo = 0, ibo = 0;
        const D3DVERTEX* client = nullptr;
        const uint16_t* clientIndices = nullptr;
        uint32_t maxIndex = 0;
        Tex* tex = nullptr;
    };

    GLuint Buffer(GLenum target, const void* p, size_t bytes) {
        GLuint& name = buffers_[{p, bytes}];
        if (!name) {
            glGenBuffers(1, &name);
            glBindBuffer(target, name);
            glBufferData(target, static_cast<GLsizeiptr>(bytes), p, GL_STATIC_DRAW);
        }
        return name;
    }
    Tex* Texture(const GfxTexture* t) {
        Tex& x = textures_[t];
        if (!x.name) {
            glGenTextures(1, &x.name);
            glBindTexture(GL_TEXTURE_2D, x.name);
            Gfx_GlTextureLevels(*t);
            glBindTexture(GL_TEXTURE_2D, 0);
        }
        return &x;
    }

    const std::vector<GfxTraceEntry>& trace_;
    std::vector<Item> items_;
    std::map<std::pair<const void*, size_t>, GLuint> buffers_;
    std::map<const GfxTexture*, Tex> textures_;
};

// ---- Pictures ---------------------------------------------------------------------------------

bool WritePpm(const std::string& path, const Image& img) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << img.width << " " << img.height << "\n255\n";
    out.write(reinterpret_cast<const char*>(img.rgb.data()), static_cast<std::streamsize>(img.rgb.size()));
    return static_cast<bool>(out);
}

bool ReadPpm(const std::string& path, Image& img) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxv = 0;
    if (!(in >> magic >> img.width >> img.height >> maxv) || magic != "P6" || maxv != 255) return false;
    in.get();
    img.rgb.resize(static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 3);
    in.read(reinterpret_cast<char*>(img.rgb.data()), static_cast<std::streamsize>(img.rgb.size()));
    return static_cast<bool>(in);
}

struct Difference {
    long pixels = 0;  // pixels with any channel different
    int largest = 0;  // largest difference of one channel
    long over2 = 0;   // pixels with a channel more than 2 apart
};

Difference Compare(const Image& a, const Image& b) {
    Difference d;
    if (a.width != b.width || a.height != b.height) {
        d.pixels = -1;
        return d;
    }
    for (size_t i = 0; i < a.rgb.size(); i += 3) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(a.rgb[i + c]) - int(b.rgb[i + c])));
        d.pixels += worst > 0;
        d.over2 += worst > 2;
        d.largest = std::max(d.largest, worst);
    }
    return d;
}

// ---- The worlds -----------------------------------------------------------------------------

struct WorldRun {
    const char* name;
    const char* file;
    int id, variant;
    double start[3];
};

struct Options {
    int frames = 100, warmup = 100, replays = 30, loads = 10;
    std::string saveDir;
    bool breakdown = false;
};

// What the draws of a frame draw, most frequent first: the mesh's builder, a glyph, or an array
// filled for the frame.
void PrintBreakdown(const std::vector<GfxTraceEntry>& trace) {
    std::map<const void*, std::string> names;
    for (const MeshInfo& m : Mesh_Registry()) names[m.vertices] = m.builder;
    for (const GlyphInfo& g : g_glyphTable) names[g.vertices] = "glyph";
    std::map<std::string, std::pair<int, long>> counts;  // draws, vertices
    for (const GfxTraceEntry& e : trace) {
        if (e.kind != GfxTraceKind::Draw) continue;
        auto it = names.find(e.vertices);
        auto& c = counts[!e.vertexCopy.empty() ? "array filled for the frame"
                         : it != names.end()   ? it->second
                                               : "other static array"];
        c.first += 1;
        c.second += e.vertexCount;
    }
    std::vector<std::pair<std::string, std::pair<int, long>>> rows(counts.begin(), counts.end());
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second.first > b.second.first; });
    for (const auto& [name, c] : rows) printf("    %6d draws  %8ld vertices  %s\n", c.first, c.second, name.c_str());
}

double LoadAverage() {
    double l = 0;
    if (FILE* f = fopen("/proc/loadavg", "r")) {
        if (fscanf(f, "%lf", &l) != 1) l = 0;
        fclose(f);
    }
    return l;
}

// Back to the title page with no world, as leaving a world through the pause page ends.
void LeaveWorld() {
    World_Unload();
    g_menuMode = 1;
    g_screenState = SCREEN_MAIN_MENU;
    Clock_Advance(50);
    Frame_Step();
}

void RunWorld(const WorldRun& w, const Options& o) {
    for (int i = 0; i < 3; ++i) g_craftStartPos[i] = w.start[i];
    sk_test::RequestWorldStart(w.id, w.variant);
    auto step = [] {
        Clock_Advance(50);
        Frame_Step();
    };
    step();  // loads the world
    if (!g_worldLoaded) {
        printf("%-18s did not load\n", w.name);
        return;
    }
    for (int i = 0; i < 200 && w.id == WORLD_ARCADE && g_arcadeState && !g_arcadeState->playing; ++i) step();
    for (int i = 0; i < o.warmup; ++i) step();

    Series update, render, present, whole;
    World_SetFrameMarkHook(Mark);
    for (int i = 0; i < o.frames; ++i) {
        Clock_Advance(50);
        const Clock::time_point t0 = Clock::now();
        Frame_Step();
        const Clock::time_point t1 = Clock::now();
        update.v.push_back(Ms(t0, g_marks[1]));
        render.v.push_back(Ms(g_marks[1], g_marks[2]));
        present.v.push_back(Ms(g_marks[2], g_marks[3]));
        whole.v.push_back(Ms(t0, t1));
    }
    World_SetFrameMarkHook(nullptr);

    // The draws of one whole frame.
    Gfx_TraceEnable(true);
    step();
    size_t draws = 0;
    for (const GfxTraceEntry& e : Gfx_Trace()) draws += e.kind == GfxTraceKind::Draw;
    std::vector<GfxTraceEntry> frameTrace = o.breakdown ? Gfx_Trace() : std::vector<GfxTraceEntry>{};
    Gfx_TraceEnable(false);

    // The game's render of the frozen frame against the bare replay of its draws. A world's render
    // starts from the transforms the last frame's overlays left, and the arcade's circles its
    // light a step at each render: both are put back before every render of the frozen frame.
    GfxDevice* dev = g_framework->GetD3DDevice();
    D3DMATRIX frozen[3];
    const D3DTRANSFORMSTATETYPE kinds[3] = {D3DTRANSFORMSTATE_WORLD, D3DTRANSFORMSTATE_VIEW,
                                            D3DTRANSFORMSTATE_PROJECTION};
    for (int k = 0; k < 3; ++k) dev->GetTransform(kinds[k], &frozen[k]);
    const ArcadeState arcade = g_arcadeState ? *g_arcadeState : ArcadeState{};
    auto renderFrozen = [&] {
        for (int k = 0; k < 3; ++k) dev->SetTransform(kinds[k], &frozen[k]);
        if (g_arcadeState) *g_arcadeState = arcade;
        World_DrawScene();
    };
    Gfx_TraceEnable(true);
    renderFrozen();
    std::vector<GfxTraceEntry> trace = Gfx_Trace();
    Gfx_TraceEnable(false);
    Image game, bare;
    Series gameMs, bareMs;
    {
        Replay replay(trace);
        dev->InvalidateState();  // the replay's set-up bound its own buffers and textures
        for (int i = 0; i < o.replays + 2; ++i) {
            // Alternate which goes first, so that neither always follows the other.
            for (int k = 0; k < 2; ++k) {
                const bool gameTurn = (k == 0) == (i % 2 == 0);
                glFinish();
                const Clock::time_point t0 = Clock::now();
                if (gameTurn) {
                    renderFrozen();
                } else {
                    replay.Run(dev->BackBufferWidth(), dev->BackBufferHeight());
                }
                glFinish();
                const double ms = Ms(t0, Clock::now());
                if (i >= 2) (gameTurn ? gameMs : bareMs).v.push_back(ms);
                if (gameTurn) {
                    if (i == 0) dev->ReadBack(game);
                } else {
                    if (i == 0) dev->ReadBack(bare);
                    dev->InvalidateState();
                }
            }
        }
    }
    const Difference d = Compare(game, bare);

    // The present pass alone on the frozen frame: scaling (and the gamma ramp, unless it changes
    // nothing) to the screen, up to glFinish.
    Series presentMs;
    for (int i = 0; i < o.replays; ++i) {
        glFinish();
        const Clock::time_point t0 = Clock::now();
        g_framework->ShowFrame();
        glFinish();
        presentMs.v.push_back(Ms(t0, Clock::now()));
    }
    if (!o.saveDir.empty()) WritePpm(o.saveDir + "/" + w.file + ".ppm", game);


    printf("%-18s %6zu %7.2f %7.2f %7.2f %7.2f %7.2f %7.2f %7.2f %7.2f %6.1f   %6.2f %6.2f %5.2f %6.2f  %ld px differ\n",
           w.name, draws, update.Min(), update.Median(), render.Min(), render.Median(), present.Min(),
           present.Median(), whole.Min(), whole.Median(), 1000.0 / whole.Median(), gameMs.Median(),
           bareMs.Median(), gameMs.Median() / bareMs.Median(), presentMs.Median(), d.pixels);
    if (o.breakdown) PrintBreakdown(frameTrace);
    fflush(stdout);
    LeaveWorld();
}

// The frame step that loads the world, in ms (negative when it did not load); the world is left.
double EnterAndLeave(const WorldRun& w) {
    for (int a = 0; a < 3; ++a) g_craftStartPos[a] = w.start[a];
    sk_test::RequestWorldStart(w.id, w.variant);
    Clock_Advance(50);
    const Clock::time_point t0 = Clock::now();
    Frame_Step();
    const double ms = Ms(t0, Clock::now());
    if (!g_worldLoaded) return -1.0;
    LeaveWorld();
    return ms;
}

// Entering each world o.loads times, the worlds in turns (so the first of each is its first in
// the process): the first time, and the min and median of the others, in ms. The arena is
// entered once before them: the first world of the process also pays for what any first world
// does (code and data touched for the first time), which is not the world's own.
void EnterWorlds(const Options& o) {
    const WorldRun arena = {"Arena", "arena", WORLD_ARENA, 1, {0.0, 0.0, -500000.0}};
    const WorldRun worlds[] = {
        {"Radiality", "radiality", WORLD_RADIALITY, 1, {0.0, 0.0, -500000.0}},
        {"Orthogonality", "orthogonality", WORLD_ORTHOGONALITY, 1, {0.0, 0.0, -500000.0}},
        {"Scratch Pad", "scratch_pad", WORLD_SCRATCH_PAD, 1, {0.0, 0.0, -500000.0}},
    };
    const double first = EnterAndLeave(arena);
    Series times[3];
    for (int i = 0; i < o.loads; ++i)
        for (int k = 0; k < 3; ++k) {
            const double ms = EnterAndLeave(worlds[k]);
            if (ms < 0 || first < 0) {
                printf("%s did not load\n", ms < 0 ? worlds[k].name : arena.name);
                return;
            }
            times[k].v.push_back(ms);
        }
    printf("entering the first world of the process (the arena): %.2f ms\n", first);
    printf("%-18s %8s %15s   (entering: the frame step that loads the world, ms; %d loads each)\n", "world", "first",
           "others min/med", o.loads);
    for (int k = 0; k < 3; ++k) {
        Series others;
        others.v.assign(times[k].v.begin() + 1, times[k].v.end());
        printf("%-18s %8.2f %7.2f %7.2f\n", worlds[k].name, times[k].v[0], others.Min(), others.Median());
    }
    printf("\n");
    fflush(stdout);
}

int CompareFiles(const char* a, const char* b) {
    Image x, y;
    if (!ReadPpm(a, x) || !ReadPpm(b, y)) {
        fprintf(stderr, "cannot read %s or %s\n", a, b);
        return 2;
    }
    const Difference d = Compare(x, y);
    if (d.pixels < 0) {
        printf("sizes differ\n");
        return 1;
    }
    printf("%ld of %d pixels differ; largest channel difference %d; %ld pixels differ by more than 2\n", d.pixels,
           x.width * x.height, d.largest, d.over2);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&] { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--compare" && i + 2 < argc) return CompareFiles(argv[i + 1], argv[i + 2]);
        if (a == "--frames") o.frames = std::max(1, atoi(next()));
        else if (a == "--warmup") o.warmup = std::max(0, atoi(next()));
        else if (a == "--replays") o.replays = std::max(1, atoi(next()));
        else if (a == "--loads") o.loads = std::max(1, atoi(next()));
        else if (a == "--save-frames") o.saveDir = next();
        else if (a == "--breakdown") o.breakdown = true;
        else {
            fprintf(stderr, "usage: %s [--frames N] [--warmup N] [--replays N] [--loads N] [--save-frames DIR] [--breakdown]\n"
                            "       %s --compare A.ppm B.ppm\n", argv[0], argv[0]);
            return 2;
        }
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (chdir(SK_DATA_DIR) != 0) {
        fprintf(stderr, "no generated assets in %s (build the assets target)\n", SK_DATA_DIR);
        return 2;
    }
    printf("load average at start: %.2f\n", LoadAverage());

    const Clock::time_point m0 = Clock::now();
    Mesh_BuildAll(nullptr);
    printf("Mesh_BuildAll, first call (every mesh and glyph): %.2f ms\n", Ms(m0, Clock::now()));

    // The game as "Start" brings it up, with no launcher window, injected input and a silent mixer.
    Clock_SetManual(true, 1000);
    Launcher_SetBoxMode(LauncherBoxMode::RecordOnly);
    LauncherWindow_SetHeadless(true);
    InputTest_SetInjection(true);
    Audio_UseManualDevice(true);
    Launcher_InstallHooks();
    Launcher_ResetMenuState();
    g_displaySettings.SetDefaults();
    g_displaySettings.screenWidth = 1024;
    g_displaySettings.screenHeight = 768;
    SoundHandles_Reset();
    Game_FillRandomTables();
    Frame_Reset();
    g_gameRunning = 1;
    if (Game_Start() != 1 || !g_framework || !g_framework->GetD3DDevice()->HasGL()) {
        fprintf(stderr, "the game did not start on a GL display\n");
        return 1;
    }
    EnterWorlds(o);
    const GfxDevice* dev = g_framework->GetD3DDevice();
    printf("back buffer %d x %d, %d measured frames per world after %d, %d alternations of game and replay\n\n",
           dev->BackBufferWidth(), dev->BackBufferHeight(), o.frames, o.warmup, o.replays);
    printf("%-18s %6s %15s %15s %15s %15s %6s   %6s %6s %5s %6s\n", "world", "draws", "update min/med",
           "render min/med", "present min/med", "frame min/med", "fps", "game", "replay", "ratio", "pass");

    const WorldRun worlds[] = {
        {"Radiality", "radiality", WORLD_RADIALITY, 1, {-2500.0, 300.0, 9000.0}},
        {"Scratch Pad", "scratch_pad", WORLD_SCRATCH_PAD, 1, {1000.0, 200.0, 12000.0}},
        {"Boxes and Bumpers", "boxes_and_bumpers", WORLD_ARCADE, ARCADE_BOXES_AND_BUMPERS, {0.0, 0.0, -300.0}},
    };
    for (const WorldRun& w : worlds) RunWorld(w, o);

    Game_Stop();
    Render_Shutdown();
    printf("\nload average at end: %.2f\n", LoadAverage());
    return 0;
}
