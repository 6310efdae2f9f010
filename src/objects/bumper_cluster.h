// What the bumper lattice and the bumper pyramid share: linking each element to its nearest
// neighbours for the chain reaction.
#pragma once

// Fills neighbours[0..k-1] with the indices of the k smallest distances of d[0..n-1], nearest
// first (among equal distances the later index), and delays[i] with 0.8 x that distance. k is
// capped at 15; distances above 10,000 are never taken, and a slot that finds nothing keeps -1
// with its delay unwritten. Nothing is written for k < 1.
void Bumper_LinkNearest(const double* d, int n, int* neighbours, float* delays, int k);
