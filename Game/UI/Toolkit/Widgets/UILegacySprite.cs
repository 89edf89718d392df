// A sprite in the sheets' older stored form: float rectangles in the sheet's
// legacy space and paddings as fractions of the outer rectangle. Sheets
// convert these once into sprite records.
using System;
using NuvraEngine;

[Serializable]
public class UILegacySprite
{
    public string name = "Sprite";
    public Rect outer = new Rect(0f, 0f, 1f, 1f);
    public Rect inner = new Rect(0f, 0f, 1f, 1f);
    // Stored with the older records and read by nothing.
    public bool rotated = false;
    public float paddingLeft = 0f;
    public float paddingRight = 0f;
    public float paddingTop = 0f;
    public float paddingBottom = 0f;

    public bool hasPadding
    {
        get { return paddingLeft != 0f || paddingRight != 0f || paddingTop != 0f || paddingBottom != 0f; }
    }
}
