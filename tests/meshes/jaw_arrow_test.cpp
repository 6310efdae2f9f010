/*
 * Checks the two tow jaws and the guide arrow. Each jaw is tested once per row of kJaws: SetUp
 * looks its builder up by name in the mesh registry and runs it into that entry's own arrays. The
 * tests then read slots 0 to 49 as the inner facing and 50 to 99 as the outer. Each row holds that
 * jaw's expected numbers, so one test body serves both jaws, and TeethInterleave compares the two
 * rows. The arrow tests build into the global arrays and check the arrow's reach, its threefold
 * symmetry and its normals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>
#include <set>
#include <vector>

#include "edge_checks.h"
#include "mesh_checks.h"
#include "meshes/mesh_registry.h"
#include "meshes/world_meshes.h"

namespace {

// Expected numbers for one jaw. rimY, baseY and tipY pick out the band's rim, the teeth's bases
// and their tips by y, and bases and tips are listed in ascending x because the test sorts what it
// finds before comparing.
struct Jaw {
    const char* builder;
    int unusedA, unusedB;  // jaw B's two unused slots per facing, -1 for none
    float rimY, baseY, tipY, tipZ;
    std::vector<float> bases;                        // base points along the lip at baseY
    std::vector<std::pair<float, float>> tips;       // each tooth's tips
    float bandBack, bandFront;                       // band tu at the back and front rim
    int slivers;                                     // lip triangles without area, per facing
};

// Jaw A has no unused slots, since -1 never matches a slot; jaw B leaves 18 and 19 unused. B's
// bases differ from A's by 0.001 at the two ends, which is within TeethInterleave's 1.5e-3.
const Jaw kJaws[2] = {
    {"Mesh_BuildTowJawA", -1, -1, 0.17f, 0, -8, 21.979f,
     {-14.286f, -8.571f, -2.857f, 2.857f, 8.571f, 14.286f},
     {{-19.0f, -15.28f}, {-7.58f, -3.86f}, {3.86f, 7.58f}, {15.28f, 19.0f}},
     0.348f, 0.875f, 2},
    {"Mesh_BuildTowJawB", 18, 19, 0.01f, 0.18f, 8.181f, 21.978f,
     {-14.285f, -8.571f, -2.857f, 2.857f, 8.571f, 14.285f},
     {{-13.279f, -9.579f}, {-1.86f, 1.86f}, {9.58f, 13.279f}},
     0.361f, 0.889f, 4},
};

void PrintTo(const Jaw& j, std::ostream* os) { *os << j.builder; }

class TowJaw : public ::testing::TestWithParam<Jaw> {
protected:
    void SetUp() override {
        // If this ASSERT fails in SetUp, the test stops before the body can dereference a null m_.
        m_ = Mesh_FindInRegistry(GetParam().builder);
        ASSERT_NE(m_, nullptr);
        ASSERT_EQ(m_->build(m_->vertices, m_->indices), 0);
    }
    const MeshInfo* m_ = nullptr;
};

TEST_P(TowJaw, OuterFacingIsTheInnerTurnedOutInItsOwnSlotHalf) {
    const int half = m_->indexCount / 2;
    for (int i = 0; i < m_->indexCount; ++i) {
        if (i < half)
            EXPECT_LT(m_->indices[i], 50) << "index " << i;
        else
            EXPECT_GE(m_->indices[i], 50) << "index " << i;
    }
    for (int k = 0; k < half / 3; ++k) {
        const uint16_t* in = m_->indices + 3 * k;
        const uint16_t* out = m_->indices + half + 3 * k;
        // Each outer triangle is its inner partner shifted by 50 with the last two corners
        // swapped. Swapping them reverses the winding, and so the side that faces front.
        EXPECT_EQ(out[0], in[0] + 50); EXPECT_EQ(out[1], in[2] + 50); EXPECT_EQ(out[2], in[1] + 50);
    }
    for (int s = 0; s < 50; ++s) {
        const D3DVERTEX& a = m_->vertices[s];
        const D3DVERTEX& b = m_->vertices[s + 50];
        EXPECT_EQ(a.x, b.x); EXPECT_EQ(a.y, b.y); EXPECT_EQ(a.z, b.z);
        EXPECT_EQ(a.tu, b.tu); EXPECT_EQ(a.tv, b.tv);
        // Unused slots are compared byte for byte, normals included, so the opposite-normal and
        // texture-range checks below skip them.
        if (s == GetParam().unusedA || s == GetParam().unusedB) {
            // Unused slots repeat slot 0 (or 50).
            EXPECT_EQ(0, std::memcmp(&a, &m_->vertices[0], sizeof a));
            EXPECT_EQ(0, std::memcmp(&b, &m_->vertices[50], sizeof b));
            continue;
        }
        EXPECT_EQ(a.nx, -b.nx); EXPECT_EQ(a.ny, -b.ny); EXPECT_EQ(a.nz, -b.nz);
        EXPECT_TRUE(a.tu >= 0 && a.tu <= 1 && a.tv >= 0 && a.tv <= 1) << s;
    }
}

TEST_P(TowJaw, InnerFacingIsOneSmoothShellWithItsLipSlivers) {
    const auto tris = Mesh_Triangles(*m_);
    // The inner facing is taken as the first half of the triangles, following the index split that
    // the first test checks.
    const std::vector<std::array<int, 3>> inner(tris.begin(), tris.begin() + tris.size() / 2);
    int slivers = 0;
    // A triangle counts as a sliver only if its cross product is exactly zero, that is, if its
    // corners are exactly collinear or one is repeated.
    for (const auto& t : inner) slivers += Length(FaceCross(m_->vertices, t)) == 0;
    EXPECT_EQ(slivers, GetParam().slivers);
    EXPECT_EQ(RepeatedEdges(m_->vertices, 50, inner, 1e-5), 0) << "the facing folds over itself";
    // One normal per corner: entries at the same point (band and side plate) agree.
    for (int a = 0; a < 50; ++a)
        for (int b = a + 1; b < 50; ++b) {
            const D3DVERTEX& p = m_->vertices[a];
            const D3DVERTEX& q = m_->vertices[b];
            // Positions must match exactly here, so two slots that differ by one rounding step are
            // not compared.
            if (p.x != q.x || p.y != q.y || p.z != q.z) continue;
            EXPECT_EQ(p.nx, q.nx); EXPECT_EQ(p.ny, q.ny); EXPECT_EQ(p.nz, q.nz);
        }
}

TEST_P(TowJaw, LipTeethAndBand) {
    const Jaw& j = GetParam();
    std::vector<float> bases, tips;
    float backU = -1, frontU = -1;
    for (int s = 0; s < 50; ++s) {
        if (s == j.unusedA || s == j.unusedB) continue;
        const D3DVERTEX& p = m_->vertices[s];
        // A base lies on the lip at z 19.98, within 1e-4, and its tu must fall between 0.876 and
        // the tips' 0.944.
        if (std::fabs(p.y - j.baseY) < 1e-5f && std::fabs(p.z - 19.98f) < 1e-4f) {
            bases.push_back(p.x);
            EXPECT_TRUE(p.tu >= 0.876f - 1e-6f && p.tu <= 0.944f) << p.tu;
        }
        if (std::fabs(p.y - j.tipY) < 1e-5f) {
            tips.push_back(p.x);
            EXPECT_NEAR(p.z, j.tipZ, 1e-4);
            EXPECT_NEAR(p.tu, 0.944f, 1e-6);
        }
        // The band's left arc has tv 0 (the side plates have 1 at the rim).
        if (std::fabs(p.y - j.rimY) < 1e-5f && p.x < 0 && p.tv == 0) {
            if (p.z < 0) backU = p.tu;
            if (p.z > 0) frontU = p.tu;
        }
    }
    std::sort(bases.begin(), bases.end());
    ASSERT_EQ(bases.size(), j.bases.size());
    for (size_t i = 0; i < bases.size(); ++i) EXPECT_NEAR(bases[i], j.bases[i], 1e-4);
    std::vector<float> want;
    for (auto [l, r] : j.tips) want.push_back(l), want.push_back(r);
    std::sort(tips.begin(), tips.end());
    ASSERT_EQ(tips.size(), want.size());
    for (size_t i = 0; i < tips.size(); ++i) EXPECT_NEAR(tips[i], want[i], 1e-4);
    EXPECT_NEAR(backU, j.bandBack, 1e-6);
    EXPECT_NEAR(frontU, j.bandFront, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Jaws, TowJaw, ::testing::ValuesIn(kJaws),
                         [](const auto& info) { return std::string(info.param.builder).substr(14); });

TEST(TowJaws, TeethInterleave) {
    // Jaw B's teeth stand in the gaps between jaw A's: their tips' x ranges never meet,
    // and B's bases are exactly A's gaps.
    for (auto [a0, a1] : kJaws[0].tips)
        for (auto [b0, b1] : kJaws[1].tips) EXPECT_TRUE(a1 < b0 || b1 < a0) << a0 << ".." << a1 << " " << b0;
    const float gapsOfA[6] = {-14.286f, -8.571f, -2.857f, 2.857f, 8.571f, 14.286f};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(kJaws[1].bases[i], gapsOfA[i], 1.5e-3);
}

TEST(TowJaws, SidePlatesFollowTheArcAndLeanInward) {
    // Builds jaw A straight into its global arrays rather than through the registry entry.
    ASSERT_EQ(Mesh_BuildTowJawA(g_towJawAVertices, g_towJawAIndices), 0);
    const float arc[9][2] = {{0.17f, -20.021f}, {8.10f, -19.46f}, {16.67f, -16.54f}, {20.711f, -8.48f},
                             {19.80f, -0.25f},  {16.99f, 6.84f},  {12.27f, 12.17f},  {6.69f, 16.21f},
                             {0.17f, 19.98f}};
    // The plates lean 10 degrees inward. At y 0.17 the expected |x| is 20.56; at y 20.711 it
    // shrinks by 20.541 x tan 10°, about 3.62, to about 16.94.
    const double lean = std::tan(10 * 3.14159265358979 / 180);
    for (const auto& a : arc) {
        int left = 0, right = 0;
        for (int s = 0; s < 50; ++s) {
            const D3DVERTEX& p = g_towJawAVertices[s];
            if (std::fabs(p.y - a[0]) > 1e-4f || std::fabs(p.z - a[1]) > 1e-4f) continue;
            const double expect = 20.56 - (a[0] - 0.17) * lean;
            EXPECT_NEAR(std::fabs(p.x), expect, 2e-3);
            (p.x < 0 ? left : right)++;
        }
        EXPECT_EQ(left, 2) << "plate and band entry at (" << a[0] << ", " << a[1] << ")";
        EXPECT_EQ(right, 2) << "plate and band entry at (" << a[0] << ", " << a[1] << ")";
    }
}

class GuideArrow : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Mesh_BuildGuideArrow(g_guideArrowVertices, g_guideArrowIndices), 0); }
};

TEST_F(GuideArrow, TipReachAndThreefoldSymmetry) {
    bool tip = false;
    for (const D3DVERTEX& p : g_guideArrowVertices) {
        // The tip must sit exactly at (0, 0, 200). The other bounds keep every corner inside a
        // cylinder of radius 42.501 running from z -220 to 200.
        tip |= p.x == 0 && p.y == 0 && p.z == 200;
        EXPECT_TRUE(p.z >= -220 && p.z <= 200) << p.z;
        EXPECT_LE(std::hypot(p.x, p.y), 42.501);
        EXPECT_TRUE(p.tu >= 0.033f - 1e-6f && p.tu <= 0.969f + 1e-6f) << p.tu;
        EXPECT_TRUE(p.tv >= 0.482f - 1e-6f && p.tv <= 0.987f + 1e-6f) << p.tv;
        // Turned by +-120 degrees about z, every corner lands on another corner.
        for (double turn : {2.0943951023931957, -2.0943951023931957}) {
            // Turns the corner by 2π/3 either way. A match within 1e-3 anywhere in the array
            // counts, so the turned corner need not land on any particular slot.
            const Vec3 q{p.x * std::cos(turn) - p.y * std::sin(turn), p.x * std::sin(turn) + p.y * std::cos(turn), p.z};
            bool found = false;
            for (const D3DVERTEX& o : g_guideArrowVertices) found |= Length(Pos(o) - q) < 1e-3;
            EXPECT_TRUE(found) << p.x << " " << p.y << " " << p.z;
        }
    }
    EXPECT_TRUE(tip);
    // One fin and one barb point straight up.
    int up = 0;
    for (const D3DVERTEX& p : g_guideArrowVertices)
        up += std::fabs(p.x) < 1e-4f && (std::fabs(p.y - 42.5f) < 1e-4f || std::fabs(p.y - 42.488f) < 1e-4f);
    EXPECT_GT(up, 0);
}

TEST_F(GuideArrow, NormalsNearTheirFacesAndQuadsShareTheirDiagonals) {
    int namedTwice = 0;
    std::vector<int> uses(GUIDE_ARROW_VERTEX_COUNT, 0);
    for (int k = 0; k < GUIDE_ARROW_INDEX_COUNT / 3; ++k) {
        const std::array<int, 3> t = {g_guideArrowIndices[3 * k], g_guideArrowIndices[3 * k + 1],
                                      g_guideArrowIndices[3 * k + 2]};
        const Vec3 cr = FaceCross(g_guideArrowVertices, t);
        for (int s : t) {
            ++uses[s];
            const Vec3 n = Normal(g_guideArrowVertices[s]);
            // The ratio is the cosine between the corner's normal and the face's normal only if
            // the stored normal has unit length. The bound is cos 26°, about 0.899.
            EXPECT_GE(Dot(n, cr) / Length(cr), std::cos(26 * 3.14159265358979 / 180)) << "triangle " << k;
        }
    }
    for (int u : uses) namedTwice += u == 2;
    // Slots used by no triangle, or by three or more, do not count toward the 18.
    EXPECT_EQ(namedTwice, 9 * 2);
}

}  // namespace
