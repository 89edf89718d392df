// The toolkit's text widget: a string in a toolkit font or directly in an
// engine font. Setters only mark the label; the text is wrapped and measured
// once, when its size or geometry is next needed. Labels on engine fonts
// share one texture-rebuild callback per font, which re-requests their
// characters and redraws them.
using System;
using System.Collections.Generic;
using NuvraEngine;

public partial class UITextLabel : UIWidget
{
    public enum Effect
    {
        None = 0,
        Shadow = 1,
        Outline = 2,
    }

    public enum Overflow
    {
        Shrink = 0,
        Truncate = 1,
        GrowBoth = 2,
        GrowHeight = 3,
    }

    public enum Crispness
    {
        Never = 0,
        OnDesktop = 1,
        Always = 2,
    }

    // A text that starts with the marker is the key of a text-table entry.
    public const string localisedTextMarker = TextTableManager.KeyMarker;
    public const string escapedLineBreak = "\\n";
    public const string lineBreak = "\n";
    private const int MaxFontSize = 256;

    public static UIBufferList<UITextLabel> enabledLabels = new UIBufferList<UITextLabel>();
    private static readonly Dictionary<Font, int> fontUseCounts = new Dictionary<Font, int>();

    [SerializeField] protected Font mTrueTypeFont;
    [SerializeField] protected UIFontAsset mFont;
    [SerializeField] protected string mText = "";
    [SerializeField] protected Material mMaterial;
    [SerializeField] protected Crispness mCrispness = Crispness.OnDesktop;
    [SerializeField] protected int mFontSize = 16;
    [SerializeField] protected FontStyle mFontStyle = FontStyle.Normal;
    [SerializeField] protected int mAlignment = 0;
    [SerializeField] protected bool mEncoding = true;
    [SerializeField] protected int mMaxLineCount = 0;
    [SerializeField] protected Effect mEffectStyle = Effect.None;
    [SerializeField] protected Color mEffectColor = Color.black;
    [SerializeField] protected int mSymbols = 1;
    [SerializeField] protected Vector2 mEffectDistance = Vector2.one;
    [SerializeField] protected Overflow mOverflow = Overflow.Shrink;
    [SerializeField] protected bool mApplyGradient = false;
    [SerializeField] protected Color mGradientTop = Color.white;
    [SerializeField] protected Color mGradientBottom = new Color(0.7f, 0.7f, 0.7f, 1f);
    [SerializeField] protected int mSpacingX = 0;
    [SerializeField] protected int mSpacingY = 0;
    [SerializeField] protected bool mShrinkToFit = false;
    [SerializeField] protected int mMaxLineWidth = 0;
    [SerializeField] protected int mMaxLineHeight = 0;
    [SerializeField] protected float mLineWidth = 0f;
    [SerializeField] protected bool mMultiline = true;

    [NonSerialized] protected Font mActiveTTF;
    // In enabledLabels: enabled and started.
    [NonSerialized] private bool mListed;
    // Told when what the label shows changes: its text set to another, or
    // the label enabled or disabled. A count's plate hears its label so, and
    // needs no look at it each frame.
    [NonSerialized] public Action shownChanged;
    [NonSerialized] protected string mProcessedText;
    [NonSerialized] protected float mDensity = 1f;
    [NonSerialized] protected bool mShouldBeProcessed = true;
    [NonSerialized] protected bool mPremultiply;
    [NonSerialized] protected Vector2 mCalculatedSize = Vector2.zero;
    [NonSerialized] protected float mScale = 1f;
    [NonSerialized] protected int mPrintedSize;
    [NonSerialized] protected int mLastWidth;
    [NonSerialized] protected int mLastHeight;

    // ---- fonts ----

    public UIFontAsset bitmapFont
    {
        get { return mFont; }
        set
        {
            if (mFont == value) return;
            RemoveFromPanel();
            mFont = value;
            mTrueTypeFont = null;
            // An enabled label follows its new font's texture rebuilds at
            // once, not only from its next enable.
            if (mListed) SetActiveFont(trueTypeFont);
            MarkAsChanged();
        }
    }

    public UIFontAsset font
    {
        get { return bitmapFont; }
        set { bitmapFont = value; }
    }

    public Font trueTypeFont
    {
        get
        {
            if (mTrueTypeFont != null) return mTrueTypeFont;
            return mFont != null ? mFont.dynamicFont : null;
        }
        set
        {
            if (mTrueTypeFont == value) return;
            SetActiveFont(null);
            RemoveFromPanel();
            mTrueTypeFont = value;
            shouldBeProcessed = true;
            mFont = null;
            SetActiveFont(value);
            ProcessAndRequest();
            if (mActiveTTF != null) base.MarkAsChanged();
        }
    }

    public NuvraEngine.Object ambiguousFont
    {
        get { return mFont != null ? (NuvraEngine.Object)mFont : mTrueTypeFont; }
        set
        {
            UIFontAsset bf = value as UIFontAsset;
            if (bf != null) bitmapFont = bf;
            else trueTypeFont = value as Font;
        }
    }

    public override Material material
    {
        get
        {
            if (mMaterial != null) return mMaterial;
            if (mFont != null) return mFont.material;
            if (mTrueTypeFont != null) return mTrueTypeFont.material;
            return null;
        }
        set
        {
            if (mMaterial == value) return;
            MarkAsChanged();
            mMaterial = value;
            MarkAsChanged();
        }
    }

    public int defaultFontSize
    {
        get
        {
            if (trueTypeFont != null) return mFontSize;
            return mFont != null ? mFont.defaultSize : 16;
        }
    }

    public bool isValid { get { return mFont != null || mTrueTypeFont != null; } }

    // ---- text and layout settings ----

    public string text
    {
        get { return mText; }
        set
        {
            if (mText == value) return;
            bool changedText = false;
            if (string.IsNullOrEmpty(value))
            {
                if (!string.IsNullOrEmpty(mText))
                {
                    mText = "";
                    MarkAsChanged();
                    changedText = true;
                }
            }
            else if (!string.Equals(mText, value, StringComparison.Ordinal))
            {
                // Marked only: a text is laid out once, when its size or
                // geometry is next needed, however often it was set before.
                mText = value;
                MarkAsChanged();
                changedText = true;
            }
            if (autoResizeBoxCollider) ResizeCollider();
            if (changedText && shownChanged != null) shownChanged();
        }
    }

    public int fontSize
    {
        get { return mFontSize; }
        set
        {
            value = Mathf.Clamp(value, 0, MaxFontSize);
            if (mFontSize == value) return;
            mFontSize = value;
            shouldBeProcessed = true;
            ProcessAndRequest();
        }
    }

    public FontStyle fontStyle
    {
        get { return mFontStyle; }
        set
        {
            if (mFontStyle == value) return;
            mFontStyle = value;
            shouldBeProcessed = true;
            ProcessAndRequest();
        }
    }

    public int alignment
    {
        get { return mAlignment; }
        set
        {
            if (mAlignment == value) return;
            mAlignment = value;
            shouldBeProcessed = true;
            ProcessAndRequest();
        }
    }

    public bool markupEnabled
    {
        get { return mEncoding; }
        set
        {
            if (mEncoding == value) return;
            mEncoding = value;
            shouldBeProcessed = true;
        }
    }

    public int symbolMode
    {
        get { return mSymbols; }
        set
        {
            if (mSymbols == value) return;
            mSymbols = value;
            shouldBeProcessed = true;
        }
    }

    public Overflow overflowMode
    {
        get { return mOverflow; }
        set
        {
            if (mOverflow == value) return;
            mOverflow = value;
            shouldBeProcessed = true;
        }
    }

    public Effect effect
    {
        get { return mEffectStyle; }
        set
        {
            if (mEffectStyle == value) return;
            mEffectStyle = value;
            shouldBeProcessed = true;
        }
    }

    public Color effectColor
    {
        get { return mEffectColor; }
        set
        {
            if (mEffectColor == value) return;
            mEffectColor = value;
            if (mEffectStyle != Effect.None) shouldBeProcessed = true;
        }
    }

    public Vector2 effectDistance
    {
        get { return mEffectDistance; }
        set
        {
            if (mEffectDistance == value) return;
            mEffectDistance = value;
            shouldBeProcessed = true;
        }
    }

    public bool gradientEnabled
    {
        get { return mApplyGradient; }
        set
        {
            if (mApplyGradient == value) return;
            mApplyGradient = value;
            MarkAsChanged();
        }
    }

    public Color gradientTop
    {
        get { return mGradientTop; }
        set
        {
            if (mGradientTop == value) return;
            mGradientTop = value;
            if (mApplyGradient) MarkAsChanged();
        }
    }

    public Color gradientBottom
    {
        get { return mGradientBottom; }
        set
        {
            if (mGradientBottom == value) return;
            mGradientBottom = value;
            if (mApplyGradient) MarkAsChanged();
        }
    }

    public int spacingX
    {
        get { return mSpacingX; }
        set
        {
            if (mSpacingX == value) return;
            mSpacingX = value;
            MarkAsChanged();
        }
    }

    public int spacingY
    {
        get { return mSpacingY; }
        set
        {
            if (mSpacingY == value) return;
            mSpacingY = value;
            MarkAsChanged();
        }
    }

    public int maxLines
    {
        get { return mMaxLineCount; }
        set
        {
            value = Mathf.Max(value, 0);
            if (mMaxLineCount == value) return;
            mMaxLineCount = value;
            shouldBeProcessed = true;
            if (mOverflow == Overflow.Shrink) MakePixelPerfect();
        }
    }

    public bool multiLine
    {
        get { return mMaxLineCount != 1; }
        set
        {
            if ((mMaxLineCount != 1) == value) return;
            mMaxLineCount = value ? 0 : 1;
            shouldBeProcessed = true;
        }
    }

    public bool shrinkToFit
    {
        get { return mOverflow == Overflow.Shrink; }
        set { if (value) overflowMode = Overflow.Shrink; }
    }

    public int lineWidth
    {
        get { return width; }
        set { width = value; }
    }

    public int lineHeight
    {
        get { return height; }
        set { height = value; }
    }

    public bool keepCrisp
    {
        get { return trueTypeFont != null && mCrispness == Crispness.Always; }
    }

    public Crispness crispMode
    {
        get { return mCrispness; }
        set { mCrispness = value; }
    }

    public bool needsProcessing
    {
        get { return mShouldBeProcessed; }
        set { shouldBeProcessed = value; }
    }

    // Marking for processing also marks the element changed.
    protected bool shouldBeProcessed
    {
        get { return mShouldBeProcessed; }
        set
        {
            if (value)
            {
                changed = true;
                mShouldBeProcessed = true;
            }
            else mShouldBeProcessed = false;
        }
    }

    public string processedText
    {
        get
        {
            if (mLastWidth != mWidth || mLastHeight != mHeight)
            {
                mLastWidth = mWidth;
                mLastHeight = mHeight;
                shouldBeProcessed = true;
            }
            if (mShouldBeProcessed) ProcessText();
            return mProcessedText;
        }
    }

    public Vector2 printedSize
    {
        get
        {
            if (mShouldBeProcessed) ProcessText();
            return mCalculatedSize;
        }
    }

    public float glyphScale { get { return mScale; } }
    public int printedFontSize { get { return mPrintedSize; } }

    public override Vector2 localSize
    {
        get
        {
            if (mShouldBeProcessed) ProcessText();
            return base.localSize;
        }
    }

    public override Vector3[] localCorners
    {
        get
        {
            if (mShouldBeProcessed) ProcessText();
            return base.localCorners;
        }
    }

    public override Vector3[] worldCorners
    {
        get
        {
            if (mShouldBeProcessed) ProcessText();
            return base.worldCorners;
        }
    }

    public override Vector4 drawingDimensions
    {
        get
        {
            if (mShouldBeProcessed) ProcessText();
            return base.drawingDimensions;
        }
    }

    public override Vector3[] GetSides(Transform relativeTo)
    {
        if (mShouldBeProcessed) ProcessText();
        return base.GetSides(relativeTo);
    }

    public override bool isAnchoredHorizontally
    {
        get { return base.isAnchoredHorizontally || mOverflow == Overflow.GrowBoth; }
    }

    public override bool isAnchoredVertically
    {
        get { return base.isAnchoredVertically || mOverflow == Overflow.GrowBoth || mOverflow == Overflow.GrowHeight; }
    }

    public override void MarkAsChanged()
    {
        shouldBeProcessed = true;
        // Only an enabled label (one that has started) can be in a panel's
        // batches; any other only needs the mark.
        if (mListed) base.MarkAsChanged();
    }

    // ---- life cycle ----

    protected override void OnInit()
    {
        base.OnInit();
        enabledLabels.Add(this);
        mListed = true;
        if (trueTypeFont != null)
        {
            int platform = (int)Application.platform;
            if (platform != 7 && platform != 0 && GameController.instance != null)
                trueTypeFont = GameController.instance.uiFont as Font;
        }
        SetActiveFont(trueTypeFont);
        if (shownChanged != null) shownChanged();
    }

    protected override void OnDisable()
    {
        SetActiveFont(null);
        enabledLabels.Remove(this);
        mListed = false;
        base.OnDisable();
        if (shownChanged != null) shownChanged();
    }

    protected override void OnStart()
    {
        base.OnStart();
        if (mLineWidth > 0f)
        {
            mMaxLineWidth = Mathf.RoundToInt(mLineWidth);
            mLineWidth = 0f;
        }
        if (!mMultiline)
        {
            mMaxLineCount = 1;
            mMultiline = true;
        }
        Material mat = material;
        mPremultiply = mat != null && mat.shader != null && mat.shader.name.Contains(UIFontAsset.premultipliedShaderTag);
        ProcessAndRequest();
        if (mText != null && mText.Length >= 2 && mText.StartsWith(localisedTextMarker, StringComparison.Ordinal) &&
            GameController.instance != null)
        {
            string localised = TextTableManager.GetInstance().GetText(mText.Substring(localisedTextMarker.Length));
            text = localised == null ? null : localised.Replace(escapedLineBreak, lineBreak);
        }
    }

    protected override void OnAnchor()
    {
        if (mOverflow == Overflow.GrowBoth)
        {
            if (isFullyAnchored) mOverflow = Overflow.Shrink;
        }
        else if (mOverflow == Overflow.GrowHeight)
        {
            if (topAnchor.target && bottomAnchor.target) mOverflow = Overflow.Shrink;
        }
        base.OnAnchor();
    }

    // Keeps the per-font use counts and the fonts' rebuild callbacks in step:
    // one callback per engine font, cleared when its last label leaves.
    protected void SetActiveFont(Font fnt)
    {
        if (mActiveTTF == fnt) return;
        Font old = mActiveTTF;
        if (old != null)
        {
            int count;
            if (fontUseCounts.TryGetValue(old, out count))
            {
                count = Mathf.Max(0, count - 1);
                if (count == 0)
                {
                    old.textureRebuildCallback = null;
                    fontUseCounts.Remove(old);
                }
                else fontUseCounts[old] = count;
            }
            else old.textureRebuildCallback = null;
        }
        mActiveTTF = fnt;
        if (fnt != null)
        {
            int count;
            if (!fontUseCounts.TryGetValue(fnt, out count)) fnt.textureRebuildCallback = OnFontTextureRebuilt;
            fontUseCounts[fnt] = count + 1;
        }
    }

    // After any engine font texture rebuild every enabled label asks for its
    // characters again and redraws with the new glyph rectangles. A request
    // made here can rebuild the texture once more (the labels' glyphs do not
    // fit even the largest texture); that rebuild's callback does not start
    // the refresh again: the labels are refreshed once and draw the glyphs
    // that fit, and the label whose text did not fit is named once.
    private static bool refreshingLabels;
    private static int rebuildsWhileRefreshing;
    private static string lastUnfitLabel;

    private static void OnFontTextureRebuilt()
    {
        if (refreshingLabels)
        {
            ++rebuildsWhileRefreshing;
            return;
        }
        refreshingLabels = true;
        try
        {
            for (int i = 0; i < enabledLabels.size; ++i)
            {
                UITextLabel lbl = enabledLabels.buffer[i];
                if (lbl == null) continue;
                Font fnt = lbl.trueTypeFont;
                if (fnt == null) continue;
                int before = rebuildsWhileRefreshing;
                fnt.RequestCharactersInTexture(lbl.mText, lbl.mPrintedSize, lbl.mFontStyle);
                if (rebuildsWhileRefreshing != before && lbl.name != lastUnfitLabel)
                {
                    lastUnfitLabel = lbl.name;
                    Log.Warn("The font texture cannot hold the glyphs of every label; label '" + lbl.name +
                             "' draws the glyphs that fit");
                }
                lbl.MarkAsChanged();
            }
        }
        finally
        {
            refreshingLabels = false;
        }
    }

    // ---- processing ----

    private void ProcessAndRequest()
    {
        if (ambiguousFont != null) ProcessText();
    }

    public void ProcessText()
    {
        ProcessText(false, true);
    }

    protected void ProcessText(bool legacyMode, bool full)
    {
        if (!isValid) return;
        changed = true;
        shouldBeProcessed = false;

        float regionWidth = legacyMode ? (mMaxLineWidth != 0 ? mMaxLineWidth : 1000000) : mWidth;
        float regionHeight = legacyMode ? (mMaxLineHeight != 0 ? mMaxLineHeight : 1000000) : mHeight;
        UITextLayout.boxWidth = Mathf.RoundToInt(regionWidth);
        UITextLayout.boxHeight = Mathf.RoundToInt(regionHeight);

        mPrintedSize = Mathf.Abs(legacyMode ? Mathf.RoundToInt(cachedTransform.localScale.x) : defaultFontSize);
        mScale = 1f;

        if (regionWidth < 1f || regionHeight < 0f)
        {
            mProcessedText = "";
            return;
        }

        bool isDynamic = trueTypeFont != null;
        if (isDynamic && keepCrisp)
        {
            UIScreenRoot rt = root;
            if (rt != null) mDensity = rt.unitsPerScreenPixel;
        }
        else mDensity = 1f;

        if (full) ApplyLayoutSettings();

        if (mOverflow == Overflow.GrowBoth) UITextLayout.boxWidth = 1000000;
        if (mOverflow == Overflow.GrowBoth || mOverflow == Overflow.GrowHeight) UITextLayout.boxHeight = 1000000;

        if (mPrintedSize <= 0)
        {
            if (legacyMode) cachedTransform.localScale = Vector3.one;
            mProcessedText = "";
            mScale = 1f;
            return;
        }

        int startSize = mPrintedSize;
        for (int ps = startSize; ps > 0; )
        {
            if (keepCrisp)
            {
                mPrintedSize = ps;
                UITextLayout.pointSize = ps;
            }
            else
            {
                mScale = (float)ps / startSize;
                UITextLayout.sizeScale = isDynamic ? mScale : (float)mFontSize / mFont.defaultSize * mScale;
            }
            UITextLayout.DeriveMetrics(false);

            bool fits = UITextLayout.Wrap(mText, out mProcessedText, true);

            if (mOverflow == Overflow.Shrink && !fits)
            {
                if (--ps <= 1) break;
                --ps;
                continue;
            }

            mCalculatedSize = UITextLayout.MeasureText(mProcessedText);
            if (mOverflow == Overflow.GrowBoth)
            {
                mWidth = Mathf.Max(minWidth, Mathf.RoundToInt(mCalculatedSize.x));
                mHeight = Mathf.Max(minHeight, Mathf.RoundToInt(mCalculatedSize.y));
                if ((mWidth & 1) == 1) ++mWidth;
                if ((mHeight & 1) == 1) ++mHeight;
            }
            else if (mOverflow == Overflow.GrowHeight)
            {
                mHeight = Mathf.Max(minHeight, Mathf.RoundToInt(mCalculatedSize.y));
                if ((mHeight & 1) == 1) ++mHeight;
            }
            if (legacyMode)
            {
                width = Mathf.RoundToInt(mCalculatedSize.x);
                height = Mathf.RoundToInt(mCalculatedSize.y);
                cachedTransform.localScale = Vector3.one;
            }
            break;
        }
    }

    // The last font of the replacement chain.
    private UIFontAsset ResolvedBitmapFont()
    {
        UIFontAsset f = mFont;
        for (int i = 0; i < UIFontAsset.MaxReplacementLinks && f != null && f.replacementFont != null; ++i)
            f = f.replacementFont;
        return f;
    }

    // Writes this label's settings into the shared text engine.
    public void ApplyLayoutSettings()
    {
        UITextLayout.pointSize = mPrintedSize;
        UITextLayout.glyphStyle = mFontStyle;
        UITextLayout.boxWidth = mWidth;
        UITextLayout.boxHeight = mHeight;
        UITextLayout.useGradient = mApplyGradient && (mFont == null || !mFont.packedFontShader);
        UITextLayout.gradientHigh = mGradientTop;
        UITextLayout.gradientLow = mGradientBottom;
        UITextLayout.parseMarkup = mEncoding;
        UITextLayout.premultipliedColors = mPremultiply;
        UITextLayout.symbolMode = (UISymbolMode)mSymbols;
        UITextLayout.lineLimit = mMaxLineCount;
        UITextLayout.letterGap = mSpacingX;
        UITextLayout.lineGap = mSpacingY;

        bool isDynamic = trueTypeFont != null;
        UITextLayout.sizeScale = isDynamic ? mScale : (float)mFontSize / mFont.defaultSize * mScale;

        if (mFont != null)
        {
            UIFontAsset last = ResolvedBitmapFont();
            if (last.isDynamic)
            {
                UITextLayout.engineFont = last.dynamicFont;
                UITextLayout.fontAsset = null;
            }
            else
            {
                UITextLayout.engineFont = null;
                UITextLayout.fontAsset = last;
            }
        }
        else
        {
            UITextLayout.engineFont = mTrueTypeFont;
            UITextLayout.fontAsset = null;
        }

        if (isDynamic && keepCrisp)
        {
            UIScreenRoot rt = root;
            if (rt != null) UITextLayout.densityFactor = rt.unitsPerScreenPixel;
        }
        else UITextLayout.densityFactor = 1f;

        if (mDensity != UITextLayout.densityFactor)
        {
            ProcessText(false, false);
            UITextLayout.boxWidth = mWidth;
            UITextLayout.boxHeight = mHeight;
        }

        if (mAlignment == 0)
        {
            switch (mPivot)
            {
                case Pivot.TopLeft:
                case Pivot.Left:
                case Pivot.BottomLeft:
                    UITextLayout.lineAlignment = UITextAlignment.Left;
                    break;
                case Pivot.TopRight:
                case Pivot.Right:
                case Pivot.BottomRight:
                    UITextLayout.lineAlignment = UITextAlignment.Right;
                    break;
                default:
                    UITextLayout.lineAlignment = UITextAlignment.Center;
                    break;
            }
        }
        else UITextLayout.lineAlignment = (UITextAlignment)mAlignment;

        UITextLayout.DeriveMetrics(true);
    }

    // ---- sizing ----

    public override void MakePixelPerfect()
    {
        if (!isValid)
        {
            base.MakePixelPerfect();
            return;
        }
        Transform t = cachedTransform;
        Vector3 pos = t.localPosition;
        pos.x = Mathf.RoundToInt(pos.x);
        pos.y = Mathf.RoundToInt(pos.y);
        pos.z = Mathf.RoundToInt(pos.z);
        t.localPosition = pos;
        t.localScale = Vector3.one;

        if (mOverflow == Overflow.GrowBoth)
        {
            FitToText();
            return;
        }
        int w = mWidth;
        int h = mHeight;
        Overflow over = mOverflow;
        if (over != Overflow.GrowHeight) mWidth = 100000;
        mHeight = 100000;
        mOverflow = Overflow.Shrink;
        ProcessText(false, true);
        mOverflow = over;

        int minX = Mathf.Max(Mathf.RoundToInt(mCalculatedSize.x), 2);
        int minY = Mathf.Max(Mathf.RoundToInt(mCalculatedSize.y), 2);
        mWidth = Mathf.Max(w, minX);
        mHeight = Mathf.Max(h, minY);
        MarkAsChanged();
    }

    public void FitToText()
    {
        if (!isValid) return;
        mWidth = 100000;
        mHeight = 100000;
        ProcessText(false, true);
        mWidth = Mathf.RoundToInt(mCalculatedSize.x);
        mHeight = Mathf.RoundToInt(mCalculatedSize.y);
        if ((mWidth & 1) == 1) ++mWidth;
        if ((mHeight & 1) == 1) ++mHeight;
        MarkAsChanged();
    }

    // Labels stored in the older form kept their size in the scale and in
    // line limits of their own.
    public override void ApplyScaleAsSize()
    {
        ProcessText(true, true);
        if (mShrinkToFit)
        {
            overflowMode = Overflow.Shrink;
            mMaxLineCount = 0;
        }
        if (mMaxLineWidth != 0)
        {
            width = mMaxLineWidth;
            overflowMode = mMaxLineCount > 0 ? Overflow.GrowHeight : Overflow.Shrink;
        }
        else overflowMode = Overflow.GrowBoth;
        if (mMaxLineHeight != 0) height = mMaxLineHeight;
        if (mFont != null && height < mFont.defaultSize) height = mFont.defaultSize;
        mMaxLineWidth = 0;
        mMaxLineHeight = 0;
        mShrinkToFit = false;
        UIToolkitUtil.FitWidgetCollider(cachedGameObject, true);
    }
}
