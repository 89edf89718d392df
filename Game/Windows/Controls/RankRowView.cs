// One row of a ranking: its number, up to three cells filled by the
// ranking kind, the badge after the player's name, the medal of the first
// three and the highlight on the player's own row.
using NuvraEngine;

public class RankRowView : BehaviourBase
{
    public const string EmptyRankingTextKey = "rank_list_empty";
    public const string FirstMedalSpriteName = "medal_1";
    public const string SecondMedalSpriteName = "medal_2";
    public const string ThirdMedalSpriteName = "medal_3";
    public const string HighlightSpriteName = "rank_own_row";
    public const string BadgePrefix = "vip_";
    public const char LadderTextSeparator = '+';
    public const char BadgeCut = ']';
    public const string KindSevenPrefix = "x";
    public const string CellThreePrefix = "+";
    public const int LadderCardAction = 99;

    // What a record shows in the three cells of its kind; a null third text
    // hides the third cell.
    public struct Cells
    {
        public string name;
        public int badge;
        public int nameAction;
        public string second;
        public int secondAction;
        public string third;
        public bool none;
    }

    public Collider[] cellColliders;
    public UITextLabel[] cellLabels;
    public UIAtlasSprite highlightSprite;
    public UIAtlasSprite medalSprite;
    public UITextLabel badgeLabel;
    public GameObject badgeAnchor;
    public GameObject badgeOffset;
    public UIAtlasSprite badgeSprite;
    public GameObject badgeRoot;
    public WindowBase owner;
    public object record;
    public int index;
    public int kind;

    public static Cells CellsOf(int kind, object record)
    {
        Cells c = new Cells();
        if (kind == 8) { c.none = true; return c; }
        RankItemKind4 ladder = record as RankItemKind4;
        if (kind == 4 && ladder != null)
        {
            c.name = ladder.name;
            c.badge = ladder.value1;
            c.nameAction = 4;
            string text = ladder.text3 ?? "";
            int plus = text.IndexOf(LadderTextSeparator);
            c.second = plus < 0 ? text : text.Substring(0, plus);
            c.secondAction = LadderCardAction;
            c.third = plus < 0 ? null : text.Substring(plus + 1);
            return c;
        }
        string name;
        int main, badge;
        if (!MainValues(record, out name, out main, out badge)) { c.none = true; return c; }
        c.name = name;
        c.badge = badge;
        c.nameAction = kind;
        c.second = kind == 7 ? KindSevenPrefix + main : Shown(main);
        return c;
    }

    // A value as the player reads it: the plain number, with no padding.
    public static string Shown(int value) { return value.ToString(System.Globalization.CultureInfo.InvariantCulture); }

    private static bool MainValues(object record, out string name, out int main, out int badge)
    {
        name = null;
        main = badge = 0;
        RankItemKind1 r = record as RankItemKind1;
        if (r != null) { name = r.name; main = r.value1; badge = r.value2; return true; }
        RankItemGuild g = record as RankItemGuild;
        if (g != null) { name = g.name; main = g.value1; return true; }
        AwardRankItem1 a = record as AwardRankItem1;
        if (a != null) { name = a.name; main = a.value1; badge = a.value2; return true; }
        return false;
    }

    // The name as shown beside a badge: after the first "]" when there is a
    // badge, whole otherwise.
    public static string CutName(string name, int badge)
    {
        if (name == null) return "";
        if (badge < 1) return name;
        int cut = name.IndexOf(BadgeCut);
        return cut < 0 ? name : name.Substring(cut + 1);
    }

    // The badge's sprite: the prefix and the level as the atlas names it,
    // "vip_3", with no padding.
    public static string BadgeSprite(int badge) { return BadgePrefix + Shown(badge); }

    public static string MedalOf(int index)
    {
        switch (index)
        {
            case 0: return FirstMedalSpriteName;
            case 1: return SecondMedalSpriteName;
            case 2: return ThirdMedalSpriteName;
            default: return "";
        }
    }

    public void SetData(object value, int rankKind, int rowIndex)
    {
        record = value;
        kind = rankKind;
        index = rowIndex;
        if (value == null)
        {
            SetCell(1, TextTableManager.GetInstance().GetText(EmptyRankingTextKey), 0);
            if (highlightSprite != null) highlightSprite.gameObject.SetActive(false);
            return;
        }
        SetCell(0, Shown(rowIndex + 1), 0);
        Cells c = CellsOf(rankKind, value);
        if (!c.none)
        {
            SetCellWithIcon(1, c.name, c.badge, c.nameAction);
            SetCell(2, c.second, c.secondAction);
            if (rankKind == 4)
            {
                if (c.third == null) HideCell(3);
                else SetCell(3, c.third, 0);
            }
        }
        if (medalSprite != null)
        {
            medalSprite.spriteName = MedalOf(rowIndex);
            medalSprite.gameObject.SetActive(true);
        }
        RefreshOwnHighlight();
    }

    private void HideCell(int i)
    {
        if (cellLabels != null && i < cellLabels.Length && cellLabels[i] != null) cellLabels[i].gameObject.SetActive(false);
    }

    public void SetCell(int i, string value, int action)
    {
        if (cellColliders != null && i < cellColliders.Length && cellColliders[i] != null) cellColliders[i].enabled = action > 0;
        if (cellLabels == null || i >= cellLabels.Length || cellLabels[i] == null) return;
        UITextLabel label = cellLabels[i];
        if (action >= 1)
        {
            RankItemButton b = label.GetComponent<RankItemButton>();
            if (b == null && cellColliders != null && i < cellColliders.Length && cellColliders[i] != null)
                b = cellColliders[i].GetComponent<RankItemButton>();
            if (b != null) b.SetRow(this, action);
        }
        label.text = (i == 3 ? CellThreePrefix : "") + value;
        label.gameObject.SetActive(true);
    }

    public void SetCellWithIcon(int i, string text, int badge, int action)
    {
        if (badge < 1)
        {
            SetCell(i, text, action);
            if (badgeAnchor != null) badgeAnchor.SetActive(false);
            if (badgeRoot != null) badgeRoot.SetActive(false);
            return;
        }
        SetCell(i, CutName(text, badge), action);
        if (badgeLabel != null) badgeLabel.text = Shown(badge);
        if (i != 1 || badgeAnchor == null) return;
        UITextLabel label = cellLabels != null && cellLabels.Length > 1 ? cellLabels[1] : null;
        Vector3 p = badgeAnchor.transform.localPosition;
        float x = (label != null ? label.transform.localPosition.x + label.width / 2 : 0f)
            + (badgeOffset != null ? badgeOffset.transform.localPosition.x : 0f) - 7f;
        badgeAnchor.transform.localPosition = new Vector3(x, p.y, p.z);
        badgeAnchor.SetActive(false);
        if (badgeRoot != null)
        {
            badgeRoot.transform.localPosition = badgeAnchor.transform.localPosition;
            badgeRoot.SetActive(true);
        }
        if (badgeSprite != null) badgeSprite.spriteName = BadgeSprite(badge);
    }

    public void RefreshOwnHighlight()
    {
        if (highlightSprite == null) return;
        IOwnRankHolder holder = owner as IOwnRankHolder;
        int own = holder != null ? holder.OwnRank(kind) : 0;
        highlightSprite.spriteName = own == index + 1 ? HighlightSpriteName : "";
    }
}

// A window that knows the player's own 1-based position in the ranking it
// shows.
public interface IOwnRankHolder
{
    int OwnRank(int kind);
}
