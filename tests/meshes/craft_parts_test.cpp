// The Kathor's five parts, its hull points and its part-point table.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "meshes/craft_meshes.h"
#include "part_checks.h"

namespace {

class Craft : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Mesh_BuildCraftBarrel(g_craftBarrelVertices, g_craftBarrelIndices), 0);
        ASSERT_EQ(Mesh_BuildCraftBase(g_craftBaseVertices, g_craftBaseIndices), 0);
        ASSERT_EQ(Mesh_BuildCraftArms(g_craftArmsVertices, g_craftArmsIndices), 0);
        ASSERT_EQ(Mesh_BuildCraftEngines(g_craftEnginesVertices, g_craftEnginesIndices), 0);
        ASSERT_EQ(Mesh_BuildCraftNozzles(g_craftNozzlesVertices, g_craftNozzlesIndices), 0);
    }
};

const double kU = 1 / std::sqrt(3.0);
const double kDeg = 3.14159265358979323846 / 180;

Vec3 Point(int i) {
    const float* p = g_craftPartPoints[i];
    return {p[0], p[1], p[2]};
}
Vec3 GroupPoint(int g, int i) { return Point(20 + 36 * g + i); }
// About the vertical: x' = x cos a - z sin a, z' = x sin a + z cos a.
Vec3 Turn(Vec3 p, double degrees) {
    const double c = std::cos(degrees * kDeg), s = std::sin(degrees * kDeg);
    return {p.x * c - p.z * s, p.y, p.x * s + p.z * c};
}
void ExpectNear(Vec3 got, Vec3 want, double tol = 2e-5) {
    EXPECT_NEAR(got.x, want.x, tol); EXPECT_NEAR(got.y, want.y, tol); EXPECT_NEAR(got.z, want.z, tol);
}

TEST_F(Craft, HullPoints) {
    const double(*H)[3] = g_craftHullPoints;
    const double frame[][4] = {{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 1, 0}, {3, 0, 0, 1}, {4, 0, 0, 0},
                               {17, 22.5, 0, 0}, {18, 0, 22.5, 0}, {19, 0, 0, 22.5}};
    for (const auto& r : frame)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(H[int(r[0])][c], r[c + 1]) << "point " << r[0];
    const double rows[][4] = {{6, 5.0, 2.886751, -5.773503}, {8, 0, 5.773503, -5.773503},
                              {26, -5.773503, 0, 86.602542}, {5, 5.773503, 0, -5.773503}};
    for (const auto& r : rows)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(H[int(r[0])][c], r[c + 1], 1e-6) << "point " << r[0];
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(H[5 + k][2], -5.7735028);
        EXPECT_EQ(H[20 + k][2], 15 * 5.7735028);
        EXPECT_EQ(H[5 + k][0], H[20 + k][0]); EXPECT_EQ(H[5 + k][1], H[20 + k][1]);
        EXPECT_NEAR(std::hypot(H[5 + k][0], H[5 + k][1]), 5.7735028, 1e-6);
    }
}

TEST_F(Craft, PartPointRows) {
    const Vec3 rows[][2] = {
        {{0, 0, 0}, {6.123724, 11.547005, -7.348469}},   {{1, 0, 0}, {-6.123724, 11.547005, -7.348469}},
        {{2, 0, 0}, {6.123724, -8.660254, -7.348469}},   {{3, 0, 0}, {-6.123724, -8.660254, -7.348469}},
        {{20, 0, 0}, {-18.371173, 5.773503, 6.123724}},  {{22, 0, 0}, {-6.123724, -5.773503, 18.371173}},
        {{32, 0, 0}, {-33.705868, 12.124356, 36.563606}}, {{59, 0, 0}, {18.371173, 5.773503, 6.123724}},
        {{92, 0, 0}, {18.371173, 5.773503, -6.123724}},  {{128, 0, 0}, {-6.123724, 5.773503, -18.371173}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r[0].x);
        ExpectNear(Point(int(r[0].x)), r[1]);
    }
    // The reference group, recovered from group 0 (turned by 315 degrees).
    ExpectNear(Turn(GroupPoint(0, 12), -315), {-49.688022, 12.124356, 2.020726});
    ExpectNear(Turn(GroupPoint(0, 14), -315), {-42.688022, 12.124356, 2.020726});
    ExpectNear(Turn(GroupPoint(0, 24), -315), {-47.938022, 19.052559, 1.010363});
    ExpectNear(Turn(GroupPoint(0, 6), -315), {-40 * kU, 0, kU});
    ExpectNear(Turn(GroupPoint(0, 11), -315), {-60 * kU, 11 * kU, kU});

    // Base nozzle rings: radius 10u on the faces at 7.5 sqrt 6, 5u standing 10u out.
    const double face = 18.371173, out = 24.144676;
    struct Ring {
        int first;
        int axis;  // 0 = x, 2 = z
        double at, radius;
    };
    const Ring rings[] = {{176, 2, -face, 10 * kU}, {182, 2, -out, 5 * kU}, {188, 0, -face, 10 * kU},
                          {194, 0, -out, 5 * kU},   {200, 0, face, 10 * kU}, {206, 0, out, 5 * kU}};
    for (const Ring& r : rings) {
        for (int k = 0; k < 6; ++k) {
            SCOPED_TRACE(r.first + k);
            const Vec3 p = Point(r.first + k);
            const double along = r.axis == 0 ? p.x : p.z, across = r.axis == 0 ? p.z : p.x;
            EXPECT_NEAR(along, r.at, 2e-5);
            EXPECT_NEAR(across, r.radius * std::cos(60 * k * kDeg), 2e-5);
            EXPECT_NEAR(p.y, -r.radius * std::sin(60 * k * kDeg), 2e-5);
        }
    }
    // The wide rings lie in the base's faces.
    EXPECT_NEAR(Point(176).z, Point(128).z, 1e-5);
    EXPECT_NEAR(Point(188).x, Point(20).x, 1e-5);
    EXPECT_NEAR(Point(200).x, Point(59).x, 1e-5);
}

TEST_F(Craft, PartPointSymmetries) {
    // Group g is group 0 turned on by -90 degrees g.
    for (int g = 1; g < 4; ++g)
        for (int i = 0; i < 36; ++i) {
            SCOPED_TRACE(100 * g + i);
            ExpectNear(GroupPoint(g, i), Turn(GroupPoint(0, i), -90.0 * g));
        }
    // Mirrored in x, group 0 becomes group 1 and group 3 group 2, with the reference point
    // mirrored in z: the section corners swap in pairs, ring corner j becomes 5 - j.
    auto mirrored = [](int i) {
        if (i < 12) {
            const int swap[4] = {3, 2, 1, 0};
            return 4 * (i / 4) + swap[i % 4];
        }
        return 12 + 6 * ((i - 12) / 6) + (5 - (i - 12) % 6);
    };
    for (int i = 0; i < 36; ++i) {
        SCOPED_TRACE(i);
        const Vec3 a = GroupPoint(0, i), b = GroupPoint(3, i);
        ExpectNear({-a.x, a.y, a.z}, GroupPoint(1, mirrored(i)));
        ExpectNear({-b.x, b.y, b.z}, GroupPoint(2, mirrored(i)));
    }
    ExpectNear({-Point(20).x, Point(20).y, Point(20).z}, Point(59));
    ExpectNear({Point(59).x, Point(59).y, -Point(59).z}, Point(92));
}

TEST_F(Craft, BaseFacesLookOutOfTheSolidAndIntoTheSlot) {
    const D3DVERTEX* v = g_craftBaseVertices;
    const float normals[6][3] = {{1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    for (int q = 0; q < 6; ++q)
        for (int t = 2 * q; t < 2 * q + 2; ++t) {
            SCOPED_TRACE(t);
            EXPECT_NEAR(v[3 * t].nx, normals[q][0], 1e-5); EXPECT_NEAR(v[3 * t].ny, normals[q][1], 1e-5);
            EXPECT_NEAR(v[3 * t].nz, normals[q][2], 1e-5);
        }
    // Floor fans (8 triangles) face down, roof fans up; the wall's corners take tv 0.70 in each.
    int wallCorners = 0;
    for (int t = 12; t < 28; ++t) {
        EXPECT_TRUE(t < 20 ? v[3 * t].ny < -0.5 : v[3 * t].ny > 0.5) << t;
        for (int k = 0; k < 3; ++k) {
            const D3DVERTEX& c = v[3 * t + k];
            if (std::fabs(c.z + 7.348469) < 1e-5) {
                EXPECT_EQ(c.tv, 0.70f) << t;
                ++wallCorners;
            }
        }
    }
    EXPECT_EQ(wallCorners, 16 + 2);  // each fan's centre, and the two that reach the other corner
    PartSoup base;
    base.Add(g_craftBaseVertices);
    EXPECT_EQ(EdgeWalkedTwice(base), "");
}

TEST_F(Craft, BaseArmsEnginesAndNozzlesMeetEdgeToEdge) {
    // Nozzle outsides: the first half of each engine nozzle's 8 triangles and of each base
    // side's 12; the second half is the same surface reversed.
    const D3DVERTEX* noz = g_craftNozzlesVertices;
    PartSoup craft;
    craft.Add(g_craftBaseVertices);
    craft.Add(g_craftArmsVertices);
    craft.Add(g_craftEnginesVertices);
    for (int b = 0; b < 24; ++b) {
        EXPECT_EQ(NotReversed(noz, 24 * b, 24 * b + 12, 4), "") << "engine nozzle block " << b;
        craft.Add(noz, 24 * b, 12);
    }
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(NotReversed(noz, 576 + 36 * j, 576 + 36 * j + 18, 6), "") << "base nozzle side " << j;
        craft.Add(noz, 576 + 36 * j, 18);
    }
    EXPECT_EQ(EdgeWalkedTwice(craft), "");
    // The slot's walls close its sides onto the roof, the floor and the arms, so what stays
    // open is the nozzles' tips and the base nozzles' wide rings, which stand on the faces.
    auto onRing = [](Vec3 p) {
        for (int g = 0; g < 4; ++g)
            for (int i = 24; i < 36; ++i)
                if (Length(p - GroupPoint(g, i)) < 1e-4) return true;
        for (int i = 176; i < 212; ++i)
            if (Length(p - Point(i)) < 1e-4) return true;
        return false;
    };
    const auto open = OpenEdges(craft);
    EXPECT_EQ(open.size(), 8u * 6 + 3 * 12);
    for (const auto& e : open)
        EXPECT_TRUE(onRing(e[0]) && onRing(e[1]))
            << "(" << e[0].x << ", " << e[0].y << ", " << e[0].z << ") -> (" << e[1].x << ", " << e[1].y << ", "
            << e[1].z << ")";
}

TEST_F(Craft, PartsFaceOutOfThemselves) {
    for (int g = 0; g < 4; ++g) {
        SCOPED_TRACE(g);
        // Each arm segment is a convex block: its faces look away from its middle.
        for (int s = 0; s < 3; ++s) {
            const int first = 72 * g + 24 * s;
            Vec3 mid{0, 0, 0};
            for (int k = 0; k < 24; ++k) mid = mid + Pos(g_craftArmsVertices[first + k]);
            mid = {mid.x / 24, mid.y / 24, mid.z / 24};
            for (int t = first / 3; t < first / 3 + 8; ++t)
                EXPECT_GT(Dot(Normal(g_craftArmsVertices[3 * t]), Centroid(g_craftArmsVertices, t) - mid), 0) << t;
        }
        const Vec3 axis = Turn({-80 * kU, 0, 0}, 315 - 90.0 * g);
        EXPECT_TRUE(AllFaceAwayFromVertical(g_craftEnginesVertices, 30 * g, 10, axis.x, axis.z));
        for (int j = 0; j < 6; ++j) {
            const int first = 144 * g + 24 * j;
            EXPECT_TRUE(AllFaceAwayFromVertical(g_craftNozzlesVertices, first, 4, axis.x, axis.z)) << j;
            EXPECT_TRUE(AllFaceTowardVertical(g_craftNozzlesVertices, first + 12, 4, axis.x, axis.z)) << j;
        }
    }
    // Base nozzles on horizontal axes: -x, back, +x, two triangles each, outsides first.
    for (int j = 0; j < 6; ++j) {
        for (int t = 0; t < 12; ++t) {
            const int tri = (576 + 36 * j) / 3 + t;
            const Vec3 c = Centroid(g_craftNozzlesVertices, tri);
            const int which = (t % 6) / 2;
            const Vec3 radial = which == 1 ? Vec3{c.x, c.y, 0} : Vec3{0, c.y, c.z};
            const double d = Dot(Normal(g_craftNozzlesVertices[3 * tri]), radial);
            EXPECT_TRUE(t < 6 ? d > 0 : d < 0) << "side " << j << " triangle " << t;
        }
    }
}

TEST_F(Craft, BlocksRepeatGroupZeroTurned) {
    struct Blocks {
        const char* name;
        const D3DVERTEX* v;
        int size;
    };
    const Blocks parts[] = {{"arms", g_craftArmsVertices, 72},
                            {"engines", g_craftEnginesVertices, 30},
                            {"engine nozzles", g_craftNozzlesVertices, 144}};
    for (const Blocks& p : parts) {
        SCOPED_TRACE(p.name);
        for (int g = 1; g < 4; ++g)
            for (int s = 0; s < p.size; ++s) {
                const D3DVERTEX &a = p.v[s], &b = p.v[p.size * g + s];
                ExpectNear(Pos(b), Turn(Pos(a), -90.0 * g));
                ExpectNear(Normal(b), Turn(Normal(a), -90.0 * g));
                ASSERT_EQ(a.tu, b.tu); ASSERT_EQ(a.tv, b.tv);
            }
    }
}

TEST_F(Craft, TextureRowsOfArmsAndNozzles) {
    // Arm tops (quads 4, 8, 12 of group 0): tv 0.49 along the -z edge, 0.01 along +z.
    for (int q : {3, 7, 11})
        for (int s = 72 * 0 + 6 * q; s < 6 * q + 6; ++s) {
            const Vec3 ref = Turn(Pos(g_craftArmsVertices[s]), -315);
            EXPECT_EQ(g_craftArmsVertices[s].tv, ref.z < 0 ? 0.49f : 0.01f) << s;
        }
    // Side j of a nozzle spans tu 0.01 + 0.1666 j to 0.01 + 0.1666 (j + 1): the closing side
    // reaches 1.0096 on ring corner 0.
    const D3DVERTEX* n = g_craftNozzlesVertices;
    const int lastSide = 24 * 5;  // group 0, j = 5: lower quad L, then upper quad U
    EXPECT_FLOAT_EQ(n[lastSide + 0].tu, 1.0096f);  // L's A: corner 30 + 0
    EXPECT_FLOAT_EQ(n[lastSide + 2].tu, 0.843f);   // L's C: corner 18 + 5
    EXPECT_FLOAT_EQ(n[lastSide + 6 + 1].tu, 1.0096f);  // U's B: corner 12 + 0
    ExpectNear(Pos(n[lastSide + 6 + 1]), GroupPoint(0, 12), 0);
    EXPECT_EQ(n[lastSide + 6].tv, 0.99f);  // wide ring
    EXPECT_EQ(n[lastSide + 6 + 2].tv, 0.01f);  // narrow ring
    // The engines' walls: tu by ring corner, 0.99 on the top ring.
    const D3DVERTEX* e = g_craftEnginesVertices;
    EXPECT_EQ(e[0].tu, 0.79f); EXPECT_EQ(e[0].tv, 0.01f); ExpectNear(Pos(e[0]), GroupPoint(0, 19), 0);
    EXPECT_EQ(e[1].tv, 0.99f); ExpectNear(Pos(e[1]), GroupPoint(0, 13), 0);
}

}  // namespace
