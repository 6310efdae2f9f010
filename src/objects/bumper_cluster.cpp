#include "objects/bumper_cluster.h"

#include "shell/render.h"

void Bumper_LinkNearest(const double* d, int n, int* neighbours, float* delays, int k) {
    if (k > 15) k = 15;
    if (k < 1) return;
    for (int i = 0; i < k; ++i) neighbours[i] = -1;
    for (int i = 0; i < k; ++i) {
        double best = 10000.0;
        for (int j = 0; j < n; ++j) {
            if (d[j] > best) continue;
            bool taken = false;
            for (int p = 0; p < i; ++p) taken = taken || neighbours[p] == j;
            if (taken) continue;
            neighbours[i] = j;
            delays[i] = (float)(0.8 * d[j]);
            best = d[j];
        }
    }
}

namespace bumper_cluster {

void SetFarMaterial() {
    Object_SetColour(&g_materialDesc.emissive, 1, 1, 1);
    Object_SetColour(&g_materialDesc.diffuse, 1, 1, 1);
    Object_SetColour(&g_materialDesc.specular, 0, 0, 0);
    Object_CommitMaterial();
}

}  // namespace bumper_cluster
