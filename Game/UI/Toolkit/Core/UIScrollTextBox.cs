// A label turned into a box of paragraphs that grows at the end, like a chat
// or a message log. Paragraphs are wrapped to the label's width, the oldest
// go past a limit, and the label shows only the lines that fit at the scroll
// position, which the wheel, a drag or a scroll bar moves.
using NuvraEngine;

public class UITextParagraph
{
    public string text;
    public string[] lines;
}

public class UIScrollTextBox : MonoBehaviour
{
    public const int TextStyle = 0;
    public const int ChatStyle = 1;
    private const string Separator = "\n";

    public UITextLabel label;
    public UIProgressMeter scrollBar;
    [System.NonSerialized] public char[] lineBreaks = { '\n' };
    [System.NonSerialized] public UIBufferList<UITextParagraph> paragraphs = new UIBufferList<UITextParagraph>();
    public int boxStyle = TextStyle;
    public int paragraphLimit = 50;
    [System.NonSerialized] protected float scrollPosition;
    [System.NonSerialized] public int totalLines;
    [System.NonSerialized] protected int lastLabelWidth;
    [System.NonSerialized] protected int lastLabelHeight;

    public bool isUsable
    {
        get { return label != null && (label.bitmapFont != null || label.trueTypeFont != null); }
    }

    public float scrollValue
    {
        get { return scrollPosition; }
        set
        {
            value = Mathf.Clamp01(value);
            if (!isUsable || value == scrollPosition) return;
            if (scrollBar != null)
            {
                // The bar reports back through OnScrollBarChange.
                scrollBar.value = value;
            }
            else
            {
                scrollPosition = value;
                UpdateVisibleText();
            }
        }
    }

    public float lineHeight
    {
        get { return label != null ? label.fontSize + label.spacingY : 20f; }
    }

    // A label of size 0 and no spacing would divide by zero; every sum over
    // lines uses at least one unit per line.
    private float rowHeight { get { return Mathf.Max(1f, lineHeight); } }

    private int rows
    {
        get { return Mathf.Max(0, Mathf.FloorToInt(label.height / rowHeight)); }
    }

    public int scrollableLines
    {
        get { return isUsable ? Mathf.Max(0, totalLines - rows) : 0; }
    }

    public UITextParagraph[] paragraphStorage { get { return paragraphs.buffer; } }

    public void Add(string text)
    {
        UITextParagraph p;
        if (paragraphs.size < paragraphLimit)
        {
            p = new UITextParagraph();
        }
        else
        {
            p = paragraphs.buffer[0];
            paragraphs.RemoveAt(0);
        }
        p.text = text;
        paragraphs.Add(p);
        Rebuild();
    }

    public void Clear()
    {
        paragraphs.Clear();
        totalLines = 0;
        UpdateVisibleText();
    }

    private void OnScroll(float delta)
    {
        int n = scrollableLines;
        if (n > 0) scrollValue = scrollPosition - delta * rowHeight / n;
    }

    private void OnDrag(Vector2 delta)
    {
        int n = scrollableLines;
        if (n > 0) scrollValue = scrollPosition + delta.y / rowHeight / n;
    }

    public void OnScrollBarChange()
    {
        if (UIProgressMeter.current != null) scrollPosition = UIProgressMeter.current.value;
        UpdateVisibleText();
    }

    protected void Rebuild()
    {
        if (!isUsable) return;
        label.ApplyLayoutSettings();
        // Wrapping never cuts: the box chooses the lines it shows.
        UITextLayout.boxHeight = 1000000;
        UITextLayout.lineLimit = 0;
        totalLines = 0;
        for (int i = 0; i < paragraphs.size; ++i)
        {
            UITextParagraph p = paragraphs.buffer[i];
            string wrapped;
            UITextLayout.Wrap(p.text ?? "", out wrapped, true);
            p.lines = wrapped.Split(lineBreaks);
            totalLines += p.lines.Length;
        }
        UIScrollMeter meter = scrollBar as UIScrollMeter;
        if (meter != null) meter.barSize = totalLines == 0 ? 1f : 1f - (float)scrollableLines / totalLines;
        UpdateVisibleText();
    }

    protected void UpdateVisibleText()
    {
        if (!isUsable) return;
        if (totalLines == 0)
        {
            label.text = "";
            return;
        }
        int room = rows;
        int skip = Mathf.Max(0, (int)System.Math.Round(scrollPosition * Mathf.Max(0, totalLines - room), System.MidpointRounding.ToEven));
        System.Text.StringBuilder shown = new System.Text.StringBuilder();
        for (int i = 0; i < paragraphs.size && room > 0; ++i)
        {
            string[] lines = paragraphs.buffer[i].lines;
            if (lines == null) continue;
            for (int j = 0; j < lines.Length && room > 0; ++j)
            {
                if (skip > 0)
                {
                    skip--;
                    continue;
                }
                if (shown.Length > 0) shown.Append(Separator);
                shown.Append(lines[j]);
                room--;
            }
        }
        label.text = shown.ToString();
    }

    private void Start()
    {
        if (label == null) label = GetComponent<UITextLabel>();
        if (scrollBar != null) UIEventCallback.Add(scrollBar.changeCallbacks, OnScrollBarChange);
        if (label != null)
        {
            label.overflowMode = UITextLabel.Overflow.Truncate;
            label.pivot = boxStyle == ChatStyle ? UIWidget.Pivot.BottomLeft : UIWidget.Pivot.TopLeft;
        }
        scrollValue = boxStyle == ChatStyle ? 1f : 0f;
    }

    private void Update()
    {
        if (!isUsable) return;
        if (label.width == lastLabelWidth && label.height == lastLabelHeight) return;
        lastLabelWidth = label.width;
        lastLabelHeight = label.height;
        Rebuild();
    }
}
