// A ranking board inside the guild: a fixed column of rows filled from one
// of the guild manager's rankings. Of a ranking of ten entries or fewer
// every entry is visited, of a longer one as many as the board has rows;
// an entry whose value is 0 leaves its row as it was.
using System;
using System.Collections.Generic;
using NuvraEngine;

// One row of a board: the name, the value and a badge with the VIP level.
public class GuildRankRow : MonoBehaviour
{
    public const string BadgeLabelChild = "Label";
    public const string BadgePrefix = "VIP";
    public const float BadgeGap = 37f;

    public UITextLabel nameLabel;
    public UITextLabel valueLabel;
    public GameObject badge;
    // The row's place in the ranking, from 1.
    public UITextLabel placeLabel;

    // The badge stands just right of the name's printed end.
    public void SetBadge(int n)
    {
        if (n < 1 || badge == null) return;
        if (nameLabel != null)
        {
            Vector3 at = badge.transform.localPosition;
            Vector3 name = nameLabel.transform.localPosition;
            float right = name.x + (1f - nameLabel.pivotOffset.x) * nameLabel.printedSize.x;
            badge.transform.localPosition = new Vector3(right + BadgeGap, at.y, at.z);
        }
        Transform child = badge.transform.Find(BadgeLabelChild);
        UITextLabel label = child == null ? null : child.GetComponent<UITextLabel>();
        if (label != null) label.text = BadgePrefix + n;
        badge.SetActive(true);
    }
}

public abstract class GuildRankBoard : MonoBehaviour
{
    public const int ShortList = 10;

    public struct Entry
    {
        public string name;
        public int value;
        public int badge;
    }

    public GuildRankRow[] rows = new GuildRankRow[0];

    protected abstract List<Entry> Ranking(GuildManager guilds);
    protected virtual bool HasBadges { get { return true; } }

    public void Show() { Fill(Ranking(GuildManager.GetInstance())); }

    // The places of the rows a ranking fills: of a short list every entry,
    // of a longer one as many as there are rows, never past the rows; an
    // entry whose value is 0 fills none.
    public static List<int> FilledRows(List<Entry> ranking, int rowCount)
    {
        List<int> filled = new List<int>();
        if (ranking == null) return filled;
        int visited = Math.Min(ranking.Count <= ShortList ? ranking.Count : rowCount, rowCount);
        for (int i = 0; i < visited; i++) if (ranking[i].value != 0) filled.Add(i);
        return filled;
    }

    public void Fill(List<Entry> ranking)
    {
        if (rows == null) return;
        foreach (int i in FilledRows(ranking, rows.Length))
        {
            Entry e = ranking[i];
            GuildRankRow row = rows[i];
            if (row == null) continue;
            if (row.nameLabel != null)
            {
                row.nameLabel.markupEnabled = false;
                row.nameLabel.text = e.name ?? "";
            }
            if (row.valueLabel != null) row.valueLabel.text = e.value.ToString();
            if (row.placeLabel != null) row.placeLabel.text = (i + 1).ToString();
            if (HasBadges) row.SetBadge(e.badge);
            row.gameObject.SetActive(true);
        }
    }
}
