// Render textures as the rest of the engine asks about them: whether the
// device draws into textures and they are switched on. Main thread.
#pragma once

class RenderTexture
{
public:
    // The device can render into textures (every GL ES device can) and the
    // switch is on (the default).
    static bool IsEnabled();
    static void SetEnabled(bool enabled);
};
