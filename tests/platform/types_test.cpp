/*
 * Pins field offsets: three floats before nx, six before tu, twelve before _41.
 */
#include <gtest/gtest.h>
#include <cstddef>
#include "platform/d3dtypes.h"

TEST(Types, VertexFieldOffsets) {
    EXPECT_EQ(offsetof(D3DVERTEX, nx), 12u);
    EXPECT_EQ(offsetof(D3DVERTEX, tu), 24u);
    EXPECT_EQ(offsetof(D3DMATRIX, _41), 48u);
}
