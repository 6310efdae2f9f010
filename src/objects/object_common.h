// What every gameplay object shares: the record head with its current and start position, the
// global tables through which worlds and objects find each other, the trigger list with which
// worlds chain objectives to objects' counters, the repeatable random table, and the small
// routines several objects call: the elastic sphere collision, point rotation and Euler angles
// from a frame, the scaled cross product, fades, once-per-tick events, the level-of-detail
// factor, effect sounds and the emissive hook of the shared material.
//
// Every object follows one life cycle: the constructor calls WorldObject::SetPosition first, keeps
// its arguments and runs Init; Init sets every dynamic field to its start value; Reset puts the
// position back to the start position and runs Init again; Update runs once per world frame and
// Render(device, eye, detailRadius) once per drawn frame; the world's clean-up deletes it.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/d3dtypes.h"

class GfxDevice;
struct MipTexture;

// The head of every gameplay record: its first member, so a pointer to any object is also a
// pointer to its head.
struct WorldObject {
    double position[3];       // where the object is now
    double startPosition[3];  // where it was built; the object never changes it

    // Copies pos into both position and startPosition.
    void SetPosition(const double pos[3]);
};

// ---- Object tables -------------------------------------------------------------------------

class BallBox;
class BumperLattice;
class BumperPyramid;
class Interceptor;
class Retriever;
class Dumpster;
class SparePickup;
class CheckpointBeacon;
class PlayerCraft;
class CueBall;

constexpr int OBJECT_TABLE_SLOTS = 1000;

// Each world fills slots 0 .. count - 1 in order with a count of its own; the records belong to
// the world that made them. The ball-box, lattice and pyramid tables are zeroed before every
// world set-up; the others are only overwritten.
extern BallBox* g_ballBoxes[OBJECT_TABLE_SLOTS];
extern BumperLattice* g_bumperLattices[OBJECT_TABLE_SLOTS];
extern BumperPyramid* g_bumperPyramids[OBJECT_TABLE_SLOTS];
extern Interceptor* g_interceptors[OBJECT_TABLE_SLOTS];
extern Retriever* g_retrievers[OBJECT_TABLE_SLOTS];
extern Dumpster* g_dumpsters[OBJECT_TABLE_SLOTS];
extern SparePickup* g_sparePickups[OBJECT_TABLE_SLOTS];
extern CheckpointBeacon* g_checkpoints[OBJECT_TABLE_SLOTS];
extern int g_retrieverCount;  // the one count that code outside the world reads

// The single objects; valid from the world's set-up to its clean-up.
extern PlayerCraft* g_playerCraft;  // the craft the player flies
extern PlayerCraft* g_introCraft;   // the copy the intro fly-by shows
extern CueBall* g_cueBall;

// ---- Trigger list ----------------------------------------------------------------------------

// Int counters of other objects (a ball box's converted count, a lattice's or pyramid's exploded
// count, a pickup's state) summed against a threshold. The embedding object evaluates it inline
// each frame while it matters; these helpers do the common arithmetic.
struct TriggerList {
    int enabled;     // 0: the list is not evaluated
    int** counters;  // count pointers to the counters, owned by the world
    int count;
    int threshold;   // the sum at which the list fires (positive)

    // Enabled, with a counter array whose first pointer is set.
    bool Ready() const;
    // The sum of the counters; a null pointer past the first adds nothing. 0 when not Ready.
    int Sum() const;
    // Sum / threshold (may exceed 1); 0 when not Ready.
    float Fraction() const;
    // Ready and the sum has reached the threshold.
    bool Fired() const;
};

// ---- Repeatable random table -----------------------------------------------------------------

// Fifty fixed numbers (five rows of ten) that repeat every fifty draws, for the worlds and
// behaviours that must come out the same every time.
class RepeatableRandom {
public:
    int table[50];
    int cursor;  // index of the value returned last

    RepeatableRandom();
    // useTable 0: the next number of the program's one generator (0..32767). Otherwise the next
    // table value, the cursor running 1, 2, .. 49, 0, 1, ...
    int Next(int useTable);
};

extern RepeatableRandom g_repeatableRandom;

// ---- Physics and geometry ----------------------------------------------------------------------

// Element i of set A against element j of set B; a set is positions (three doubles each),
// velocities (three floats each) and masses. When the spheres overlap and close on each other,
// their velocities along the line of centres are exchanged elastically and 1 is returned; else
// nothing changes and 0 is returned. The positions are not moved. A and B may be the same set.
int Physics_CollideSpheres(const double (*posA)[3], float (*velA)[3], const float* massA, int i, float radiusA,
                           const double (*posB)[3], float (*velB)[3], const float* massB, int j, float radiusB);

// Rotates count points about x, then y, then z (cosines and sines of the three angles) and adds
// translation; scratch receives the intermediate (x after y, y after x, z after y). Returns 1.
int Geometry_RotatePoints(int count, const double (*src)[3], double (*scratch)[3], double (*out)[3],
                          const double translation[3], const double cosines[3], const double sines[3]);

// From a body frame given as four points (origin, then points on its x, y and z axes) writes the
// origin and the Euler angles (about x, y, z) with which Geometry_RotatePoints turns the axes
// onto the frame. Returns 1 when the frame passes the final consistency test, else 0.
int Geometry_AnglesFromFrame(const double (*points)[3], double origin[3], double angles[3]);

// The squared distance between two points; distances are compared squared.
double Geometry_Distance2(const double a[3], const double b[3]);

// out = a x b rescaled to the length of a. Returns 1.
int Geometry_ScaledCross(const float a[3], const float b[3], float out[3]);

// ---- Time, fades and level of detail ---------------------------------------------------------------

// A fade weight eased for blending: 0.5 - 0.5 cos(pi v).
float Fade_Ease(float v);
// Moves v by delta (rate x frame factor, either sign) and clamps it to 0..1.
void Fade_Step(float* v, float delta);

// True when a 50 ms tick boundary of the game clock lies between prevMs and nowMs: the integer
// parts of both times x 0.02 differ.
bool Tick_Crossed(int prevMs, int nowMs);
// Tick_Crossed for this frame's step of the game clock.
bool Tick_ThisFrame();

// The level-of-detail factor 0.25 x detailRadius + 0.75 (1 at radius 1, 2 at radius 5). Renderers
// scale their distance thresholds by it, never the distance.
double Detail_Factor(int detailRadius);
// (threshold x Detail_Factor(detailRadius))^2, to compare with a squared distance.
double Detail_Limit2(double threshold, int detailRadius);

// ---- Effect sounds -------------------------------------------------------------------------------

// Whether effects governed by the active player's misc and gun-shot volume settings play
// (the setting exceeds 0.01).
bool ObjectSound_MiscOn();
bool ObjectSound_GunShotOn();

// One play of a pool of handles: the first one that is not playing, or the last when all are;
// its volume is set and it plays once from the start. Returns the index taken.
int ObjectSound_PlayPooled(const int* handles, int count, int volume);
// A single sound: its volume is set, and it is started only when it is not already playing.
void ObjectSound_PlayOnce(int handle, int volume);

// ---- Drawing -------------------------------------------------------------------------------------

// Called right after a renderer writes the shared material's emissive colour. It does nothing.
void Material_EmissiveHook(float r, float g, float b);

// Sets a texture slot's device texture on stage 0 (none when the slot is empty) and then the mip
// filter linear, as every object draw does.
void Object_SetTexture(GfxDevice* device, MipTexture* texture);

// Writes the red, green and blue of a colour of the shared material description; alpha stays.
void Object_SetColour(D3DCOLORVALUE* colour, float r, float g, float b);
// Hands the shared material description to the shared material (g_material).
void Object_CommitMaterial();
// Builds g_worldMatrix straight from a frame's three rows and a translation (fourth column
// 0, 0, 0, 1).
void Object_FrameMatrix(const float rows[3][3], const double translation[3]);
// Sets g_worldMatrix as the world transform.
void Object_SetWorld(GfxDevice* device);
// An indexed triangle list of D3DVERTEX.
void Object_DrawMesh(GfxDevice* device, const D3DVERTEX* vertices, int vertexCount, const uint16_t* indices,
                     int indexCount);
// An indexed triangle list: its arrays and counts.
struct ObjectMesh {
    const D3DVERTEX* vertices;
    int vertexCount;
    const uint16_t* indices;
    int indexCount;
};

// The ball of radius 10 at the display settings' ball detail: with High the polyhedral ball,
// otherwise the cuboctahedron's four strips as one list (starting at g_ballLowStrip1Vertices).
ObjectMesh Object_BallMesh();
// That ball in one draw.
void Object_DrawBallMesh(GfxDevice* device);
// The low-detail ball in one draw, whatever the ball detail.
void Object_DrawLowBall(GfxDevice* device);

// Copies of one small mesh, each placed by its own world matrix (a rotation with a uniform scale
// and a translation), drawn as one indexed list under the identity world transform: the copies'
// positions and normals are transformed here and keep their order, so the picture is that of
// one draw per copy. Copies beyond the 65536 vertices a list can index go in further draws.
class MeshBatch {
public:
    void Begin(const ObjectMesh& mesh);  // empties the batch
    void Add(const D3DMATRIX& world);
    int Count() const { return count_; }
    // Sets the identity world transform and draws the copies (nothing when there are none).
    void Draw(GfxDevice* device);

private:
    ObjectMesh mesh_{};
    int count_ = 0;
    std::vector<D3DVERTEX> vertices_;
    std::vector<uint16_t> indices_;
};

// An object drawn far away as one copy of a small mesh: the mesh placed by a world matrix, on a
// texture slot, with the shared material set by setMaterial(colour).
struct FarCopy {
    ObjectMesh mesh;
    MipTexture* texture;
    void (*setMaterial)(const float colour[3]);
    float colour[3];
    D3DMATRIX world;

    // Everything but the world matrix is the same: the two can share a draw.
    bool SameLook(const FarCopy& other) const;
};

// One far copy: its material, world (g_worldMatrix), texture and mesh.
void Object_DrawFarCopy(GfxDevice* device, const FarCopy& copy);
// Copies of one look at each of the world matrices, in one draw (g_worldMatrix left at the last).
void Object_DrawFarCopies(GfxDevice* device, const FarCopy& look, const std::vector<D3DMATRIX>& worlds);

// Renders objects[first .. end - 1] in order, skipping empty slots, as each object's Render
// would; a run of objects drawn as far copies of one look goes in one draw. T provides
// bool FarCopyOf(const double eye[3], int detailRadius, FarCopy* copy) const, which tells whether
// its Render would draw just that copy (with Object_DrawFarCopy), and Render(device, eye,
// detailRadius).
template <class T>
void Object_RenderAll(T* const* objects, int first, int end, GfxDevice* device, const double eye[3],
                      int detailRadius) {
    static std::vector<D3DMATRIX> worlds;
    FarCopy look, next;
    for (int i = first; i < end;) {
        T* object = objects[i];
        if (!object || !object->FarCopyOf(eye, detailRadius, &look)) {
            if (object) object->Render(device, eye, detailRadius);
            ++i;
            continue;
        }
        worlds.assign(1, look.world);
        int after = i + 1;
        for (; after < end; ++after) {
            if (!objects[after]) continue;
            if (!objects[after]->FarCopyOf(eye, detailRadius, &next) || !next.SameLook(look)) break;
            worlds.push_back(next.world);
        }
        if (worlds.size() == 1)
            Object_DrawFarCopy(device, look);  // what its Render draws once FarCopyOf said yes
        else
            Object_DrawFarCopies(device, look, worlds);
        i = after;
    }
}
