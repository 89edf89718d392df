// An image widget that draws one named sprite of its sprite sheet. Only its
// sprite name so far; the widget's geometry and drawing join this class.
public partial class UIAtlasSprite
{
    private string mSpriteName = "";
    // The sheet's record of the sprite, looked up again after a name change.
    // Read once the widget draws; until then only cleared.
#pragma warning disable 414
    private object mSprite;
#pragma warning restore 414
    private bool mChanged;

    public string spriteName
    {
        get { return mSpriteName; }
        set
        {
            string name = value ?? "";
            if (name == mSpriteName) return;
            mSpriteName = name;
            mSprite = null;
            mChanged = true;
        }
    }

    // Whether the widget must be drawn again.
    public bool IsChanged { get { return mChanged; } }
}
