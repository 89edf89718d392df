// The label's quads (with the pivot offset and the shadow or outline copies),
// the caret and selection overlays of text entry, and the queries that map a
// point or a key to a character, a word or a link.
using NuvraEngine;

public partial class UITextLabel
{
    public const string linkOpenTag = "[url=";
    public const string linkTargetEnd = "]";
    public const string linkCloseTag = "[/url]";

    public const string progressFormat = "0.00";
    public const string percentSuffix = "%";

    public const int KeyUpArrow = 273;
    public const int KeyDownArrow = 274;
    public const int KeyHome = 278;
    public const int KeyEnd = 279;

    private static readonly UIBufferList<Vector3> scratchVertices = new UIBufferList<Vector3>();
    private static readonly UIBufferList<int> scratchIndices = new UIBufferList<int>();

    public override void OnFill(UIBufferList<Vector3> verts, UIBufferList<Vector2> uvs, UIBufferList<Color32> cols)
    {
        if (!isValid) return;
        bool pending = changed;
        int start = verts.size;
        Color col = color;
        col.a = finalAlpha;
        if (mFont != null && mFont.premultipliedAlpha) col = UIToolkitUtil.PremultiplyColor(col);

        string s = processedText;
        // Laying the text out marks the label changed so that a layout made
        // outside a fill is drawn; made for this fill, it is drawn now, and
        // the mark would fill the label once more next frame. A mark made
        // during the layout by anything else (a font texture rebuilt by the
        // label's own character request asks for processing again) stays.
        if (!pending && !mShouldBeProcessed) changed = false;
        ApplyLayoutSettings();
        UITextLayout.baseTint = col;
        UITextLayout.EmitGlyphs(s, verts, uvs, cols);

        ApplyOffset(verts, start);
        if (mFont != null && mFont.packedFontShader) return;

        if (mEffectStyle != Effect.None)
        {
            int end = verts.size;
            float dx = mEffectDistance.x;
            float dy = mEffectDistance.y;
            ApplyShadow(verts, uvs, cols, start, end, dx, -dy);
            if (mEffectStyle == Effect.Outline)
            {
                start = end;
                end = verts.size;
                ApplyShadow(verts, uvs, cols, start, end, -dx, dy);
                start = end;
                end = verts.size;
                ApplyShadow(verts, uvs, cols, start, end, dx, dy);
                start = end;
                end = verts.size;
                ApplyShadow(verts, uvs, cols, start, end, -dx, -dy);
            }
        }

        // One batch holds a bounded number of vertices: a text that would
        // pass it loses its last quads rather than the whole batch.
        int limit = UIRenderBatch.MaxVertices - 4;
        if (verts.size >= limit)
        {
            int keep = limit & ~3;
            verts.size = keep;
            if (uvs != null && uvs.size > keep) uvs.size = keep;
            if (cols != null && cols.size > keep) cols.size = keep;
        }
    }

    public Vector2 ApplyOffset(UIBufferList<Vector3> verts, int start)
    {
        Vector2 po = pivotOffset;
        float fx = Mathf.Lerp(0f, -mWidth, po.x);
        float fy = Mathf.Lerp(mHeight, 0f, po.y) + Mathf.Lerp(mCalculatedSize.y - mHeight, 0f, po.y);
        fx = Mathf.Round(fx);
        fy = Mathf.Round(fy);
        for (int i = start; i < verts.size; ++i)
        {
            verts.buffer[i].x += fx;
            verts.buffer[i].y += fy;
        }
        return new Vector2(fx, fy);
    }

    // Copies the range to the end of the lists (drawn on top) and turns the
    // range itself into the effect-coloured copy moved by (x, y).
    public void ApplyShadow(UIBufferList<Vector3> verts, UIBufferList<Vector2> uvs, UIBufferList<Color32> cols,
        int start, int end, float x, float y)
    {
        Color c = mEffectColor;
        c.a *= finalAlpha;
        bool premul = mFont != null && mFont.premultipliedAlpha;
        Color32 c32 = premul ? UIToolkitUtil.PremultiplyColor(c) : c;

        for (int i = start; i < end; ++i)
        {
            verts.Add(verts.buffer[i]);
            uvs.Add(uvs.buffer[i]);
            cols.Add(cols.buffer[i]);

            Vector3 v = verts.buffer[i];
            v.x += x;
            v.y += y;
            verts.buffer[i] = v;

            Color32 uc = cols.buffer[i];
            if (uc.a == 255)
            {
                cols.buffer[i] = c32;
            }
            else
            {
                Color fc = mEffectColor;
                fc.a = (uc.a / 255f) * c.a;
                if (premul) fc = UIToolkitUtil.PremultiplyColor(fc);
                cols.buffer[i] = fc;
            }
        }
    }

    public void PrintOverlay(int start, int end, UIWidgetGeometry caret, UIWidgetGeometry highlight,
        Color caretColor, Color highlightColor)
    {
        caret.Clear();
        if (highlight != null) highlight.Clear();
        if (!isValid) return;

        string s = processedText;
        ApplyLayoutSettings();
        int caretStart = caret.verts.size;
        Vector2 center = new Vector2(0.5f, 0.5f);
        float alpha = finalAlpha;

        if (highlight != null && start != end)
        {
            int highlightStart = highlight.verts.size;
            UITextLayout.EmitCaretAndSelection(s, start, end, caret.verts, highlight.verts);
            if (highlight.verts.size > highlightStart)
            {
                ApplyOffset(highlight.verts, highlightStart);
                Color32 hc = new Color(highlightColor.r, highlightColor.g, highlightColor.b, highlightColor.a * alpha);
                for (int i = highlightStart; i < highlight.verts.size; ++i)
                {
                    highlight.uvs.Add(center);
                    highlight.cols.Add(hc);
                }
            }
        }
        else UITextLayout.EmitCaretAndSelection(s, start, end, caret.verts, null);

        ApplyOffset(caret.verts, caretStart);
        Color32 cc = new Color(caretColor.r, caretColor.g, caretColor.b, caretColor.a * alpha);
        for (int i = caretStart; i < caret.verts.size; ++i)
        {
            caret.uvs.Add(center);
            caret.cols.Add(cc);
        }
    }

    public int GetCharacterIndexAtPosition(Vector3 worldPos)
    {
        Vector2 local = cachedTransform.InverseTransformPoint(worldPos);
        return GetCharacterIndexAtPosition(local);
    }

    public int GetCharacterIndexAtPosition(Vector2 localPos)
    {
        if (!isValid) return 0;
        string s = processedText;
        // An empty text lays out a placeholder: no index past the text.
        if (string.IsNullOrEmpty(s) || string.IsNullOrEmpty(mText)) return 0;
        ApplyLayoutSettings();
        UITextLayout.EmitCharacterStops(s, scratchVertices, scratchIndices);
        if (scratchVertices.size == 0) return 0;
        ApplyOffset(scratchVertices, 0);
        int nearest = UITextLayout.NearestVertex(scratchVertices, localPos);
        int index = scratchIndices.buffer[nearest];
        scratchVertices.Clear();
        scratchIndices.Clear();
        return index;
    }

    public int GetCharacterIndex(int currentIndex, int key)
    {
        if (!isValid) return currentIndex;
        string s = processedText;
        if (string.IsNullOrEmpty(s)) return 0;

        int def = defaultFontSize;
        ApplyLayoutSettings();
        UITextLayout.EmitCharacterStops(s, scratchVertices, scratchIndices);
        if (scratchVertices.size > 0)
        {
            ApplyOffset(scratchVertices, 0);
            for (int i = 0; i < scratchIndices.size; ++i)
            {
                if (scratchIndices.buffer[i] != currentIndex) continue;
                Vector2 pos = scratchVertices.buffer[i];
                if (key == KeyUpArrow) pos.y += def + mSpacingY;
                else if (key == KeyDownArrow) pos.y -= def + mSpacingY;
                else if (key == KeyHome) pos.x -= 1000f;
                else if (key == KeyEnd) pos.x += 1000f;
                int nearest = UITextLayout.NearestVertex(scratchVertices, pos);
                int found = scratchIndices.buffer[nearest];
                if (found == currentIndex) break;
                scratchVertices.Clear();
                scratchIndices.Clear();
                return found;
            }
            scratchVertices.Clear();
            scratchIndices.Clear();
        }

        if (key == KeyUpArrow || key == KeyHome) return 0;
        if (key == KeyDownArrow || key == KeyEnd) return s.Length;
        return currentIndex;
    }

    public string GetWordAtPosition(Vector3 worldPos)
    {
        return GetWordAtCharacterIndex(GetCharacterIndexAtPosition(worldPos));
    }

    public string GetWordAtPosition(Vector2 localPos)
    {
        return GetWordAtCharacterIndex(GetCharacterIndexAtPosition(localPos));
    }

    public string GetWordAtCharacterIndex(int characterIndex)
    {
        string s = mText;
        if (characterIndex == -1 || characterIndex < 0 || characterIndex >= s.Length) return null;
        int start = s.LastIndexOf(' ', characterIndex) + 1;
        int end = s.IndexOf(' ', characterIndex);
        if (end == -1) end = s.Length;
        if (start >= end) return null;
        return UITextLayout.RemoveMarkup(s.Substring(start, end - start));
    }

    public string GetUrlAtPosition(Vector3 worldPos)
    {
        return GetUrlAtCharacterIndex(GetCharacterIndexAtPosition(worldPos));
    }

    public string GetUrlAtPosition(Vector2 localPos)
    {
        return GetUrlAtCharacterIndex(GetCharacterIndexAtPosition(localPos));
    }

    public string GetUrlAtCharacterIndex(int characterIndex)
    {
        string s = mText;
        if (characterIndex == -1 || characterIndex < 0 || characterIndex >= s.Length) return null;
        // The opening literal may begin at the index itself.
        int from0 = Mathf.Min(characterIndex + linkOpenTag.Length - 1, s.Length - 1);
        int open = s.LastIndexOf(linkOpenTag, from0, System.StringComparison.Ordinal);
        if (open == -1) return null;
        int from = open + linkOpenTag.Length;
        int close = s.IndexOf(linkTargetEnd, from, System.StringComparison.Ordinal);
        if (close == -1) return null;
        int closing = s.IndexOf(linkCloseTag, close, System.StringComparison.Ordinal);
        if (closing != -1 && closing < characterIndex) return null;
        return s.Substring(from, close - from);
    }

    public int CalculateOffsetToFit(string s)
    {
        ApplyLayoutSettings();
        UITextLayout.parseMarkup = false;
        UITextLayout.symbolMode = UISymbolMode.None;
        return UITextLayout.FitOffset(s);
    }

    public bool Wrap(string s, out string final)
    {
        return Wrap(s, out final, 1000000);
    }

    public bool Wrap(string s, out string final, int height)
    {
        ApplyLayoutSettings();
        UITextLayout.boxHeight = height;
        return UITextLayout.Wrap(s, out final);
    }

    // ---- hooks for other controls' change callbacks ----

    // The value of the meter that is reporting its change, as a number.
    public void SetCurrentProgress()
    {
        UIProgressMeter meter = UIProgressMeter.current;
        if (meter == null) return;
        text = meter.value.ToString(progressFormat, System.Globalization.CultureInfo.InvariantCulture);
    }

    // The value of the meter that is reporting its change, in whole percent.
    public void SetCurrentPercent()
    {
        UIProgressMeter meter = UIProgressMeter.current;
        if (meter == null) return;
        int percent = Mathf.RoundToInt(meter.value * 100f);
        text = percent.ToString(System.Globalization.CultureInfo.InvariantCulture) + percentSuffix;
    }

    // The value of the option popup that is reporting its change, translated
    // when the popup's options are text keys.
    public void SetCurrentSelection()
    {
        UIOptionPopup popup = UIOptionPopup.current;
        if (popup == null) return;
        string v = popup.value;
        text = popup.isLocalized ? UILanguageTable.Translate(v) : v;
    }
}
