// Registry rows of the tetrahedra and the parts of the player craft and the interceptor.
// Every part is flat-lit (unit face normals on each triangle's own three vertices); the
// tetrahedron alone shares its corners and lights them smoothly with unit radial normals.
#include "meshes/craft_meshes.h"
#include "meshes/mesh_registry.h"

namespace {
void Bounds(MeshInfo& m, float x0, float y0, float z0, float x1, float y1, float z1) {
    m.hasBounds = true;
    m.lo = {x0, y0, z0};
    m.hi = {x1, y1, z1};
}

// Tetrahedron of circumradius 20, apex up: base plane y = -20/3, base corners at
// x = +-20*sqrt(2/3), z = 20*sqrt(8)/3 in front and -20*sqrt(2)/3 behind.
constexpr float kTetraX = 16.329932f, kTetraBaseY = -6.6666665f, kTetraFront = 18.856180f,
                kTetraBack = -9.4280904f;

// The craft's engines stand 80u from the vertical axis on the diagonals, with corners 7u out
// at 30 + 60j degrees: 80u/sqrt(2) + 7u cos 15 across. The arms end on the engines' inner
// sides: (80u - 7u cos 30 + 7u sin 30)/sqrt(2) across (u = 1/sqrt(3)).
constexpr float kCraftEngineReach = 36.563606f;
constexpr float kCraftArmReach = 31.613859f;

// The interceptor's side pods stand on x = +-92.48, z = 34.68 with body radius 8.67 at
// 30 + 60j degrees; the rear pod on z = -173.4 with radius 11.56 at 60j degrees.
constexpr float kPodX = 99.98844f, kPodFront = 43.35f, kPodBack = -183.41125f;
}  // namespace

void MeshRegistry_AddCraft(std::vector<MeshInfo>& rows) {
    MeshInfo tetra = MeshInfo_List("Mesh_BuildTetrahedron", g_tetrahedronVertices, g_tetrahedronIndices,
                                   Mesh_BuildTetrahedron);
    tetra.closed = true;
    Bounds(tetra, -kTetraX, kTetraBaseY, kTetraBack, kTetraX, 20, kTetraFront);
    rows.push_back(tetra);

    // Sides and base together close the same tetrahedron, flat-lit.
    MeshInfo sides = MeshInfo_List("Mesh_BuildTetraSides", g_tetraSidesVertices, g_tetraSidesIndices,
                                   Mesh_BuildTetraSides);
    sides.closed = true;
    sides.closedGroup = "flat tetrahedron";
    Bounds(sides, -kTetraX, kTetraBaseY, kTetraBack, kTetraX, 20, kTetraFront);
    rows.push_back(sides);
    MeshInfo base =
        MeshInfo_List("Mesh_BuildTetraBase", g_tetraBaseVertices, g_tetraBaseIndices, Mesh_BuildTetraBase);
    base.closed = true;
    base.closedGroup = "flat tetrahedron";
    Bounds(base, -kTetraX, kTetraBaseY, kTetraBack, kTetraX, kTetraBaseY, kTetraFront);
    rows.push_back(base);

    const float r = 5.7735028f;
    MeshInfo barrel = MeshInfo_List("Mesh_BuildCraftBarrel", g_craftBarrelVertices, g_craftBarrelIndices,
                                    Mesh_BuildCraftBarrel);
    Bounds(barrel, -r, -r, -r, r, r, 86.602542f);
    rows.push_back(barrel);

    const float face = 18.371173f;
    MeshInfo craftBase =
        MeshInfo_List("Mesh_BuildCraftBase", g_craftBaseVertices, g_craftBaseIndices, Mesh_BuildCraftBase);
    Bounds(craftBase, -face, -8.660254f, -face, face, 11.547005f, face);
    rows.push_back(craftBase);

    MeshInfo arms =
        MeshInfo_List("Mesh_BuildCraftArms", g_craftArmsVertices, g_craftArmsIndices, Mesh_BuildCraftArms);
    Bounds(arms, -kCraftArmReach, -5.773503f, -kCraftArmReach, kCraftArmReach, 12.124356f, kCraftArmReach);
    rows.push_back(arms);

    MeshInfo engines = MeshInfo_List("Mesh_BuildCraftEngines", g_craftEnginesVertices, g_craftEnginesIndices,
                                     Mesh_BuildCraftEngines);
    Bounds(engines, -kCraftEngineReach, 1.154701f, -kCraftEngineReach, kCraftEngineReach, 12.124356f,
           kCraftEngineReach);
    rows.push_back(engines);

    MeshInfo nozzles = MeshInfo_List("Mesh_BuildCraftNozzles", g_craftNozzlesVertices, g_craftNozzlesIndices,
                                     Mesh_BuildCraftNozzles);
    Bounds(nozzles, -kCraftEngineReach, -5.773503f, -kCraftEngineReach, kCraftEngineReach, 19.052559f,
           kCraftEngineReach);
    rows.push_back(nozzles);

    MeshInfo socket = MeshInfo_List("Mesh_BuildInterceptorSocket", g_interceptorSocketVertices,
                                    g_interceptorSocketIndices, Mesh_BuildInterceptorSocket);
    socket.closed = true;
    Bounds(socket, -17.34f, -17.34f, -17.34f, 17.34f, 17.34f, 17.34f);
    rows.push_back(socket);

    MeshInfo turretBarrel = MeshInfo_List("Mesh_BuildInterceptorBarrel", g_interceptorBarrelVertices,
                                          g_interceptorBarrelIndices, Mesh_BuildInterceptorBarrel);
    Bounds(turretBarrel, -5.78f, -5.78f, 14.45f, 5.78f, 5.78f, 60.69f);
    rows.push_back(turretBarrel);

    MeshInfo body = MeshInfo_List("Mesh_BuildInterceptorBase", g_interceptorBaseVertices, g_interceptorBaseIndices,
                                  Mesh_BuildInterceptorBase);
    Bounds(body, -92.48f, 28.9f, -163.38875f, 92.48f, 89.59f, 39.015f);
    rows.push_back(body);

    MeshInfo beams = MeshInfo_List("Mesh_BuildInterceptorArms", g_interceptorArmsVertices,
                                   g_interceptorArmsIndices, Mesh_BuildInterceptorArms);
    Bounds(beams, -92.48f, 28.9f, -57.8f, 92.48f, 89.59f, 39.015f);
    rows.push_back(beams);

    MeshInfo mount = MeshInfo_List("Mesh_BuildInterceptorMount", g_interceptorMountVertices,
                                   g_interceptorMountIndices, Mesh_BuildInterceptorMount);
    Bounds(mount, -23.12f, 17.34f, -57.8f, 23.12f, 28.9f, 28.9f);
    rows.push_back(mount);

    MeshInfo pods = MeshInfo_List("Mesh_BuildInterceptorEngines", g_interceptorEnginesVertices,
                                  g_interceptorEnginesIndices, Mesh_BuildInterceptorEngines);
    Bounds(pods, -kPodX, 78.03f, kPodBack, kPodX, 89.59f, kPodFront);
    rows.push_back(pods);

    MeshInfo podNozzles = MeshInfo_List("Mesh_BuildInterceptorNozzles", g_interceptorNozzlesVertices,
                                        g_interceptorNozzlesIndices, Mesh_BuildInterceptorNozzles);
    Bounds(podNozzles, -kPodX, 57.8f, kPodBack, kPodX, 109.82f, kPodFront);
    rows.push_back(podNozzles);
}
