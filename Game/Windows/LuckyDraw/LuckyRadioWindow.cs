// The broadcasts of the lucky draws: a line for each result another player
// drew, "name,count,card sample id", under the broadcast title of its kind,
// and the close button. The lines scroll inside the room between the title
// and the close, so a full channel stands clear of both, and a head over or
// under the column shows while lines lie above or below its view; with no
// line the window says there is none. The title's mark pulses while it is
// shown.
using System;
using NuvraEngine;

public class LuckyRadioWindow : WindowBase
{
    public const string CloseName = "close";
    public const string TitleTextKey = "lucky_radio_title";
    public const string StarSoulTitleTextKey = "lucky_radio_title_3";
    public const char Separator = ',';
    public const int CardKind = 1;
    public const int StarSoulKind = RadioLineView.StarSoulKind;

    public UITextLabel titleLabel;
    public UIWidget pulseWidget;
    public GameObject linePrefab;
    public GameObject lineGrid;
    public UITextLabel emptyLabel;
    public ScrollHintArrows moreHints;
    [NonSerialized] public string[] lines = new string[0];
    // The lines that made a row, and those that could not be read.
    [NonSerialized] public int shownLines;
    [NonSerialized] public int skippedLines;

    public void Init(string[] shown)
    {
        if (titleLabel != null) titleLabel.text = TextTableManager.GetInstance().GetText(TitleTextKey);
        MakeLines(shown, 0);
    }

    // Kind 3's title is its own, kind 1's the plain one; any other kind keeps
    // the title as it was.
    public void InitWithKind(string[] shown, int kind)
    {
        string key = kind == StarSoulKind ? StarSoulTitleTextKey : kind == CardKind ? TitleTextKey : null;
        if (key != null && titleLabel != null) titleLabel.text = TextTableManager.GetInstance().GetText(key);
        MakeLines(shown, kind);
    }

    // A line is read as its three parts; one cut short or with a part that
    // is not a number makes no row and is logged.
    public static bool TryParseLine(string line, out string name, out int count, out int sid)
    {
        name = null;
        count = 0;
        sid = 0;
        string[] parts = line == null ? new string[0] : line.Split(Separator);
        if (parts.Length < 3 || !int.TryParse(parts[1], out count) || !int.TryParse(parts[2], out sid)) return false;
        name = parts[0];
        return true;
    }

    // Kind 0 is the plain line of Init; a kind given shows its own item.
    private void MakeLines(string[] shown, int kind)
    {
        lines = shown ?? new string[0];
        shownLines = 0;
        skippedLines = 0;
        foreach (string line in lines)
        {
            string name;
            int count, sid;
            if (!TryParseLine(line, out name, out count, out sid))
            {
                skippedLines++;
                Log.Warn("lucky radio: the broadcast line \"" + line + "\" is not name,count,card");
                continue;
            }
            shownLines++;
            if (linePrefab == null || lineGrid == null) continue;
            GameObject row = UIToolkitUtil.AddChild(lineGrid, linePrefab);
            row.SetActive(true);
            RadioLineView view = row.GetComponent<RadioLineView>();
            if (view == null) continue;
            if (kind == StarSoulKind) view.ShowItemLine(name, count, sid, kind);
            else view.ShowCardLine(name, count, sid);
        }
        UIChildLayout layout = lineGrid == null ? null : lineGrid.GetComponent<UIChildLayout>();
        if (layout != null) layout.Reposition();
        if (emptyLabel != null) emptyLabel.gameObject.SetActive(shownLines == 0);
        if (moreHints != null) moreHints.Refresh();
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public void Update()
    {
        if (pulseWidget != null) pulseWidget.alpha = BehaviourBase.PulseValue();
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        MaskWindow.Unlock();
    }
}
