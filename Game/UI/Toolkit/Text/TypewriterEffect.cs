// Reveals a label's text a character at a time: at a set rate, with extra
// pauses after sentence ends and line breaks, optionally fading each new run
// in through alpha markup, and optionally keeping the label at its final
// size with the rest hidden. When everything shows it runs its callbacks.
using System.Collections.Generic;
using System.Text;
using NuvraEngine;

public class TypewriterEffect : MonoBehaviour
{
    public struct FadeEntry
    {
        public int index;
        public string text;
        public float alpha;
    }

    // Text after it takes its place but is not seen.
    private const string HiddenMarkup = "[00]";

    public static TypewriterEffect current;

    public UIDragScroller scrollView;
    public List<UIEventCallback> doneCallbacks = new List<UIEventCallback>();
    [System.NonSerialized] private UITextLabel label;
    [System.NonSerialized] private string fullText = "";
    [System.NonSerialized] private UIBufferList<FadeEntry> fades = new UIBufferList<FadeEntry>();
    public int revealRate = 20;
    public float fadeSeconds;
    public float sentencePause;
    public float lineBreakPause;
    public bool reserveFullSize;
    [System.NonSerialized] private int offset;
    [System.NonSerialized] private float nextCharTime;
    [System.NonSerialized] private bool needsReset = true;
    [System.NonSerialized] private bool mIsRunning;

    public bool isRunning { get { return mIsRunning; } }

    public void Restart() { needsReset = true; }

    private void OnEnable()
    {
        needsReset = true;
        mIsRunning = true;
    }

    private string PlainText()
    {
        string shown = fullText.Substring(0, offset);
        return reserveFullSize ? shown + HiddenMarkup + fullText.Substring(offset) : shown;
    }

    private void Finish()
    {
        current = this;
        try { UIEventCallback.Execute(doneCallbacks); }
        finally { current = null; }
    }

    public void ShowAllNow()
    {
        if (!mIsRunning) return;
        mIsRunning = false;
        if (!needsReset)
        {
            offset = fullText.Length;
            fades.Clear();
            if (label != null) label.text = fullText;
        }
        if (reserveFullSize && scrollView != null) scrollView.SyncFromBars();
        Finish();
    }

    private void Update()
    {
        if (!mIsRunning) return;
        if (needsReset)
        {
            offset = 0;
            needsReset = false;
            label = GetComponent<UITextLabel>();
            fullText = label != null ? label.processedText ?? "" : "";
            fades.Clear();
            if (reserveFullSize && scrollView != null) scrollView.SyncFromBars();
        }
        float now = UIUnscaledClock.now;
        if (offset < fullText.Length && now >= nextCharTime)
        {
            int start = offset;
            revealRate = Mathf.Max(1, revealRate);
            while (UITextLayout.ReadTag(fullText, ref offset)) { }
            offset = Mathf.Min(offset + 1, fullText.Length);
            float delay = 1f / revealRate;
            char c = start < fullText.Length ? fullText[start] : '\n';
            if (c == '\n') delay += lineBreakPause;
            else if ((start + 1 == fullText.Length || fullText[start + 1] <= ' ') && (c == '.' || c == '!' || c == '?'))
                delay += sentencePause;
            nextCharTime = now + delay;
            if (fadeSeconds == 0f)
            {
                if (label != null) label.text = PlainText();
                if (!reserveFullSize && scrollView != null) scrollView.SyncFromBars();
            }
            else
            {
                FadeEntry e = new FadeEntry();
                e.index = start;
                e.text = fullText.Substring(start, offset - start);
                e.alpha = 0f;
                fades.Add(e);
            }
        }

        if (fades.size == 0)
        {
            if (offset == fullText.Length)
            {
                mIsRunning = false;
                Finish();
            }
            return;
        }
        for (int i = 0; i < fades.size;)
        {
            FadeEntry e = fades.buffer[i];
            e.alpha += UIUnscaledClock.delta / fadeSeconds;
            if (e.alpha >= 1f) fades.RemoveAt(i);
            else
            {
                fades.buffer[i] = e;
                ++i;
            }
        }
        if (label == null) return;
        if (fades.size == 0)
        {
            label.text = PlainText();
            return;
        }
        StringBuilder sb = new StringBuilder(fullText.Substring(0, fades.buffer[0].index));
        for (int i = 0; i < fades.size; ++i)
        {
            FadeEntry e = fades.buffer[i];
            sb.Append('[').Append(UITextLayout.FormatAlpha(e.alpha)).Append(']').Append(e.text);
        }
        if (reserveFullSize) sb.Append(HiddenMarkup).Append(fullText.Substring(offset));
        label.text = sb.ToString();
    }
}
