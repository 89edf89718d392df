// The ranking ticker of a lucky-draw activity: one line a ranking record
// (place, name, value) under the button, at most MaxLines; a tap opens the
// ranking window on the same records over its own window, whose close shows
// that window again. The activity's records carry names alone: the player's
// own place there is that of the first record in his name. A ranking that
// came back empty says so in the box.
using System;
using System.Collections;
using NuvraEngine;

public class RankTickerButton : ButtonBase
{
    public const int MaxLines = 3;
    public const string LineSeparator = ". ";
    public const string ValueSeparator = "  ";

    public GameObject lineTemplate;
    public GameObject lineParent;
    [NonSerialized] public int rankKind;
    [NonSerialized] public IList records;
    [NonSerialized] public int shownLines;

    public void Init(int kind, IList list, WindowBase owner)
    {
        rankKind = kind;
        records = list;
        SetOwnerWindow(owner);
        lockOnClick = false;
        if (lineParent == null || lineTemplate == null) return;
        Transform t = lineParent.transform;
        for (int i = t.childCount - 1; i >= 0; i--)
        {
            GameObject child = t.GetChild(i).gameObject;
            if (child != lineTemplate) Destroy(child);
        }
        shownLines = 0;
        if (list == null) return;
        for (int i = 0; i < list.Count && i < MaxLines; i++)
        {
            RankItemKind1 r = list[i] as RankItemKind1;
            if (r == null) continue;
            GameObject line = UIToolkitUtil.AddChild(lineParent, lineTemplate);
            line.name = GameUtil.FormatNumber(i + 1);
            line.transform.localPosition = new Vector3(0, -30f * i, 0);
            line.SetActive(true);
            UITextLabel label = line.GetComponent<UITextLabel>();
            if (label != null) GuildText.ShowPlain(label, (i + 1) + LineSeparator + r.name + ValueSeparator + r.value1);
            shownLines++;
        }
        // A ranking that came back empty says so in its box.
        if (shownLines == 0) ShowEmptyLine();
    }

    public const string EmptyLineName = "Empty";

    private void ShowEmptyLine()
    {
        GameObject line = UIToolkitUtil.AddChild(lineParent, lineTemplate);
        line.name = EmptyLineName;
        line.transform.localPosition = Vector3.zero;
        line.SetActive(true);
        UITextLabel label = line.GetComponent<UITextLabel>();
        if (label != null) label.text = TextTableManager.GetInstance().GetText(RankRowView.EmptyRankingTextKey);
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        int kind = rankKind;
        IList shown = records;
        Player me = PlayerManager.GetInstance().player;
        int own = OwnPlace(shown, me == null ? null : me.name);
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<RankWindow>(delegate(RankWindow w) { w.firstTab = 0; w.ShowRankPage(kind, shown, own); });
    }

    // The 1-based place of the first record named as the player, 0 when
    // none is (or the player has no name yet).
    public static int OwnPlace(IList list, string ownName)
    {
        if (list == null || string.IsNullOrEmpty(ownName)) return 0;
        for (int i = 0; i < list.Count; i++)
        {
            RankItemKind1 r = list[i] as RankItemKind1;
            if (r != null && r.name == ownName) return i + 1;
        }
        return 0;
    }
}
