// The canvas module's six hooks in the player loop: sizing screen-space
// canvases early in the frame; after the scripts' updates placing camera
// canvases, the managed "SendWillRenderCanvases" event, and handing world and
// camera canvases to the cameras; after all cameras drawing the overlay
// canvases. Installed with the canvas manager, kept for the process.
#pragma once

void InstallCanvasFrameHooks();

// The hooks in loop order, for the frame tests.
void CanvasFrameStart();
void CanvasPlaceCameraCanvases();
void CanvasSendWillRenderCanvases();
void CanvasSubmitWorldCanvases();
void CanvasSubmitCameraCanvases();
void CanvasRenderOverlays();
