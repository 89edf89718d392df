// The guild's prizes, read only; opened from the guild home.
using System.Collections.Generic;
using NuvraEngine;

public class GuildPrizeWindow : WindowBase
{
    public const string CloseName = "prizeClose";

    public GameObject prizeRowPrefab;
    public GuildPrizeListView prizeListView;

    public override void OnBegin() { MaskWindow.Unlock(); }

    // A prize table that fails to load is logged and shows no prizes.
    public void ShowPrizes()
    {
        if (prizeListView == null) return;
        prizeListView.owner = this;
        List<GuildPrizeRecord> rows;
        try { rows = GuildPrizeTable.GetInstance().GetRows(); }
        catch (ConfigException e)
        {
            EngineLog.LogError("guild prizes: " + e.Message);
            rows = new List<GuildPrizeRecord>();
        }
        prizeListView.Fill(rows);
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
