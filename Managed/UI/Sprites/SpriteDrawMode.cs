namespace NuvraEngine.UI
{
    public enum SpriteDrawMode
    {
        Stretch = 0,
        NineSlice = 1,
        Repeat = 2,
        Fill = 3
    }
}
