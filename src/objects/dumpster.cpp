#include "objects/dumpster.h"

#include <cmath>

#include "meshes/world_meshes.h"
#include "objects/cue_ball.h"
#include "objects/retriever.h"
#include "platform/gfx.h"
#include "shell/frame.h"
#include "shell/render.h"
#include "shell/sound_handles.h"
#include "worlds/world_shared.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kSwallowDistance = 100.0;

void SetIdentity(float m[3][3]) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) m[r][c] = r == c ? 1.0f : 0.0f;
}

// The lid opens as the ball comes within 1000, stands wide open from 400 to 200 and closes
// again as the ball comes within 20.
double LidAngle(double d) {
    if (d > 1000.0) return 0.0;
    if (d > 400.0) return (0.5 - 0.5 * std::cos((1000.0 - d) * 0.0052359877)) * kPi;
    if (d > 200.0) return (double)3.1415927410125732;
    if (d > 20.0) return (0.5 - 0.5 * std::cos((d - 20.0) * 0.017453292)) * kPi;
    return 0.0;
}

}  // namespace

Dumpster::Dumpster(const double pos[3]) {
    SetPosition(pos);
    SetIdentity(frame);
    SetIdentity(lidFrame);
    SetIdentity(aimFrame);
    hatchOffset[0] = 0.0f;
    hatchOffset[1] = 75.06f;
    hatchOffset[2] = 59.73f;
    for (int k = 0; k < 3; ++k) {
        hatchPoint[k] = position[k] + hatchOffset[k];
        swallowPoint[k] = 0.0;
    }
    lidAngle = 0.0;
    armed = 1;
    swallowFade = 0.0f;
    swallowBlend = 0.0f;
}

void Dumpster::Update() {
    const float f = g_frameFactor;
    CueBall* ball = g_cueBall;
    const double* ballPoint = ball->towState == CUEBALL_FREE ? ball->position : ball->anchor;

    Retriever::SteerFrame(aimFrame, position, ballPoint, 0);
    for (int k = 0; k < 3; ++k) {
        frame[0][k] = -aimFrame[0][k];
        frame[1][k] = aimFrame[2][k];
        frame[2][k] = aimFrame[1][k];
    }
    for (int k = 0; k < 3; ++k)
        hatchPoint[k] = position[k] + hatchOffset[0] * frame[0][k] + hatchOffset[1] * frame[1][k] +
                        hatchOffset[2] * frame[2][k];

    const double d = std::sqrt(Geometry_Distance2(ballPoint, position));
    lidAngle = LidAngle(d);
    const float c = (float)std::cos(lidAngle), s = (float)std::sin(lidAngle);
    for (int k = 0; k < 3; ++k) {
        lidFrame[0][k] = frame[0][k];
        lidFrame[1][k] = frame[1][k] * c + frame[2][k] * s;
        lidFrame[2][k] = frame[2][k] * c - frame[1][k] * s;
    }

    if (d < kSwallowDistance && armed) {
        armed = 0;
        for (int k = 0; k < 3; ++k) swallowPoint[k] = ballPoint[k];
        ball->towState = CUEBALL_DUMPED;
        ball->holder = nullptr;
        // A towing retriever lets go; from now on the ball's holder flag is this dumpster's
        // armed flag.
        if (ball->holderFlag) {
            *ball->holderFlag = 1;
            ball->holderFlag = &armed;
        }
        if (ObjectSound_MiscOn()) {
            const int volume = (int)(g_miscVolumeFactor * 200.0f);
            ObjectSound_PlayOnce(g_sndCueLost, volume < 100 ? volume : 100);
        }
    }

    const bool sunk = swallowFade > 0.999f;  // the ball was all the way in before this update
    Fade_Step(&swallowFade, armed ? -0.1f * f : 0.1f * f);
    swallowBlend = Fade_Ease(swallowFade);
    if (!armed) {
        // The ball sinks into the dumpster over ten ticks and lies there until the cue ball brings
        // it back at the checkpoint. Only then is the dumpster armed again: armed with the ball
        // inside, it would swallow it again every update. The anchor of a ball already brought
        // back is left alone.
        const bool ballBack = ball->towState != CUEBALL_DUMPED;
        if (!(sunk && ballBack)) {
            const float b = swallowBlend;
            ball->anchor[0] = b * (float)position[0] + (1.0f - b) * (float)swallowPoint[0];
            ball->anchor[1] = b * (position[1] + 5.0) + (1.0 - b) * swallowPoint[1];
            ball->anchor[2] = b * (float)position[2] + (1.0f - b) * (float)swallowPoint[2];
        }
        if (swallowFade > 0.999f && ballBack) armed = 1;
    }
}

void Dumpster::Render(GfxDevice* device, const double eye[3], int detailRadius) {
    const double d2 = Geometry_Distance2(eye, position);
    Object_SetColour(&g_materialDesc.emissive, 0.3f, 0.3f, 0.3f);
    g_materialDesc.emissive.a = 0.0f;
    Object_SetColour(&g_materialDesc.diffuse, 1.0f, 1.0f, 1.0f);
    g_materialDesc.diffuse.a = 0.0f;
    Object_SetColour(&g_materialDesc.specular, 0.0f, 0.0f, 0.0f);
    Object_CommitMaterial();
    Object_SetTexture(device, g_texDumpster);

    const bool near = d2 < Detail_Limit2(4000.0, detailRadius);
    Object_FrameMatrix(frame, position);
    Object_SetWorld(device);
    if (near)
        Object_DrawMesh(device, g_dumpsterBodyVertices, DUMPSTER_BODY_VERTEX_COUNT, g_dumpsterBodyIndices,
                        DUMPSTER_BODY_INDEX_COUNT);
    else
        Object_DrawMesh(device, g_dumpsterFarBodyVertices, DUMPSTER_FAR_BODY_VERTEX_COUNT, g_dumpsterFarBodyIndices,
                        DUMPSTER_FAR_BODY_INDEX_COUNT);
    Object_FrameMatrix(lidFrame, hatchPoint);
    Object_SetWorld(device);
    if (near)
        Object_DrawMesh(device, g_dumpsterLidVertices, DUMPSTER_LID_VERTEX_COUNT, g_dumpsterLidIndices,
                        DUMPSTER_LID_INDEX_COUNT);
    else
        Object_DrawMesh(device, g_dumpsterFarLidVertices, DUMPSTER_FAR_LID_VERTEX_COUNT, g_dumpsterFarLidIndices,
                        DUMPSTER_FAR_LID_INDEX_COUNT);
}
