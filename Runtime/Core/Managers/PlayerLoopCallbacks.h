// The hooks through which engine modules outside the core (3D and 2D physics,
// the animator, legacy animation, navigation, canvas UI) take part in the
// frame. Each module fills its entries when its manager is created; the player
// loop only reads the table and skips empty entries.
#pragma once

using PlayerLoopCallback = void (*)();

struct PlayerLoopCallbacks
{
    PlayerLoopCallback animatorFixedUpdatePost = nullptr;
    PlayerLoopCallback animatorUpdatePost = nullptr;
    PlayerLoopCallback animatorUpdatePre = nullptr;
    PlayerLoopCallback animatorFixedUpdatePre = nullptr;
    PlayerLoopCallback physicsFixedUpdate = nullptr;
    PlayerLoopCallback physicsInterpolation = nullptr;
    PlayerLoopCallback physicsZeroTimeStep = nullptr;
    PlayerLoopCallback physicsSkinnedClothUpdate = nullptr;
    PlayerLoopCallback physicsBeforeFixedUpdate = nullptr;
    PlayerLoopCallback physics2DAfterFixedUpdate = nullptr;
    PlayerLoopCallback physics2DFixedUpdate = nullptr;
    PlayerLoopCallback navMeshUpdate = nullptr;
    PlayerLoopCallback animationUpdate = nullptr;
    // Stored by legacy animation beside animationUpdate; the loop never calls it.
    PlayerLoopCallback animationUpdateSecond = nullptr;
    PlayerLoopCallback canvasUpdateB = nullptr;
    PlayerLoopCallback canvasUpdateC = nullptr;
    PlayerLoopCallback canvasRender = nullptr;
    PlayerLoopCallback canvasFrameStart = nullptr;
    PlayerLoopCallback canvasUpdateA = nullptr;
    PlayerLoopCallback canvasWillRenderCanvases = nullptr;
};

// The process-wide table, all entries empty at start.
PlayerLoopCallbacks& GetPlayerLoopCallbacks();
