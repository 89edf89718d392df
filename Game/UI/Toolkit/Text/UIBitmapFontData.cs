// What a bitmap font consists of: the glyph table with its kerning, and the
// symbols that draw a sprite of the font's sheet in place of a character
// sequence. The font asset owns and stores these; the text layout reads them.
using System;
using System.Collections.Generic;
using NuvraEngine;

[Serializable]
public class BMGlyph
{
    public List<int> kerningPairs;
    public int charCode;
    public int x;
    public int y;
    public int width;
    public int height;
    public int offsetX;
    public int offsetY;
    public int advance;
    public int channel;

    // Pairs are (previous character, amount), flat.
    public int GetKerning(int previousCode)
    {
        if (kerningPairs == null || previousCode == 0) return 0;
        for (int i = 0; i + 1 < kerningPairs.Count; i += 2)
            if (kerningPairs[i] == previousCode) return kerningPairs[i + 1];
        return 0;
    }

    public void SetKerning(int previousCode, int amount)
    {
        if (kerningPairs == null) kerningPairs = new List<int>();
        for (int i = 0; i + 1 < kerningPairs.Count; i += 2)
        {
            if (kerningPairs[i] == previousCode)
            {
                kerningPairs[i + 1] = amount;
                return;
            }
        }
        kerningPairs.Add(previousCode);
        kerningPairs.Add(amount);
    }

    // Clips the glyph rectangle to the box, keeping what is drawn in place.
    public void Trim(int xMin, int yMin, int xMax, int yMax)
    {
        int xEnd = x + width;
        int yEnd = y + height;
        if (x < xMin)
        {
            int d = xMin - x;
            x += d;
            width -= d;
            offsetX += d;
        }
        if (y < yMin)
        {
            int d = yMin - y;
            y += d;
            height -= d;
            offsetY += d;
        }
        if (xEnd > xMax) width -= xEnd - xMax;
        if (yEnd > yMax) height -= yEnd - yMax;
    }
}

[Serializable]
public class UIBitmapFontData
{
    public string mSpriteName;
    public List<BMGlyph> glyphList = new List<BMGlyph>();
    [NonSerialized] private Dictionary<int, BMGlyph> glyphIndex = new Dictionary<int, BMGlyph>();
    public int mCharSize = 16;
    public int mBaseOffset;
    public int mTextureWidth;
    public int mTextureHeight;

    public bool isValid { get { return glyphList.Count != 0; } }
    public int glyphCount { get { return isValid ? glyphList.Count : 0; } }
    public List<BMGlyph> glyphs { get { return glyphList; } }
    public int charSize { get { return mCharSize; } set { mCharSize = value; } }
    public int baseOffset { get { return mBaseOffset; } set { mBaseOffset = value; } }
    public int textureWidth { get { return mTextureWidth; } set { mTextureWidth = value; } }
    public int textureHeight { get { return mTextureHeight; } set { mTextureHeight = value; } }
    public string spriteName { get { return mSpriteName; } set { mSpriteName = value; } }

    public BMGlyph GetGlyph(int code)
    {
        return GetGlyph(code, false);
    }

    public BMGlyph GetGlyph(int code, bool createIfMissing)
    {
        if (glyphIndex == null) glyphIndex = new Dictionary<int, BMGlyph>();
        if (glyphIndex.Count == 0)
        {
            for (int i = 0; i < glyphList.Count; ++i)
            {
                BMGlyph g = glyphList[i];
                if (g != null) glyphIndex[g.charCode] = g;
            }
        }
        BMGlyph glyph;
        if (glyphIndex.TryGetValue(code, out glyph)) return glyph;
        if (!createIfMissing) return null;
        glyph = new BMGlyph();
        glyph.charCode = code;
        glyphList.Add(glyph);
        glyphIndex[code] = glyph;
        return glyph;
    }

    public void Clear()
    {
        if (glyphIndex != null) glyphIndex.Clear();
        glyphList.Clear();
    }

    public void Trim(int xMin, int yMin, int xMax, int yMax)
    {
        if (!isValid) return;
        for (int i = 0; i < glyphList.Count; ++i)
            if (glyphList[i] != null) glyphList[i].Trim(xMin, yMin, xMax, yMax);
    }
}

// A character sequence drawn as a sprite of the font's sheet.
[Serializable]
public class UIFontSymbol
{
    public string sequence;
    public string spriteName;

    [NonSerialized] private UISpriteData mSprite;
    [NonSerialized] private bool mIsValid;
    [NonSerialized] private int mLength;
    [NonSerialized] private int mOffsetX;
    [NonSerialized] private int mOffsetY;
    [NonSerialized] private int mWidth;
    [NonSerialized] private int mHeight;
    [NonSerialized] private int mAdvance;
    [NonSerialized] private Rect mUV;

    public int length
    {
        get
        {
            if (mLength == 0) mLength = sequence == null ? 0 : sequence.Length;
            return mLength;
        }
    }

    public int offsetX { get { return mOffsetX; } }
    public int offsetY { get { return mOffsetY; } }
    public int width { get { return mWidth; } }
    public int height { get { return mHeight; } }
    public int advance { get { return mAdvance; } }
    public Rect uvRect { get { return mUV; } }

    public void MarkForRefresh()
    {
        mIsValid = false;
        mLength = 0;
    }

    public bool Validate(UISpriteSheet sheet)
    {
        if (sheet == null) return false;
        if (!mIsValid)
        {
            if (string.IsNullOrEmpty(spriteName)) return false;
            mSprite = sheet.GetSprite(spriteName);
            if (mSprite != null)
            {
                Texture tex = sheet.texture;
                if (tex == null)
                {
                    mSprite = null;
                }
                else
                {
                    mUV = UIMathUtil.PixelRectToUV(new Rect(mSprite.x, mSprite.y, mSprite.width, mSprite.height),
                        tex.width, tex.height);
                    mOffsetX = mSprite.paddingLeft;
                    mOffsetY = mSprite.paddingTop;
                    mWidth = mSprite.width;
                    mHeight = mSprite.height;
                    mAdvance = mSprite.width + mSprite.paddingLeft + mSprite.paddingRight;
                    mIsValid = true;
                }
            }
        }
        return mSprite != null;
    }
}
