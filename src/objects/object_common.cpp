/*
 * Holds the shared object tables and the small routines every gameplay object calls: trigger-list
 * sums, the repeatable random table, elastic sphere collision, rotation and frame-to-angle
 * geometry, tick, fade and detail helpers, pooled sounds, and drawing. The drawing routines share
 * g_worldMatrix: Object_FrameMatrix or Object_DrawFarCopy writes it, and Object_SetWorld hands it
 * to the device. Far copies of one look are batched by MeshBatch, which must be used Begin, then
 * Add for each copy, then Draw. The batch transforms vertices on the CPU so that many copies go
 * out in one indexed draw.
 */
#include "objects/object_common.h"

#include <cmath>

#include "meshes/world_meshes.h"
#include "platform/gfx.h"
#include "playerdata/settings.h"
#include "shell/miptexture.h"
#include "shell/random.h"
#include "shell/render.h"
#include "shell/matrix.h"
#include "shell/frame.h"
#include "shell/sound.h"

// Global arrays have static storage, so every slot starts null before any world fills a table.
BallBox* g_ballBoxes[OBJECT_TABLE_SLOTS];
BumperLattice* g_bumperLattices[OBJECT_TABLE_SLOTS];
BumperPyramid* g_bumperPyramids[OBJECT_TABLE_SLOTS];
Interceptor* g_interceptors[OBJECT_TABLE_SLOTS];
Retriever* g_retrievers[OBJECT_TABLE_SLOTS];
Dumpster* g_dumpsters[OBJECT_TABLE_SLOTS];
SparePickup* g_sparePickups[OBJECT_TABLE_SLOTS];
CheckpointBeacon* g_checkpoints[OBJECT_TABLE_SLOTS];
int g_retrieverCount;

PlayerCraft* g_playerCraft;
PlayerCraft* g_introCraft;
CueBall* g_cueBall;

// Built during static initialisation, so its table is filled before any world asks for a draw.
RepeatableRandom g_repeatableRandom;

void WorldObject::SetPosition(const double pos[3]) {
    for (int a = 0; a < 3; ++a) {
        position[a] = pos[a];
        startPosition[a] = pos[a];
    }
}

// ---- Trigger list ----------------------------------------------------------------------------

bool TriggerList::Ready() const { return enabled && counters && counters[0]; }

int TriggerList::Sum() const {
    if (!Ready()) return 0;
    int sum = 0;
    // Ready has already checked that counters[0] is set, so only the later pointers need the null
    // test.
    for (int i = 0; i < count; ++i)
        if (counters[i]) sum += *counters[i];
    return sum;
}

float TriggerList::Fraction() const {
    if (!Ready()) return 0.0f;
    // Example: counters summing to 3 with threshold 4 give 0.75; a sum of 6 gives 1.5.
    return (float)Sum() / (float)threshold;
}

bool TriggerList::Fired() const { return Ready() && Sum() >= threshold; }

// ---- Repeatable random table -----------------------------------------------------------------

RepeatableRandom::RepeatableRandom() : cursor(0) {
    const double rowStep = std::sqrt(1.2);
    const double columnStep = std::sqrt(1.4);
    // The first row starts at (int)(sqrt 6 x 1000) = 2449. Each row start is the previous one
    // times sqrt 1.2, and each column value is the previous one times sqrt 1.4, truncated at every
    // step; so row 0 runs 2449, 2897, ...
    int rowStart = (int)(std::sqrt(2.0) * std::sqrt(3.0) * 1000.0);
    for (int r = 0; r < 5; ++r) {
        if (r > 0) rowStart = (int)(rowStart * rowStep);
        int value = rowStart;
        for (int k = 0; k < 10; ++k) {
            if (k > 0) value = (int)(value * columnStep);
            table[10 * r + k] = value;
        }
    }
}

int RepeatableRandom::Next(int useTable) {
    if (useTable == 0) return Random_Next();
    // The cursor advances before the read, so the first table draw returns table[1], and table[0]
    // comes only after the wrap.
    cursor = cursor >= 49 ? 0 : cursor + 1;
    return table[cursor];
}

// ---- Physics and geometry ----------------------------------------------------------------------

int Physics_CollideSpheres(const double (*posA)[3], float (*velA)[3], const float* massA, int i, float radiusA,
                           const double (*posB)[3], float (*velB)[3], const float* massB, int j, float radiusB) {
    float d[3];
    for (int a = 0; a < 3; ++a) d[a] = (float)(posB[j][a] - posA[i][a]);
    // The 0.001 keeps dist above zero when the centres coincide, so the division that makes n
    // stays finite.
    const float dist = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2] + 0.001f);
    float n[3];
    for (int a = 0; a < 3; ++a) n[a] = d[a] / dist;
    float approach = 0.0f;
    for (int a = 0; a < 3; ++a) approach += (velB[j][a] - velA[i][a]) * n[a];
    // n points from A to B, so a negative approach means the spheres are closing. Spheres that
    // touch but are separating keep their velocities, and a pair is not pushed twice.
    if (dist > radiusA + radiusB || approach >= 0.0f) return 0;

    float pA = 0.0f, pB = 0.0f;
    for (int a = 0; a < 3; ++a) {
        pA += velA[i][a] * n[a];
        pB += velB[j][a] * n[a];
    }
    const float mA = massA[i], mB = massB[j];
    const float total = mA + mB;
    // These are the one-dimensional elastic formulas applied to the components along n; tangential
    // components are untouched. With equal masses, pA2 = pB and pB2 = pA: the two normal speeds
    // swap.
    const float pA2 = ((mA - mB) * pA + 2.0f * mB * pB) / total;
    const float pB2 = ((mB - mA) * pB + 2.0f * mA * pA) / total;
    for (int a = 0; a < 3; ++a) {
        velA[i][a] += (pA2 - pA) * n[a];
        velB[j][a] += (pB2 - pB) * n[a];
    }
    return 1;
}

int Geometry_RotatePoints(int count, const double (*src)[3], double (*scratch)[3], double (*out)[3],
                          const double translation[3], const double cosines[3], const double sines[3]) {
    const double cx = cosines[0], cy = cosines[1], cz = cosines[2];
    const double sx = sines[0], sy = sines[1], sz = sines[2];
    for (int p = 0; p < count; ++p) {
        const double x = src[p][0], y = src[p][1], z = src[p][2];
        // A rotation about x comes first (y1, z1), then one about y (x2, z2), then one about z
        // (x3, y3). z is final after the y step.
        const double y1 = y * cx - z * sx;
        const double z1 = z * cx + y * sx;
        const double x2 = x * cy + z1 * sy;
        const double z2 = z1 * cy - x * sy;
        scratch[p][0] = x2;
        scratch[p][1] = y1;
        scratch[p][2] = z2;
        const double x3 = x2 * cz - y1 * sz;
        const double y3 = x2 * sz + y1 * cz;
        out[p][0] = x3 + translation[0];
        out[p][1] = y3 + translation[1];
        out[p][2] = z2 + translation[2];
    }
    return 1;
}

int Geometry_AnglesFromFrame(const double (*points)[3], double origin[3], double angles[3]) {
    double axis[3][3];
    // The three axes are normalised, so points on the axes may lie at any distance from the
    // origin.
    for (int k = 0; k < 3; ++k) {
        double v[3], len2 = 0.0;
        for (int a = 0; a < 3; ++a) {
            v[a] = points[k + 1][a] - points[0][a];
            len2 += v[a] * v[a];
        }
        const double len = std::sqrt(len2);
        for (int a = 0; a < 3; ++a) axis[k][a] = v[a] / len;
    }
    const double* a = axis[0];
    const double* b = axis[1];
    const double* c = axis[2];

    // The sign s taken from a[0] fixes which of the two angle solutions is chosen. The 0.00001
    // keeps the square root's argument positive when a[2] rounds to plus or minus 1.
    const double s = a[0] >= 0.0 ? 1.0 : -1.0;
    const double az = std::atan2(s * a[1], s * a[0]);
    const double sy = -a[2];
    const double ay = std::atan2(sy, s * std::sqrt(1.0 - a[2] * a[2] + 0.00001));

    const double cz = std::cos(az), sz = std::sin(az);
    double cx, sx;
    // Angle x is solved from whichever of c[0] or b[1] is divided by the larger of sz and cz. sz
    // squared above 0.2 means |sz| > 0.447, which keeps each denominator away from zero.
    if (sz * sz > 0.2) {
        cx = (c[0] * cz * sy - b[0] * sz) / (cz * cz * sy * sy + sz * sz);
        sx = (c[0] - cx * cz * sy) / sz;
    } else {
        sx = (b[1] * sz * sy - c[1] * cz) / (sz * sz * sy * sy + cz * cz);
        cx = (b[1] - sx * sz * sy) / cz;
    }
    const double ax = std::atan2(sx, cx);

    for (int k = 0; k < 3; ++k) origin[k] = points[0][k];
    angles[0] = ax;
    angles[1] = ay;
    angles[2] = az;
    return b[1] == cx * cz + sx * sz * sy ? 1 : 0;
}

double Geometry_Distance2(const double a[3], const double b[3]) {
    double s = 0.0;
    for (int k = 0; k < 3; ++k) s += (a[k] - b[k]) * (a[k] - b[k]);
    return s;
}

int Geometry_ScaledCross(const float a[3], const float b[3], float out[3]) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
    const float lenA = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    // The 0.001 avoids a zero divisor when a and b are parallel. Example: a = (2,0,0) and b =
    // (0,1,0) give a cross of (0,0,2); with lenA 2, out stays (0,0,about 2).
    const float lenOut = std::sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2] + 0.001f);
    const float k = lenA / lenOut;
    for (int i = 0; i < 3; ++i) out[i] *= k;
    return 1;
}

// ---- Time, fades and level of detail ---------------------------------------------------------------

float Fade_Ease(float v) { return (float)(0.5 - 0.5 * std::cos(3.141592653589793 * v)); }

void Fade_Step(float* v, float delta) {
    float x = *v + delta;
    if (x < 0.0f) x = 0.0f;
    if (x > 1.0f) x = 1.0f;
    *v = x;
}

// Example: prev 49 ms gives 0.98, truncated to 0; now 51 ms gives 1.02, truncated to 1. The parts
// differ, so a tick boundary was crossed.
bool Tick_Crossed(int prevMs, int nowMs) { return (int)(nowMs * 0.02) != (int)(prevMs * 0.02); }

bool Tick_ThisFrame() { return Tick_Crossed(g_prevGameClockMs, g_gameClockMs); }

double Detail_Factor(int detailRadius) { return 0.25 * detailRadius + 0.75; }

double Detail_Limit2(double threshold, int detailRadius) {
    // Example: threshold 100 at detailRadius 3 has a factor of 1.5, giving a limit of 150 and a
    // squared limit of 22500.
    const double limit = threshold * Detail_Factor(detailRadius);
    return limit * limit;
}

// ---- Effect sounds -------------------------------------------------------------------------------

bool ObjectSound_MiscOn() { return g_activeSettings->miscVolume > 0.01f; }
bool ObjectSound_GunShotOn() { return g_activeSettings->gunShotVolume > 0.01f; }

int ObjectSound_PlayPooled(const int* handles, int count, int volume) {
    if (count < 1) return -1;
    // If every handle is busy, the last one is restarted, so a burst of plays never goes silent.
    int taken = count - 1;
    for (int i = 0; i < count; ++i) {
        if ((Sound_GetStatus(handles[i]) & 1u) == 0) {
            taken = i;
            break;
        }
    }
    Sound_SetVolume(handles[taken], volume);
    Sound_Play(handles[taken], 0);
    return taken;
}

void ObjectSound_PlayOnce(int handle, int volume) {
    Sound_SetVolume(handle, volume);
    // The volume is set even while the sound plays, so a running sound takes the new level without
    // restarting.
    if ((Sound_GetStatus(handle) & 1u) == 0) Sound_Play(handle, 0);
}

// ---- Drawing -------------------------------------------------------------------------------------

void Material_EmissiveHook(float, float, float) {}

void Object_SetTexture(GfxDevice* device, MipTexture* texture) {
    // An empty slot passes null, which unbinds stage 0 rather than leaving the previous object's
    // texture bound.
    device->SetTexture(0, texture ? texture->texture : nullptr);
    device->SetTextureStageState(0, D3DTSS_MIPFILTER, D3DTFP_LINEAR);
}

void Object_SetColour(D3DCOLORVALUE* colour, float r, float g, float b) {
    colour->r = r;
    colour->g = g;
    colour->b = b;
}

void Object_CommitMaterial() {
    if (g_material) g_material->SetMaterial(&g_materialDesc);
}

void Object_FrameMatrix(const float rows[3][3], const double translation[3]) {
    D3DMATRIX& m = g_worldMatrix;
    // The matrix is in the row-vector form used by MeshBatch::Add: row i is where axis i goes, and
    // the translation sits in the fourth row.
    m._11 = rows[0][0]; m._12 = rows[0][1]; m._13 = rows[0][2]; m._14 = 0.0f;
    m._21 = rows[1][0]; m._22 = rows[1][1]; m._23 = rows[1][2]; m._24 = 0.0f;
    m._31 = rows[2][0]; m._32 = rows[2][1]; m._33 = rows[2][2]; m._34 = 0.0f;
    m._41 = (float)translation[0]; m._42 = (float)translation[1]; m._43 = (float)translation[2]; m._44 = 1.0f;
}

void Object_SetWorld(GfxDevice* device) { device->SetTransform(D3DTRANSFORMSTATE_WORLD, &g_worldMatrix); }

void Object_DrawMesh(GfxDevice* device, const D3DVERTEX* vertices, int vertexCount, const uint16_t* indices,
                     int indexCount) {
    device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, vertices, (uint32_t)vertexCount, indices,
                                 (uint32_t)indexCount);
}

// Ball detail 1 is High; every other value falls back to the low ball.
ObjectMesh Object_BallMesh() {
    if (g_displaySettings.ballDetail == 1)
        return {g_ballHighVertices, BALL_HIGH_VERTEX_COUNT, g_ballHighIndices, BALL_HIGH_INDEX_COUNT};
    return {g_ballLowStrip1Vertices, BALL_LOW_VERTEX_COUNT, g_ballLowIndices, BALL_LOW_INDEX_COUNT};
}

void Object_DrawBallMesh(GfxDevice* device) {
    const ObjectMesh m = Object_BallMesh();
    Object_DrawMesh(device, m.vertices, m.vertexCount, m.indices, m.indexCount);
}

void Object_DrawLowBall(GfxDevice* device) {
    Object_DrawMesh(device, g_ballLowStrip1Vertices, BALL_LOW_VERTEX_COUNT, g_ballLowIndices, BALL_LOW_INDEX_COUNT);
}

void MeshBatch::Begin(const ObjectMesh& mesh) {
    mesh_ = mesh;
    count_ = 0;
    vertices_.clear();
}

void MeshBatch::Add(const D3DMATRIX& m) {
    for (int i = 0; i < mesh_.vertexCount; ++i) {
        const D3DVERTEX& v = mesh_.vertices[i];
        D3DVERTEX o = v;
        // Positions take the full matrix; normals take only its 3x3 part, since a direction must
        // not be translated.
        o.x = v.x * m._11 + v.y * m._21 + v.z * m._31 + m._41;
        o.y = v.x * m._12 + v.y * m._22 + v.z * m._32 + m._42;
        o.z = v.x * m._13 + v.y * m._23 + v.z * m._33 + m._43;
        o.nx = v.nx * m._11 + v.ny * m._21 + v.nz * m._31;
        o.ny = v.nx * m._12 + v.ny * m._22 + v.nz * m._32;
        o.nz = v.nx * m._13 + v.ny * m._23 + v.nz * m._33;
        vertices_.push_back(o);
    }
    ++count_;
}

void MeshBatch::Draw(GfxDevice* device) {
    if (count_ == 0 || mesh_.vertexCount < 1) return;
    static const D3DMATRIX identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    device->SetTransform(D3DTRANSFORMSTATE_WORLD, &identity);
    // perDraw keeps c x vertexCount + index within 16 bits. Example: a 24-vertex mesh fits 2730
    // copies per draw, so 3000 copies go out as 2730 and 270.
    const int perDraw = 65536 / mesh_.vertexCount;
    for (int first = 0; first < count_; first += perDraw) {
        const int copies = count_ - first < perDraw ? count_ - first : perDraw;
        indices_.clear();
        for (int c = 0; c < copies; ++c)
            for (int k = 0; k < mesh_.indexCount; ++k)
                indices_.push_back((uint16_t)(c * mesh_.vertexCount + mesh_.indices[k]));
        // The vertex pointer starts at this group's first copy, so the group's indices can restart
        // at 0.
        Object_DrawMesh(device, &vertices_[(size_t)first * (size_t)mesh_.vertexCount], copies * mesh_.vertexCount,
                        indices_.data(), (int)indices_.size());
    }
}

// Meshes, textures and material routines are compared by pointer, not content, and colours
// exactly. Two looks match only when built from the same arrays.
bool FarCopy::SameLook(const FarCopy& o) const {
    return mesh.vertices == o.mesh.vertices && mesh.vertexCount == o.mesh.vertexCount &&
           mesh.indices == o.mesh.indices && mesh.indexCount == o.mesh.indexCount && texture == o.texture &&
           setMaterial == o.setMaterial && colour[0] == o.colour[0] && colour[1] == o.colour[1] &&
           colour[2] == o.colour[2];
}

void Object_DrawFarCopy(GfxDevice* device, const FarCopy& copy) {
    // The material is set before the world matrix, texture and mesh, in the same order
    // Object_DrawFarCopies follows.
    copy.setMaterial(copy.colour);
    g_worldMatrix = copy.world;
    Object_SetWorld(device);
    Object_SetTexture(device, copy.texture);
    Object_DrawMesh(device, copy.mesh.vertices, copy.mesh.vertexCount, copy.mesh.indices, copy.mesh.indexCount);
}

void Object_DrawFarCopies(GfxDevice* device, const FarCopy& look, const std::vector<D3DMATRIX>& worlds) {
    // The batch is static, so its vectors keep their capacity from one call to the next.
    static MeshBatch batch;
    look.setMaterial(look.colour);
    Object_SetTexture(device, look.texture);
    batch.Begin(look.mesh);
    for (const D3DMATRIX& w : worlds) batch.Add(w);
    batch.Draw(device);
    // The draw used the identity transform, yet g_worldMatrix is left at the last copy's matrix.
    // That is the state drawing each copy in turn would have left.
    if (!worlds.empty()) g_worldMatrix = worlds.back();
}
