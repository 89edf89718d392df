namespace NuvraEngine
{
    // Where a root canvas draws: on top of the screen, in front of a camera,
    // or in the world.
    public enum RenderMode
    {
        ScreenSpaceOverlay = 0,
        ScreenSpaceCamera = 1,
        WorldSpace = 2,
    }
}
