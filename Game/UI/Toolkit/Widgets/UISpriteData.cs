// One sprite of a sprite sheet, in sheet pixels: its rectangle (y counted
// down from the texture's top edge), the nine-slice borders inside it and
// the transparent margins trimmed off it when the sheet was packed.
using System;

[Serializable]
public class UISpriteData
{
    public string name = "Sprite";
    public int x = 0;
    public int y = 0;
    public int width = 0;
    public int height = 0;
    public int borderLeft = 0;
    public int borderRight = 0;
    public int borderTop = 0;
    public int borderBottom = 0;
    public int paddingLeft = 0;
    public int paddingRight = 0;
    public int paddingTop = 0;
    public int paddingBottom = 0;

    public bool hasBorder
    {
        get { return (borderLeft | borderRight | borderTop | borderBottom) != 0; }
    }

    public bool hasPadding
    {
        get { return (paddingLeft | paddingRight | paddingTop | paddingBottom) != 0; }
    }

    public void SetRect(int x, int y, int width, int height)
    {
        this.x = x;
        this.y = y;
        this.width = width;
        this.height = height;
    }

    public void SetBorder(int left, int bottom, int right, int top)
    {
        borderLeft = left;
        borderBottom = bottom;
        borderRight = right;
        borderTop = top;
    }

    public void SetPadding(int left, int bottom, int right, int top)
    {
        paddingLeft = left;
        paddingBottom = bottom;
        paddingRight = right;
        paddingTop = top;
    }

    public void CopyFrom(UISpriteData sd)
    {
        name = sd.name;
        x = sd.x;
        y = sd.y;
        width = sd.width;
        height = sd.height;
        CopyBorderFrom(sd);
        paddingLeft = sd.paddingLeft;
        paddingRight = sd.paddingRight;
        paddingTop = sd.paddingTop;
        paddingBottom = sd.paddingBottom;
    }

    public void CopyBorderFrom(UISpriteData sd)
    {
        borderLeft = sd.borderLeft;
        borderRight = sd.borderRight;
        borderTop = sd.borderTop;
        borderBottom = sd.borderBottom;
    }
}
