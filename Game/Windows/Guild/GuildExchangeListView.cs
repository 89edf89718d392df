// The guild's exchanges, a row each: what the member takes, its price in
// guild contribution, what its limit leaves of the times the member has
// taken it, and the exchange button. An exchange goes once at a time; one
// at its limit or past the member's contribution is told and sends
// nothing, and the server's answer adds the times and takes the price.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildExchangeListView : GuildLinesView
{
    // The exchange table's category of the guild's exchanges.
    public const int GuildCategory = 8;
    // The cost type of guild contribution.
    public const int ContributionCost = 11;
    public const int MaxRows = 8;
    public const string LimitTextKey = "guild_exchange_limit";
    public const string ShortTextKey = "guild_exchange_short";
    public const string NoneTextKey = "guild_no_exchange";

    public GameObject rowTemplate;
    public GameObject rowRoot;
    public float rowSpacing = 56f;
    [NonSerialized] public List<GuildExchangeRow> rows = new List<GuildExchangeRow>();
    [NonSerialized] public Action onExchanged;

    public static List<ExchangeSample> GuildExchanges()
    {
        List<ExchangeSample> found = new List<ExchangeSample>();
        ExchangeSampleManager table = ExchangeSampleManager.GetInstance();
        foreach (int id in table.GetAllSids())
        {
            ExchangeSample e = table.GetSample(id);
            if (e != null && e.category == GuildCategory) found.Add(e);
        }
        return found;
    }

    // The contribution an exchange asks once.
    public static int Price(ExchangeSample e)
    {
        int price = 0;
        foreach (ExchangeCost c in e.costs) if (c != null && c.type == ContributionCost) price += c.num;
        return price;
    }

    // The times the limit leaves; -1 for an exchange without a limit.
    public static int Left(int limit, int taken) { return limit > 0 ? Math.Max(0, limit - taken) : -1; }

    // The refusal's text key, or null when the exchange may go.
    public static string Refusal(int left, int price, long contribution)
    {
        if (left == 0) return LimitTextKey;
        if (contribution < price) return ShortTextKey;
        return null;
    }

    public void Refresh()
    {
        List<ExchangeSample> all = GuildExchanges();
        List<ExchangeSample> shown = GuildRows.Capped(all, MaxRows, n => "guild exchanges: " + n + " for " + MaxRows + " rows, the rest left out");
        List<string> names = new List<string>();
        foreach (ExchangeSample e in shown) names.Add(e.name);
        if (shown.Count == 0) ShowLines(new List<string> { WindowManager.Text(NoneTextKey) });
        else
        {
            lines = names;
            GuildText.ShowPlain(linesLabel, "");
        }
        GuildRows.Fill<GuildExchangeRow, ExchangeSample>(rows, shown, rowTemplate, rowRoot, rowSpacing, (row, e) => row.SetExchange(e, this));
    }

    public void Exchange(ExchangeSample e)
    {
        if (e == null)
        {
            MaskWindow.Unlock();
            return;
        }
        GuildManager m = GuildManager.GetInstance();
        int price = Price(e);
        string refusal = Refusal(Left(e.limit, m.ExchangedTimes(e.sid)), price, m.guild == null ? 0 : m.guild.contribution);
        if (refusal != null)
        {
            WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(refusal));
            return;
        }
        GuildExchangeListView self = this;
        PortRegistry.get_Instance().GetPort<GuildExchangePort>().Access(e.sid, 1, delegate(int id, int times)
        {
            GuildManager g = GuildManager.GetInstance();
            if (g.exchangeCounts == null) g.exchangeCounts = new Dictionary<int, int>();
            g.exchangeCounts[id] = g.ExchangedTimes(id) + times;
            if (g.guild != null) g.guild.contribution = Math.Max(0, g.guild.contribution - price * times);
            if (self != null && self.gameObject != null) foreach (GuildExchangeRow r in self.rows) if (r != null) r.Refresh();
            if (self != null && self.onExchanged != null) self.onExchanged();
            MaskWindow.Unlock();
        });
    }
}
