// A fixture widget whose stored fields take the short forms of a '+' line
// (sprite=, size=, depth=, a bare enum member), a pivot for "auto"
// colliders, and name shared assets: a
// sheet's material, a picture and a list of textures.
using NuvraEngine;

public class FixtureSprite : MonoBehaviour
{
    public enum Kind
    {
        Simple = 0,
        Sliced = 1,
        Tiled = 2,
    }

    public enum Pivot
    {
        TopLeft, Top, TopRight,
        Left, Center, Right,
        BottomLeft, Bottom, BottomRight,
    }

    [SerializeField] private string mSpriteName = "";
    [SerializeField] private int mWidth = 100;
    [SerializeField] private int mHeight = 100;
    [SerializeField] private int mDepth = 0;
    [SerializeField] private Pivot mPivot = Pivot.Center;
    [SerializeField] private Kind mType = Kind.Simple;
    [SerializeField] private Material mMaterial;
    [SerializeField] private Texture mPicture;
    public Texture[] frames;

    public string spriteName { get { return mSpriteName; } }
    public int width { get { return mWidth; } }
    public int height { get { return mHeight; } }
    public int depth { get { return mDepth; } }
    public Kind type { get { return mType; } }
    public Material material { get { return mMaterial; } }
    public Texture picture { get { return mPicture; } }
}
