#!/usr/bin/env python3
"""Prints the constant tables of the level meter or of the countdown clock.

Each mesh is generated here once, as rows of (x, y, z, nx, ny, nz, tu, tv) and a triangle
list; the game's builders only copy the rows (src/meshes/interface_meshes.cpp and
clock_meshes.cpp). Run it again only if a shape changes:
    tools/meshes/interface_tables.py meter > src/meshes/meter_tables.inc
    tools/meshes/interface_tables.py clock > src/meshes/clock_tables.inc

Rules that every mesh here keeps:
- Each triangle is clockwise seen from the side its normals face (the clock face's front cap
  is the one exception, see clock_face).
- A smooth surface's vertex normal is the normalised sum of the unit face normals of the
  surface's triangles that touch the vertex's position, each triangle counted once; copies
  of a position that only carry other texture coordinates count as one position.
- A flat face has vertices of its own, all with the face's normal.
- Ring corner k (0 to 15) of radius r about an axis along x lies at y = r cos(22.5 k),
  z = -r sin(22.5 k) from the axis: it starts on +y and turns toward -z first.
"""
import math
import struct
import sys


def f32(x):
    # + 0.0 turns a negative zero into zero.
    return struct.unpack('f', struct.pack('f', x))[0] + 0.0


def lit(x):
    v = f32(x)
    if v == 0:
        return '0.0f'
    s = '%.9g' % v
    if 'e' not in s and '.' not in s:
        s += '.0'
    return s + 'f'


def cosd(deg):
    deg %= 360
    exact = {0: 1.0, 90: 0.0, 180: -1.0, 270: 0.0}
    return exact[deg] if deg in exact else math.cos(math.radians(deg))


def sind(deg):
    deg %= 360
    exact = {0: 0.0, 90: 1.0, 180: 0.0, 270: -1.0}
    return exact[deg] if deg in exact else math.sin(math.radians(deg))


def corner(k, r):
    """(y, z) of ring corner k of radius r."""
    return r * cosd(22.5 * k), -r * sind(22.5 * k)


def radial(k):
    """Outward direction at ring position k (fractional k gives the middle of a facet)."""
    a = 22.5 * k
    return (0.0, math.cos(math.radians(a)), -math.sin(math.radians(a)))


def sub(p, q):
    return (p[0] - q[0], p[1] - q[1], p[2] - q[2])


def add(p, q):
    return (p[0] + q[0], p[1] + q[1], p[2] + q[2])


def dot(p, q):
    return p[0] * q[0] + p[1] * q[1] + p[2] * q[2]


def cross(u, v):
    return (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])


def length(v):
    return math.sqrt(dot(v, v))


def unit(v):
    n = length(v)
    return tuple(c / n for c in v)


def angle_deg(u, v):
    return math.degrees(math.acos(max(-1.0, min(1.0, dot(unit(u), unit(v))))))


class Mesh:
    """Rows and triangles of one table-driven mesh, filled slot by slot.

    Spare slots are skipped when vertices are placed; at the end they repeat row 0 and no
    triangle names them."""

    def __init__(self, name, vertex_count, index_count, spare=()):
        self.name = name
        self.vertex_count = vertex_count
        self.index_count = index_count
        self.spare = set(spare)
        self.rows = [None] * vertex_count  # [position, normal or None, (tu, tv), surface]
        self.next = 0
        self.tris = []  # (a, b, c, surface)
        self.lit_from_behind = set()  # triangles whose normals face away from their winding

    def _slot(self):
        while self.next in self.spare:
            self.next += 1
        s = self.next
        self.next += 1
        return s

    def flat(self, p, n, tu, tv):
        s = self._slot()
        self.rows[s] = [tuple(f32(c) for c in p), unit(n) if length(n) > 0 else n, (tu, tv), 0]
        return s

    def smooth(self, surface, p, tu, tv):
        s = self._slot()
        self.rows[s] = [tuple(f32(c) for c in p), None, (tu, tv), surface]
        return s

    def pos(self, s):
        return self.rows[s][0]

    def cross_of(self, a, b, c):
        pa, pb, pc = self.pos(a), self.pos(b), self.pos(c)
        return cross(sub(pb, pa), sub(pc, pa))

    def tri(self, a, b, c, surface=0):
        self.tris.append((a, b, c, surface))

    def tri_facing(self, toward, a, b, c, surface=0):
        """The triangle a, b, c, reordered if need be so that it is clockwise seen from the
        side `toward` points to."""
        n = self.cross_of(a, b, c)
        d = dot(n, toward)
        assert length(n) > 1e-12 and abs(d) > 1e-12, (self.name, a, b, c)
        if d < 0:
            b, c = c, b
        self.tri(a, b, c, surface)

    def quad_facing(self, toward, a, b, c, d, surface=0):
        """A quad given in order around, split along a-c."""
        self.tri_facing(toward, a, b, c, surface)
        self.tri_facing(toward, a, c, d, surface)

    def same_place(self, s, p):
        return length(sub(self.pos(s), p)) <= 1e-6

    def finish(self):
        while self.next in self.spare:
            self.next += 1
        assert self.next == self.vertex_count, (self.name, self.next)
        assert 3 * len(self.tris) == self.index_count, (self.name, len(self.tris))
        for s in range(self.vertex_count):
            assert (self.rows[s] is None) == (s in self.spare), (self.name, s)
        for s in range(self.vertex_count):
            row = self.rows[s]
            if row is None or row[1] is not None:
                continue
            total = (0.0, 0.0, 0.0)
            for a, b, c, surface in self.tris:
                if surface != row[3]:
                    continue
                if not any(self.same_place(v, row[0]) for v in (a, b, c)):
                    continue
                n = self.cross_of(a, b, c)
                if length(n) > 1e-12:
                    total = add(total, unit(n))
            row[1] = unit(total)
        for s in self.spare:
            self.rows[s] = self.rows[0]
        used = set(v for t in self.tris for v in t[:3])
        assert used == set(range(self.vertex_count)) - self.spare, self.name
        # Winding against the normals, triangles without area aside.
        for i, (a, b, c, _) in enumerate(self.tris):
            n = self.cross_of(a, b, c)
            if length(n) > 1e-12 and i not in self.lit_from_behind:
                assert dot(n, add(add(self.rows[a][1], self.rows[b][1]), self.rows[c][1])) > 0, (self.name, a, b, c)
        return self

    def emit(self):
        print('static const float k%sRows[%d][8] = {' % (self.name, self.vertex_count))
        for s, (p, n, uv, _) in enumerate(self.rows):
            print('    {' + ', '.join(lit(c) for c in (*p, *n, *uv)) + '},  // %d' % s)
        print('};')
        print('static const uint16_t k%sIndices[%d] = {' % (self.name, self.index_count))
        for i in range(0, len(self.tris), 4):
            print('    ' + ' '.join('%d, %d, %d,' % t[:3] for t in self.tris[i:i + 4]))
        print('};')


ZIGZAG = [0, 1, 15, 2, 14, 3, 13, 4, 12, 5, 11, 6, 10, 7, 9, 8]


def strip_across(m, toward, slot_of):
    """A flat 16-gon in 14 triangles, zig-zagging from the +y corner to the -y corner."""
    for i in range(14):
        m.tri_facing(toward, slot_of[ZIGZAG[i]], slot_of[ZIGZAG[i + 1]], slot_of[ZIGZAG[i + 2]])


# ---------------------------------------------------------------- level meter

def meter_bar():
    m = Mesh('MeterBar', 66, 180)
    R, L = 0.175, 6.0
    SIDE = 1
    near = [m.smooth(SIDE, (0.0, *corner(k, R)), k / 16, 0.0) for k in range(16)]
    far = [m.smooth(SIDE, (L, *corner(k, R)), k / 16, 1.0) for k in range(16)]
    far.append(m.smooth(SIDE, (L, *corner(0, R)), 1.0, 1.0))   # 32, seam copy of 16
    near.append(m.smooth(SIDE, (0.0, *corner(0, R)), 1.0, 0.0))  # 33, seam copy of 0
    far_end, near_end = {}, {}
    for k in [15, 1, 0, 2, 14, 3, 13, 12, 4, 5, 11, 6, 10, 7, 9, 8]:
        y, z = corner(k, R)
        far_end[k] = m.flat((L, y, z), (1, 0, 0), 0.5 - y / 0.35, 0.5 + z / 0.35)
    for k in [1, 15, 0, 14, 2, 13, 3, 12, 4, 11, 5, 10, 6, 9, 7, 8]:
        y, z = corner(k, R)
        near_end[k] = m.flat((0.0, y, z), (-1, 0, 0), 0.5 - y / 0.35, 0.5 - z / 0.35)
    for k in range(16):
        a0, a1, b0, b1 = near[k], near[k + 1], far[k], far[k + 1]
        out = radial(k + 0.5)
        if k in (0, 1, 6, 7, 8, 9, 14, 15):  # diagonal from corner k at x = 6 to k+1 at x = 0
            m.tri_facing(out, a0, b0, a1, SIDE)
            m.tri_facing(out, b0, b1, a1, SIDE)
        else:  # diagonal from corner k+1 at x = 6 to k at x = 0
            m.tri_facing(out, a0, b0, b1, SIDE)
            m.tri_facing(out, a0, b1, a1, SIDE)
    strip_across(m, (1, 0, 0), far_end)
    strip_across(m, (-1, 0, 0), near_end)
    m.finish()
    worst = max(angle_deg(m.rows[s][1], (0, m.pos(s)[1], m.pos(s)[2])) for s in range(34))
    print('meter bar: side normals at most %.2f degrees off radial' % worst, file=sys.stderr)
    return m


def meter_frame():
    # Slots: cylinder ends (17 columns each, column 16 the seam copy of corner 0), the
    # window's cut points, rims, the back wall's inner face, the window's end walls, the
    # hemispheres (their own rings: their texture runs across the cap), and the three
    # points of the zero-area triangle. Slots 166 to 181 are spare.
    m = Mesh('MeterFrame', 302, 984, spare=range(166, 182))
    R, r = 0.25, 0.175
    WA, WB, L = 0.75, 5.25, 6.0
    OUTER, INNER = 1, 2

    def ring(k, rad):
        return corner(k % 16, rad)

    c0 = [m.smooth(OUTER, (0.0, *ring(k, R)), k / 16, 0.0) for k in range(17)]
    c6 = [m.smooth(OUTER, (L, *ring(k, R)), k / 16, 1.0) for k in range(17)]
    ca = [m.smooth(OUTER, (WA, *ring(k, R)), k / 16, WA / L) for k in range(9)]
    ca_seam = m.smooth(OUTER, (WA, *ring(0, R)), 1.0, WA / L)
    cb = [m.smooth(OUTER, (WB, *ring(k, R)), k / 16, WB / L) for k in range(9)]

    front = (0, 0, -1)
    rim_top = [m.flat((WA, r, 0.0), front, 0.0, 0.0), m.flat((WA, R, 0.0), front, 0.0, 1.0),
               m.flat((WB, R, 0.0), front, 1.0, 1.0), m.flat((WB, r, 0.0), front, 1.0, 0.0)]
    rim_bottom = [m.flat((WA, -R, 0.0), front, 0.0, 1.0), m.flat((WA, -r, 0.0), front, 0.0, 0.0),
                  m.flat((WB, -r, 0.0), front, 1.0, 0.0), m.flat((WB, -R, 0.0), front, 1.0, 1.0)]

    inner_a = {k: m.smooth(INNER, (WA, *ring(k, r)), (k - 8) / 8, 0.0) for k in range(8, 17)}
    inner_b = {k: m.smooth(INNER, (WB, *ring(k, r)), (k - 8) / 8, 1.0) for k in range(8, 17)}

    def end_wall(x, nx):
        def put(k, rad):
            y, z = ring(k, rad)
            return m.flat((x, y, z), (nx, 0, 0), 0.5 - y / 0.5, 0.5 + z / 0.5)
        return [put(k, R) for k in range(9)], {k: put(k, r) for k in range(8, 17)}

    wall_a = end_wall(WA, 1)
    wall_b = end_wall(WB, -1)

    def hemisphere(sign, x0, tv_of):
        rings = []
        for j in range(4):  # the cylinder's end, then 22.5, 45 and 67.5 degrees of latitude
            off, rad = R * sind(22.5 * j), R * cosd(22.5 * j)
            rings.append([m.smooth(OUTER, (x0 + sign * off, *ring(k, rad)), k / 16, tv_of(j)) for k in range(17)])
        poles = [m.smooth(OUTER, (x0 + sign * R, 0.0, 0.0), (k + 0.5) / 16, tv_of(4)) for k in range(16)]
        return rings, poles

    left = hemisphere(-1, 0.0, lambda j: 1 - j / 4)
    right = hemisphere(1, L, lambda j: j / 4)
    line0 = [m.smooth(OUTER, (x, *ring(0, R)), 1.0, x / L) for x in (WA, L, WB)]

    def cyl_quad(k, a0, a1, b0, b1):
        out = radial(k + 0.5)
        m.tri_facing(out, a0, b0, a1, OUTER)
        m.tri_facing(out, b0, b1, a1, OUTER)

    # 0 to 43: the outer cylinder around the window.
    for k in range(8):
        cyl_quad(k, c0[k], c0[k + 1], ca[k], ca[k + 1])
        cyl_quad(k, cb[k], cb[k + 1], c6[k], c6[k + 1])
    out = radial(8.5)
    for a, b in ((c0[8], ca[8]), (ca[8], cb[8]), (cb[8], c6[8]), (c6[8], c6[9])):
        m.tri_facing(out, c0[9], a, b, OUTER)
    for k in range(9, 13):
        cyl_quad(k, c0[k], c0[k + 1], c6[k], c6[k + 1])
    m.quad_facing(front, *rim_top)                             # 44, 45
    cyl_quad(13, c0[13], c0[14], c6[13], c6[14])               # 46, 47
    m.quad_facing(front, *rim_bottom)                          # 48, 49
    for k in range(8, 16):                                     # 50 to 65
        toward = tuple(-c for c in radial(k + 0.5))
        m.tri_facing(toward, inner_a[k], inner_b[k], inner_a[k + 1], INNER)
        m.tri_facing(toward, inner_b[k], inner_b[k + 1], inner_a[k + 1], INNER)
    for (outer, inner), nx in ((wall_a, 1), (wall_b, -1)):     # 66 to 97
        o, i = outer, inner
        toward = (nx, 0, 0)
        for t in ((i[16], o[0], o[1]), (i[16], o[1], o[2]), (i[16], o[2], o[3]), (i[16], o[3], o[4]),
                  (i[16], o[4], i[8]), (i[8], o[4], o[5]), (i[8], o[5], o[6]), (i[8], o[6], o[7]),
                  (i[8], o[7], o[8])):
            m.tri_facing(toward, *t)
        for a, b in ((13, 14), (14, 15), (15, 16), (16, 8), (8, 9), (9, 10), (10, 11)):
            m.tri_facing(toward, i[12], i[a], i[b])

    def band(rings, j, x0):
        for k in range(16):
            a, b = rings[j][k], rings[j][k + 1]
            c, d = rings[j + 1][k + 1], rings[j + 1][k]
            mid = tuple(sum(m.pos(v)[i] for v in (a, b, c, d)) / 4 for i in range(3))
            m.quad_facing(sub(mid, (x0, 0, 0)), a, b, c, d, OUTER)

    def pole_fan(rings, poles, x0):
        for k in range(16):
            a, b = rings[3][k], rings[3][k + 1]
            mid = tuple(sum(m.pos(v)[i] for v in (poles[k], a, b)) / 3 for i in range(3))
            m.tri_facing(sub(mid, (x0, 0, 0)), poles[k], a, b, OUTER)

    for j in range(3):                                         # 98 to 209
        band(left[0], j, 0.0)
    pole_fan(*left, 0.0)
    cyl_quad(14, c0[14], c0[15], c6[14], c6[15])               # 210, 211
    pole_fan(*right, L)                                        # 212 to 323
    for j in (2, 1, 0):
        band(right[0], j, L)
    m.tri(*line0, OUTER)                                       # 324, zero area
    out = radial(15.5)                                         # 325 to 327
    for a, b in ((c0[16], ca_seam), (ca_seam, c6[16]), (c6[16], c6[15])):
        m.tri_facing(out, c0[15], a, b, OUTER)
    return m.finish()


# ---------------------------------------------------------------- countdown clock

def clock_face():
    m = Mesh('ClockFace', 38, 102)
    SIDE = 1

    def at(j):
        a = 165 + 30 * j
        return cosd(a), sind(a)

    back = [m.smooth(SIDE, (*at(j), 0.4), j / 12, 0.0) for j in range(12)]
    front = [m.smooth(SIDE, (*at(j), -0.4), j / 12, 1.0) for j in range(12)]
    back.append(m.smooth(SIDE, (*at(0), 0.4), 1.0, 0.0))    # 24
    front.append(m.smooth(SIDE, (*at(0), -0.4), 1.0, 1.0))  # 25
    cap = {}
    for j in [2, 1, 0, 11, 3, 10, 4, 9, 5, 8, 6, 7]:
        a = 165 + 30 * j
        cap[j] = m.flat((*at(j), -0.4), (0, 0, 0), 0.5 + 0.5 * cosd(a + 15), 0.5 + 0.5 * sind(a + 15))
        m.rows[cap[j]][1] = (0.0, 0.0, 0.25)  # lit as if it faced +z
    for j in range(12):
        b0, b1, f0, f1 = back[j], back[j + 1], front[j], front[j + 1]
        a = 165 + 30 * j + 15
        out = (cosd(a), sind(a), 0.0)
        if j in (0, 1, 5, 11):  # diagonal from corner j+1 at the back to corner j at the front
            m.tri_facing(out, b0, b1, f0, SIDE)
            m.tri_facing(out, b1, f1, f0, SIDE)
        else:
            m.tri_facing(out, b0, b1, f1, SIDE)
            m.tri_facing(out, b0, f1, f0, SIDE)
    for p, q, s in ((2, 1, 0), (11, 2, 0), (3, 2, 11), (10, 3, 11), (4, 3, 10), (9, 4, 10), (5, 4, 9),
                    (8, 5, 9), (6, 5, 8), (7, 6, 8)):
        assert m.cross_of(cap[p], cap[q], cap[s])[2] < 0  # clockwise seen from -z
        m.lit_from_behind.add(len(m.tris))
        m.tri(cap[p], cap[q], cap[s])
    return m.finish()


def clock_ring():
    m = Mesh('ClockRing', 80, 120)
    z0, z1 = -0.5, -0.35
    marks = (((-0.05, 0.05), (0.7, 0.9)), ((0.7, 0.9), (-0.05, 0.05)),
             ((-0.05, 0.05), (-0.9, -0.7)), ((-0.9, -0.7), (-0.05, 0.05)))
    uv = ((0.0, 0.0), (1.0, 0.0), (1.0, 1.0), (0.0, 1.0))
    for (x0, x1), (y0, y1) in marks:
        faces = (((0, 0, -1), ((x0, y1, z0), (x1, y1, z0), (x1, y0, z0), (x0, y0, z0))),
                 ((0, 1, 0), ((x0, y1, z1), (x1, y1, z1), (x1, y1, z0), (x0, y1, z0))),
                 ((1, 0, 0), ((x1, y1, z0), (x1, y1, z1), (x1, y0, z1), (x1, y0, z0))),
                 ((0, -1, 0), ((x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x0, y0, z1))),
                 ((-1, 0, 0), ((x0, y1, z1), (x0, y1, z0), (x0, y0, z0), (x0, y0, z1))))
        for n, pts in faces:
            vs = [m.flat(p, n, *t) for p, t in zip(pts, uv)]
            m.quad_facing(n, *vs)
    return m.finish()


def clock_pendulum_rod():
    m = Mesh('ClockPendulumRod', 8, 12)
    s = math.sqrt(3.0) / 2
    left, right = (-s, 0.0, -0.5), (s, 0.0, -0.5)
    pts = ((-0.1 * s, -3.0, 0.05), (0.0, -3.0, -0.1), (0.1 * s, -3.0, 0.05),
           (-0.1 * s, 0.0, 0.05), (0.0, 0.0, -0.1), (0.1 * s, 0.0, 0.05))
    tus = (0.0, 1 / 3, 2 / 3)
    for i, p in enumerate(pts):
        m.flat(p, left if i in (0, 1, 3, 4) else right, tus[i % 3], 0.0 if i < 3 else 1.0)
    m.flat(pts[1], right, 1 / 3, 0.0)
    m.flat(pts[4], right, 1 / 3, 1.0)
    for t in ((0, 3, 4), (1, 0, 4), (6, 7, 5), (2, 6, 5)):
        m.tri(*t)
    return m.finish()


def clock_pendulum_bob():
    m = Mesh('ClockPendulumBob', 13, 12, spare=[5])
    top, right, bottom, left, apex = (0, -2.5, 0), (0.5, -3, 0), (0, -3.5, 0), (-0.5, -3, 0), (0, -3, -0.25)
    ul, ur, ll, lr = (-1, 1, -2), (1, 1, -2), (-1, -1, -2), (1, -1, -2)

    def put(p, n):
        return m.flat(p, n, 0.5 + p[0], -2.5 - p[1])

    for p, n in ((top, ul), (bottom, ll), (left, ul), (apex, ul), (right, ur), (top, ur), (apex, ur),
                 (left, ll), (apex, ll), (apex, lr), (right, lr), (bottom, lr)):
        put(p, n)
    for t in ((0, 3, 2), (6, 4, 7), (8, 9, 1), (10, 11, 12)):
        m.tri(*t)
    return m.finish()


def clock_time_bar():
    # In table units the bar runs from x = -0.875 to 7.875; the builder adds 0.875.
    m = Mesh('ClockTimeBar', 41, 90, spare=range(9, 16))
    X0, X1, G, AZ = -0.875, 7.875, 0.2, -0.125
    SIDE = 1

    def at(k):
        y, z = corner(k, G)
        return y, AZ + z

    near = [m.smooth(SIDE, (X0, *at(k)), k / 16, 0.0) for k in range(9)]
    far = [m.smooth(SIDE, (X1, *at(k)), k / 16, 1.0) for k in range(9)]
    end = {}
    for k in [9, 10, 11, 12, 13, 14, 15, 1, 0, 2, 3, 4, 5, 6, 7, 8]:
        y, z = at(k)
        end[k] = m.flat((X1, y, z), (1, 0, 0), 0.5 - y / 0.4, 0.5 + (z - AZ) / 0.4)
    for k in range(8):
        a0, a1, b0, b1 = near[k], near[k + 1], far[k], far[k + 1]
        out = radial(k + 0.5)
        if k in (0, 1, 6, 7):
            m.tri_facing(out, a0, b0, a1, SIDE)
            m.tri_facing(out, b0, b1, a1, SIDE)
        else:
            m.tri_facing(out, a0, b0, b1, SIDE)
            m.tri_facing(out, a0, b1, a1, SIDE)
    strip_across(m, (1, 0, 0), end)
    return m.finish()


def clock_bar_track():
    m = Mesh('ClockBarTrack', 85, 147, spare=[2, 5, 8, 12, 13, 14, 20, 21, 37, 38])
    H, h, F, D = 0.375, 0.25, -0.125, 0.25033
    X1, X2, G, GE = 8.0, 8.125, 0.2, 7.875
    GROOVE = 1
    blended = []  # (unit face normal, slots) of the faces whose normals blend at the right end

    def face(n, pts, blend=False):
        vs = [m.flat(p, n, p[0] / X2, 0.5 - p[1] / (2 * H)) for p in pts]
        if blend:
            blended.append((unit(n), vs))
        return vs

    def quad(n, pts, blend=False):
        m.quad_facing(n, *face(n, pts, blend))

    def triangle(n, pts, blend=False):
        m.tri_facing(n, *face(n, pts, blend))

    quad((0, 1, 0), ((0, H, 0), (X1, H, 0), (X1, H, D), (0, H, D)))                       # 0, 1
    quad((1, 1, 0), ((X1, H, 0), (X2, h, 0), (X2, h, D), (X1, H, D)), True)              # 2, 3
    quad((1, 0, 0), ((X2, h, 0), (X2, -h, 0), (X2, -h, D), (X2, h, D)))                   # 4, 5
    a, b, c, d, e, f, g, k = face((0, 0, -1), ((0, h, F), (X1, h, F), (X1, -h, F), (0, -h, F),
                                               (0, -G, F), (GE, -G, F), (GE, G, F), (0, G, F)))
    for t in ((a, b, g), (a, g, k), (b, c, f), (b, f, g), (c, d, e), (c, e, f)):           # 6 to 11
        m.tri_facing((0, 0, -1), *t)
    quad((1, -1, 0), ((X1, -H, 0), (X2, -h, 0), (X2, -h, D), (X1, -H, D)), True)         # 12, 13
    quad((0, -1, 0), ((0, -H, 0), (X1, -H, 0), (X1, -H, D), (0, -H, D)))                 # 14, 15
    quad((1, 0, -1), ((X1, h, F), (X1, -h, F), (X2, -h, 0), (X2, h, 0)), True)            # 16, 17
    triangle((1, -1, -1), ((X1, -h, F), (X1, -H, 0), (X2, -h, 0)), True)                  # 18
    quad((0, -1, -1), ((0, -h, F), (X1, -h, F), (X1, -H, 0), (0, -H, 0)))                 # 19, 20
    quad((0, 1, -1), ((0, h, F), (X1, h, F), (X1, H, 0), (0, H, 0)))                      # 21, 22
    triangle((1, 1, -1), ((X1, h, F), (X1, H, 0), (X2, h, 0)), True)                      # 23

    # The groove: the back half of a 16-sided cylinder about y = 0, z = F, corners 0
    # through +z to 8. At the left it is cut by the plane x = -(z - F) up to z = 0 and by
    # x = F behind that, which puts a kink into the two facets that cross z = 0.
    def at(k):
        y, z = corner(k, G)
        return y, F + z

    left, right = {}, {}
    for j in [0, 15, 14, 13, 12, 11, 10, 9, 8]:
        y, z = at(j)
        x = -(z - F) if z <= 0 else F
        left[j] = m.smooth(GROOVE, (x, y, z), 0.0, 0.5 - y / (2 * G))
        right[j] = m.smooth(GROOVE, (GE, y, z), 1.0, 0.5 - y / (2 * G))
    kink = {}  # (corner in front of z = 0, corner behind it): slot of the kink
    for lo, hi in ((15, 14), (9, 10)):
        (ya, za), (yb, zb) = at(lo), at(hi)
        t = -za / (zb - za)
        y = ya + t * (yb - ya)
        kink[(lo, hi)] = m.smooth(GROOVE, (F, y, 0.0), 0.0, 0.5 - y / (2 * G))
    wall = {}
    for j in [0, 15, 14, 13, 12, 11, 10, 9, 8]:
        y, z = at(j)
        wall[j] = m.flat((GE, y, z), (-1, 0, 0), 0.5 - y / (2 * G), 0.5 + (z - F) / (2 * G))

    def facet(p, q):
        """The groove's facet between corners p and q (q next toward corner 8)."""
        mid = (p if p != 0 else 16) - 0.5
        toward = tuple(-c for c in radial(mid))
        lo, hi = (p, q) if (p, q) in kink else (q, p)
        if (lo, hi) in kink:
            kp = kink[(lo, hi)]
            for s, t in ((right[hi], left[hi]), (left[hi], kp), (kp, left[lo])):
                m.tri_facing(toward, right[lo], s, t, GROOVE)
        elif p in (0, 14, 12) or q == 8:
            m.quad_facing(toward, left[p], right[p], right[q], left[q], GROOVE)
        else:
            m.quad_facing(toward, right[p], right[q], left[q], left[p], GROOVE)

    for p, q in ((0, 15), (15, 14), (14, 13), (13, 12), (12, 11), (11, 10), (9, 8)):     # 24 to 38
        facet(p, q)
    for p, q in ((15, 14), (14, 13), (13, 12), (12, 11), (11, 10), (10, 9), (9, 8)):     # 39 to 45
        m.tri_facing((-1, 0, 0), wall[0], wall[p], wall[q])
    facet(10, 9)                                                                         # 46 to 48

    # At the right end each vertex of a chamfer, the bevel or a corner triangle blends its
    # face's normal with those of the blended faces that share an edge with it there.
    for n, vs in blended:
        places = [m.pos(v) for v in vs]
        for v in vs:
            total = n
            for n2, vs2 in blended:
                if vs2 is vs:
                    continue
                others = [m.pos(u) for u in vs2]
                shared = [p for p in places if any(length(sub(p, o)) < 1e-6 for o in others)]
                if len(shared) >= 2 and any(length(sub(m.pos(v), p)) < 1e-6 for p in shared):
                    total = add(total, n2)
            m.rows[v][1] = unit(total)
    m.finish()

    worst = 0.0
    inside = [s for j, s in list(left.items()) + list(right.items()) if j not in (0, 8)] + list(kink.values())
    for s in inside:
        p = m.pos(s)
        worst = max(worst, angle_deg(m.rows[s][1], (0, -p[1], -(p[2] - F))))
    print('bar track: groove normals at most %.2f degrees off the axis direction' % worst, file=sys.stderr)
    return m


def main():
    what = sys.argv[1] if len(sys.argv) > 1 else ''
    if what == 'meter':
        meshes = [meter_bar(), meter_frame()]
    elif what == 'clock':
        meshes = [clock_face(), clock_ring(), clock_pendulum_rod(), clock_pendulum_bob(), clock_time_bar(),
                  clock_bar_track()]
    else:
        sys.exit('usage: interface_tables.py meter|clock')
    print('// Generated by tools/meshes/interface_tables.py %s. Rows: x, y, z, nx, ny, nz, tu, tv.' % what)
    for m in meshes:
        m.emit()


main()
