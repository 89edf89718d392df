// The fixed colours of the game's labels and buttons and the inline colour
// tags put in front of label texts. A tag is eight characters: "[rrggbb]".
using NuvraEngine;

public static class GameColors
{
    public static readonly Color ButtonTextNormal;
    public static readonly Color ButtonTextBrown;
    public static readonly Color ButtonTextGrey;
    public static readonly Color ButtonTextDisabled;
    public static readonly Color ButtonTextBrownLight;
    public static readonly Color Grey60;
    public static readonly Color White;
    public static readonly Color Black;
    public static readonly Color Grey50;
    public static readonly Color ShadowBlack;
    public static readonly Color AlertRed;
    public static readonly Color BrightGreen;
    public static readonly Color DarkGreen;
    public static readonly Color Grey80;
    public static readonly Color Grey40;
    public static readonly Color Grey34;
    public static readonly Color DarkBrown;
    public static readonly Color Gold;
    public static readonly Color DeepBrown;
    public static readonly Color Cyan;
    public static readonly Color Yellow;
    public static readonly Color Magenta;
    public static readonly Color Red1;
    public static readonly Color Red2;
    public static readonly Color Red3;
    public static readonly Color Red4;
    public static readonly Color Red5;
    public static readonly Color Red6;
    public static readonly Color MarkerRed;
    public static readonly Color MarkerGrey;
    // A count, a price or a need the player cannot meet: a red light enough
    // to read at over 4.5 to 1 on the frames' grey, as its tag and as a
    // label's colour.
    public const string TagShort = "[ff7070]";
    public static readonly Color Short;

    // The two widely read tags first.
    public static readonly string TagHighlight;
    public static readonly string TagNormal;
    public static readonly string TagRed;
    public static readonly string TagGreen;
    public static readonly string TagBlue;
    public static readonly string TagPurple;
    public static readonly string TagOrange;
    public static readonly string TagGold;
    public static readonly string TagGrey;
    public static readonly string TagWhite;
    public static readonly string TagBrown;
    public static readonly string TagCyan;
    public static readonly string TagYellow;

    static GameColors()
    {
        ButtonTextNormal = new Color(1f, 1f, 1f, 1f);
        ButtonTextBrown = new Color(0.25f, 0.2f, 0.16f, 1f);
        ButtonTextGrey = new Color(0.6f, 0.6f, 0.6f, 1f);
        ButtonTextDisabled = new Color(0.3f, 0.3f, 0.3f, 1f);
        ButtonTextBrownLight = new Color(0.256f, 0.204f, 0.164f, 1f);
        Grey60 = new Color(0.6f, 0.6f, 0.6f, 1f);
        White = new Color(1f, 1f, 1f, 1f);
        Black = new Color(0f, 0f, 0f, 1f);
        Grey50 = new Color(0.5f, 0.5f, 0.5f, 1f);
        ShadowBlack = new Color(0f, 0f, 0f, 0.9f);
        AlertRed = new Color(0.9725f, 0.1137f, 0.2745f, 1f);
        BrightGreen = new Color(0.0745f, 0.8863f, 0.2275f, 1f);
        DarkGreen = new Color(0.0275f, 0.7255f, 0.0902f, 1f);
        Grey80 = new Color(0.8f, 0.8f, 0.8f, 1f);
        Grey40 = new Color(0.4f, 0.4f, 0.4f, 1f);
        Grey34 = new Color(0.34f, 0.34f, 0.34f, 1f);
        DarkBrown = new Color(0.224f, 0.18f, 0.125f, 1f);
        Gold = new Color(0.882f, 0.765f, 0.33f, 1f);
        DeepBrown = new Color(0.173f, 0.122f, 0.09f, 1f);
        Cyan = new Color(0f, 1f, 1f, 1f);
        Yellow = new Color(1f, 1f, 0f, 1f);
        Magenta = new Color(1f, 0f, 1f, 1f);
        Red1 = new Color(1f, 0f, 0f, 1f);
        Red2 = new Color(1f, 0f, 0f, 1f);
        Red3 = new Color(1f, 0f, 0f, 1f);
        Red4 = new Color(1f, 0f, 0f, 1f);
        Red5 = new Color(1f, 0f, 0f, 1f);
        Red6 = new Color(1f, 0f, 0f, 1f);
        MarkerRed = new Color(0.5255f, 0.0079f, 0.0079f, 1f);
        MarkerGrey = new Color(0.4087f, 0.4087f, 0.4087f, 1f);
        Short = new Color(1f, 112f / 255f, 112f / 255f, 1f);

        TagHighlight = "[ffd35a]";
        TagNormal = "[f4e7c9]";
        TagRed = "[f81d46]";
        TagGreen = "[13e23a]";
        TagBlue = "[3fa9f5]";
        TagPurple = "[c04dff]";
        TagOrange = "[ff9b00]";
        TagGold = "[e1c354]";
        TagGrey = "[999999]";
        TagWhite = "[ffffff]";
        TagBrown = "[3f3329]";
        TagCyan = "[00ffff]";
        TagYellow = "[ffff00]";
    }
}
