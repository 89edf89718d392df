// The first member ranking inside the guild: the members by their first
// ranking value, the most first; of the first ten, those whose value is not
// 0, each with its name, value and badge.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildMemberRankViewA : GuildLinesView
{
    public const int Rows = 10;
    public const string BadgePrefix = "x";

    protected virtual int Value(GuildMember m) { return m.value7; }
    protected virtual void Sort(GuildManager g) { g.SortMembersByValue7(); }

    public void Refresh()
    {
        GuildManager g = GuildManager.GetInstance();
        Sort(g);
        List<string> shown = new List<string>();
        foreach (GuildMember m in Top(g.members, Value, Rows))
            shown.Add(m.name + "  " + Value(m) + (m.value2 >= 1 ? "  " + BadgePrefix + m.value2 : ""));
        ShowLines(shown);
    }

    // The entries of the first rows, those whose value is 0 left out.
    public static List<GuildMember> Top(List<GuildMember> sorted, Func<GuildMember, int> value, int rows)
    {
        List<GuildMember> top = new List<GuildMember>();
        if (sorted == null) return top;
        for (int i = 0; i < sorted.Count && i < rows; i++)
            if (value(sorted[i]) != 0) top.Add(sorted[i]);
        return top;
    }
}
