// A bitmap font of round numbers for the text tests: every printable ASCII
// glyph advances 10 and draws an 8 x 12 quad, 'w' advances 11, 'b' after 'a'
// is kerned by -2, '?' is missing, U+4E2D advances 10. The texture is 256 x 256.
using NuvraEngine;

public static class TextFixture
{
    public static UIFontAsset Font()
    {
        UIFontAsset font = new UIFontAsset();
        UIBitmapFontData data = font.mFont;
        data.charSize = 16;
        data.textureWidth = 256;
        data.textureHeight = 256;
        for (int c = 32; c < 127; ++c)
        {
            if (c == '?') continue;
            BMGlyph g = data.GetGlyph(c, true);
            g.x = (c % 16) * 16;
            g.y = (c / 16) * 16;
            g.width = 8;
            g.height = 12;
            g.offsetX = 1;
            g.offsetY = 2;
            g.advance = c == 'w' ? 11 : 10;
        }
        BMGlyph wide = data.GetGlyph(0x4e2d, true);
        wide.width = 8;
        wide.height = 12;
        wide.advance = 10;
        data.GetGlyph('b').SetKerning('a', -2);
        return font;
    }

    // Every setting of the engine written, as a caller must.
    public static void Settings(UIFontAsset font, int pointSize, float scale, int boxW, int boxH)
    {
        UITextLayout.fontAsset = font;
        UITextLayout.engineFont = null;
        UITextLayout.pointSize = pointSize;
        UITextLayout.sizeScale = scale;
        UITextLayout.densityFactor = 1f;
        UITextLayout.glyphStyle = FontStyle.Normal;
        UITextLayout.lineAlignment = UITextAlignment.Left;
        UITextLayout.baseTint = Color.white;
        UITextLayout.boxWidth = boxW;
        UITextLayout.boxHeight = boxH;
        UITextLayout.lineLimit = 0;
        UITextLayout.useGradient = false;
        UITextLayout.gradientHigh = Color.white;
        UITextLayout.gradientLow = Color.white;
        UITextLayout.parseMarkup = true;
        UITextLayout.letterGap = 0f;
        UITextLayout.lineGap = 0f;
        UITextLayout.premultipliedColors = false;
        UITextLayout.symbolMode = UISymbolMode.Normal;
        UITextLayout.DeriveMetrics();
    }
}

// A label whose stored fields tests set as loaded data would.
public class StoredLabel : UITextLabel
{
    public StoredLabel(UIFontAsset font, string text, int w, int h)
    {
        mFont = font;
        mText = text;
        mWidth = w;
        mHeight = h;
    }

    public Overflow StoredOverflow { set { mOverflow = value; } }
    public Pivot StoredPivot { set { mPivot = value; } }
    public int StoredFontSize { set { mFontSize = value; } }
    public int StoredMaxLines { set { mMaxLineCount = value; } }
    public Effect StoredEffect { set { mEffectStyle = value; } }
    public Color StoredColor { set { mColor = value; } }
    public int Width { get { return mWidth; } }
    public int Height { get { return mHeight; } }
}
