// The retriever's body, near level: the cabin on top (open at its base) and the skirt, a
// rim hull with a deck whose opening the cabin's base covers. Both are smooth-shaded and
// their tables are in units of 50. The long axis is z, the narrower end toward +z.
#include "meshes/table_kit.h"
#include "meshes/world_meshes.h"

using namespace tablekit;

namespace {

constexpr Transform kBodyMap = Scaled(50.0f);

template <int N, int M>
void Emit(const Table<N, M>& t, D3DVERTEX* vertices, uint16_t* indices) {
    D3DVERTEX entries[N];
    uint16_t list[M];
    ToTableUnits(t, kBodyMap, entries, list);
    WriteFromTable(entries, N, list, M, kBodyMap, vertices, indices);
}

// ---- Cabin ----
// The model's centre line sits at x 0.475; half-widths are measured from it.
constexpr double kCx = 0.475;
constexpr double kBaseY = 0.78;
constexpr double kBaseHalf = 58.735, kRoofHalf = 41.375;
constexpr double kBack = -111.5, kWall = 88.5;
constexpr double kRoofBackY = 99.52, kRoofFrontY = 98.97, kRoofBackZ = -11.5;
// The back falls from the roof through three steps (y, z) to the base.
constexpr double kSteps[3][2] = {{91.76, -49.77}, {70.41, -82.21}, {38.47, -103.89}};
// The narrow block in front of the wall: base, where it meets the wall, top edge, second
// edge, front base edge.
constexpr double kBlockCx = 0.46, kBlockBaseHalf = 36.65, kBlockTopHalf = 25.81;
constexpr double kBlockTopY = 70.95, kBlockTopZ = 93.52, kSecondY = 33.45, kSecondZ = 153.49, kBlockFront = 158.51;

// The sides slope from the roof edges out to the base edges: half-width by height.
double CabinHalf(double y) {
    return kBaseHalf - (y - kBaseY) / (kRoofBackY - kBaseY) * (kBaseHalf - kRoofHalf);
}
double BlockHalf(double y) {
    return kBlockBaseHalf - (y - kBaseY) / (kBlockTopY - kBaseY) * (kBlockBaseHalf - kBlockTopHalf);
}
V3 Cabin(int side, double y, double z, double half) { return {kCx + side * half, y, z}; }
V3 Block(int side, double y, double z) { return {kBlockCx + side * BlockHalf(y), y, z}; }

using TopTable = Table<RETRIEVER_TOP_VERTEX_COUNT, RETRIEVER_TOP_INDEX_COUNT>;

// The cabin's texture: the two sides share the lower half of the image (tu along z, tv
// down from the roof); the roof, the back, the front wall and the block's top, slope and
// front each take a patch of the upper half.
constexpr double kZ0 = kBack, kZ1 = kBlockFront;
double SideU(V3 p) { return (p.z - kZ0) / (kZ1 - kZ0); }
double SideV(V3 p) { return 0.5 + (kRoofBackY - p.y) / (kRoofBackY - kBaseY) * 0.496; }
double WideU(V3 p, double u0, double u1) { return u0 + (p.x - kCx + kBaseHalf) / (2 * kBaseHalf) * (u1 - u0); }

}  // namespace

int Mesh_BuildRetrieverTop(D3DVERTEX* vertices, uint16_t* indices) {
    TopTable t;
    int next = 0;
    auto put = [&](V3 p, double tu, double tv) {
        t.Set(next, p, tu, tv);
        return next++;
    };

    // The main cabin's points, side by side (0 left, 1 right).
    V3 roofBack[2], roofFront[2], step[3][2], baseBack[2], baseFront[2];
    V3 blockBase[2], wallTop[2], blockTop[2], second[2], blockFront[2];
    for (int i = 0; i < 2; ++i) {
        const int sd = i == 0 ? -1 : 1;
        roofBack[i] = Cabin(sd, kRoofBackY, kRoofBackZ, kRoofHalf);
        roofFront[i] = Cabin(sd, kRoofFrontY, kWall, kRoofHalf);
        for (int k = 0; k < 3; ++k) step[k][i] = Cabin(sd, kSteps[k][0], kSteps[k][1], CabinHalf(kSteps[k][0]));
        baseBack[i] = Cabin(sd, kBaseY, kBack, kBaseHalf);
        baseFront[i] = Cabin(sd, kBaseY, kWall, kBaseHalf);
        blockBase[i] = Block(sd, kBaseY, kWall);
        wallTop[i] = Block(sd, kBlockTopY, kWall);
        blockTop[i] = Block(sd, kBlockTopY, kBlockTopZ);
        second[i] = Block(sd, kSecondY, kSecondZ);
        blockFront[i] = Block(sd, kBaseY, kBlockFront);
    }

    // Roof.
    {
        auto v = [](V3 p) { return 0.004 + (p.z - kRoofBackZ) / (kWall - kRoofBackZ) * 0.22; };
        const int a = put(roofBack[0], WideU(roofBack[0], 0, 0.45), v(roofBack[0]));
        const int b = put(roofBack[1], WideU(roofBack[1], 0, 0.45), v(roofBack[1]));
        const int c = put(roofFront[1], WideU(roofFront[1], 0, 0.45), v(roofFront[1]));
        const int d = put(roofFront[0], WideU(roofFront[0], 0, 0.45), v(roofFront[0]));
        t.QuadOut(a, b, c, d, {0, 1, 0});
    }
    // Back: the roof's back edge down the three steps to the base, mapped by the length
    // of the profile.
    {
        const V3* rows[5] = {roofBack, step[0], step[1], step[2], baseBack};
        double along[5] = {0};
        for (int k = 1; k < 5; ++k) along[k] = along[k - 1] + Len(rows[k][1] - rows[k - 1][1]);
        int prev[2] = {-1, -1};
        for (int k = 0; k < 5; ++k) {
            int cur[2];
            for (int i = 0; i < 2; ++i)
                cur[i] = put(rows[k][i], WideU(rows[k][i], 0, 0.45), 0.25 + along[k] / along[4] * 0.24);
            if (k > 0) t.QuadOut(prev[0], prev[1], cur[1], cur[0], {0, 1, -1});
            prev[0] = cur[0], prev[1] = cur[1];
        }
    }
    // Long sides: one fan from the back base corner over the front base corner, the roof's
    // front and back corners and the steps.
    for (int i = 0; i < 2; ++i) {
        const V3 out{i == 0 ? -1.0 : 1.0, 0, 0};
        const V3 fan[7] = {baseBack[i], baseFront[i], roofFront[i], roofBack[i], step[0][i], step[1][i], step[2][i]};
        int s[7];
        for (int k = 0; k < 7; ++k) s[k] = put(fan[k], i == 0 ? SideU(fan[k]) : 1 - SideU(fan[k]), SideV(fan[k]));
        for (int k = 1; k < 6; ++k) t.TriOut(s[0], s[k], s[k + 1], out);
    }
    // Front wall at z 88.5: from the roof down to the base on either side of the block.
    {
        auto u = [](V3 p) { return WideU(p, 0.5, 1.0); };
        auto v = [](V3 p) { return 0.004 + (kRoofBackY - p.y) / (kRoofBackY - kBaseY) * 0.22; };
        int f[8];
        const V3 ring[8] = {baseFront[0], roofFront[0], roofFront[1], baseFront[1],
                            blockBase[1], wallTop[1],   wallTop[0],   blockBase[0]};
        for (int k = 0; k < 8; ++k) f[k] = put(ring[k], u(ring[k]), v(ring[k]));
        const V3 out{0, 0, 1};
        t.TriOut(f[1], f[2], f[5], out);
        t.TriOut(f[1], f[5], f[6], out);
        t.TriOut(f[2], f[3], f[4], out);
        t.TriOut(f[2], f[4], f[5], out);
        t.TriOut(f[1], f[6], f[7], out);
        t.TriOut(f[1], f[7], f[0], out);
    }
    // The block's top, slope and front, each a patch of its own.
    {
        auto u = [](V3 p) { return WideU(p, 0.5, 1.0); };
        const V3* rows[4][2] = {{wallTop, blockTop}, {blockTop, second}, {second, blockFront}, {nullptr, nullptr}};
        const double v0[3] = {0.25, 0.29, 0.43}, v1[3] = {0.28, 0.42, 0.496};
        const V3 outs[3] = {{0, 1, 0}, {0, 1, 1}, {0, 0.2, 1}};
        for (int k = 0; k < 3; ++k) {
            const V3* a = rows[k][0];
            const V3* b = rows[k][1];
            const int s0 = put(a[0], u(a[0]), v0[k]), s1 = put(a[1], u(a[1]), v0[k]);
            const int s2 = put(b[1], u(b[1]), v1[k]), s3 = put(b[0], u(b[0]), v1[k]);
            t.QuadOut(s0, s1, s2, s3, outs[k]);
        }
    }
    // The block's sides: a fan from the base at the wall.
    for (int i = 0; i < 2; ++i) {
        const V3 out{i == 0 ? -1.0 : 1.0, 0, 0};
        const V3 fan[5] = {blockBase[i], wallTop[i], blockTop[i], second[i], blockFront[i]};
        int s[5];
        for (int k = 0; k < 5; ++k) s[k] = put(fan[k], i == 0 ? SideU(fan[k]) : 1 - SideU(fan[k]), SideV(fan[k]));
        for (int k = 1; k < 4; ++k) t.TriOut(s[0], s[k], s[k + 1], out);
    }
    t.SmoothNormals(0, RETRIEVER_TOP_INDEX_COUNT / 3);
    Emit(t, vertices, indices);
    return 0;
}

namespace {

// ---- Skirt ----
// Each ring is the same 12-sided oblong: straight long sides along z (three points each)
// and three corners at each end, a point on the centre line between two chamfer corners.
struct Ring {
    double y, cx, half, z0, z1;
};
constexpr Ring kRings[4] = {
    {2.55, 0.485, 68.005, -151.36, 174.90},   // top edge
    {-10.20, 0.48, 75.0, -169.08, 192.62},    // upper belt
    {-22.96, 0.48, 75.0, -169.08, 192.62},    // lower belt
    {-35.71, 0.485, 68.325, -152.17, 175.71}, // bottom
};
// (across, along) of each ring point, in order round it: up the right side, over the
// front, down the left side, over the back.
constexpr double kOblong[12][2] = {{1, 0.15},    {1, 0.45},  {1, 0.72},    {0.7, 0.95},
                                   {0, 1},       {-0.7, 0.95}, {-1, 0.72}, {-1, 0.45},
                                   {-1, 0.15},   {-0.7, 0.03}, {0, 0},     {0.7, 0.03}};
V3 RingPoint(const Ring& r, int k) {
    return {r.cx + kOblong[k][0] * r.half, r.y, r.z0 + kOblong[k][1] * (r.z1 - r.z0)};
}
// The deck's opening, at the top edge's height, in the same order round it.
constexpr double kOpening[14][2] = {
    {53.52, -99.54}, {53.52, -4.5},   {53.52, 87.5},   {32.85, 87.5},   {32.9, 142.9},
    {30.8, 152.0},   {-30.8, 152.0},  {-32.9, 142.9},  {-32.92, 87.5},  {-53.58, 87.5},
    {-53.58, -4.5},  {-53.58, -99.54}, {-18.0, -99.54}, {18.0, -99.54},
};
constexpr double kSkirtX0 = -74.52, kSkirtX1 = 75.48, kSkirtZ0 = -169.08, kSkirtZ1 = 192.62;
// Plan view mapping for the bottom and the deck.
double PlanU(V3 p) { return (p.x - kSkirtX0) / (kSkirtX1 - kSkirtX0); }
double PlanV(V3 p) { return 0.005 + (p.z - kSkirtZ0) / (kSkirtZ1 - kSkirtZ0) * 0.967; }

}  // namespace

int Mesh_BuildRetrieverSkirt(D3DVERTEX* vertices, uint16_t* indices) {
    Table<RETRIEVER_SKIRT_VERTEX_COUNT, RETRIEVER_SKIRT_INDEX_COUNT> t;
    // Bands: six strips of the artwork round the hull, each two ring edges wide and
    // three bands tall (72 entries); tv from the top edge down to the bottom.
    const double ringV[4] = {0.005, 0.33, 0.66, 0.972};
    int band[6][3][4];
    int next = 0;
    for (int c = 0; c < 6; ++c) {
        double along[3] = {0};
        for (int k = 1; k < 3; ++k)
            along[k] = along[k - 1] + Len(RingPoint(kRings[1], (2 * c + k) % 12) - RingPoint(kRings[1], 2 * c + k - 1));
        for (int k = 0; k < 3; ++k)
            for (int r = 0; r < 4; ++r) {
                band[c][k][r] = next;
                t.Set(next++, RingPoint(kRings[r], (2 * c + k) % 12), -0.023 + along[k] / along[2] * 1.023, ringV[r]);
            }
    }
    // Bottom and deck on the plan view: the bottom ring, then the top ring and the opening.
    int bottom[12], deckOuter[12], deckInner[14];
    for (int k = 0; k < 12; ++k) {
        const V3 p = RingPoint(kRings[3], k);
        bottom[k] = next;
        t.Set(next++, p, PlanU(p), PlanV(p));
    }
    for (int k = 0; k < 12; ++k) {
        const V3 p = RingPoint(kRings[0], k);
        deckOuter[k] = next;
        t.Set(next++, p, PlanU(p), PlanV(p));
    }
    for (int k = 0; k < 14; ++k) {
        const V3 p{kOpening[k][0], kRings[0].y, kOpening[k][1]};
        deckInner[k] = next;
        t.Set(next++, p, PlanU(p), PlanV(p));
    }

    // The bottom 12-gon: a fan from its back point.
    for (int k = 0; k < 10; ++k) t.TriOut(bottom[10], bottom[(11 + k) % 12], bottom[(12 + k) % 12], {0, -1, 0});
    // The three bands, 12 quads each, facing away from the hull's centre line.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c)
            for (int k = 0; k < 2; ++k) {
                const int a = band[c][k][r], b = band[c][k + 1][r], d = band[c][k][r + 1], e = band[c][k + 1][r + 1];
                const V3 mid = 0.25 * (t[a].p + t[b].p + t[d].p + t[e].p);
                t.QuadOut(a, b, e, d, {mid.x - kRings[1].cx, 0, mid.z - 11.77});
            }
    // The deck: a zipper between the top edge and the opening, one step at a time along
    // either loop ('o' the top edge, 'i' the opening). Where the opening narrows, the top
    // edge's side points lie behind it, so the steps are laid out by hand, mirrored left
    // and right; every triangle faces up.
    {
        const char* steps = "ioiooiiio" "i" "oiiiooioi" "oioioio";
        int i = 0, j = 0;
        for (const char* c = steps; *c; ++c) {
            const int o0 = deckOuter[i % 12], n0 = deckInner[j % 14];
            if (*c == 'o')
                t.Tri(o0, n0, deckOuter[(++i) % 12]);
            else
                t.Tri(o0, n0, deckInner[(++j) % 14]);
            assert(t.FaceCross(t.indexCount / 3 - 1).y > 0);
        }
        assert(i == 12 && j == 14);
    }
    t.SmoothNormals(0, RETRIEVER_SKIRT_INDEX_COUNT / 3);
    Emit(t, vertices, indices);
    return 0;
}
