// How a panel restricts what it shows to its clip region.
public enum UIPanelClipMode
{
    None = 0,
    CullRect = 1,
    CullRectAlt = 2,
    ShaderClip = 3,
    RegionOnly = 4,
}
