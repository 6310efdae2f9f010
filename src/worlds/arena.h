// The retriever arena's own state: the filled slots of its tables (the retriever in the shared
// g_retrieverCount).
#pragma once
#include "worlds/world_frame.h"

extern WorldObjectCounts g_arenaCounts;
