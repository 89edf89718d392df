// The guild's buildings at a glance, with the guild's funds. Its back sends
// the guild's home below it to its first tab.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildBuildWindow : WindowBase
{
    public const string BackName = "back";

    public GuildLinesView buildingView;
    public UITextLabel fundsLabel;
    [NonSerialized] public Action openerCallback;

    public void Init(Action callback)
    {
        openerCallback = callback;
        Guild g = GuildManager.GetInstance().guild;
        if (fundsLabel != null) fundsLabel.text = (g == null ? 0 : g.funds).ToString();
        if (buildingView == null) return;
        List<string> lines = new List<string>();
        foreach (string key in GuildMainJoinWindow.BuildingKeys)
        {
            GuildSample s = GuildSampleManager.GetInstance().GetSample(GameUtil.ParseInt(key));
            lines.Add((s == null ? key : s.name) + GuildMainWindow.LevelPrefix + GuildManager.GetInstance().GetBuildingLevel(key));
        }
        buildingView.ShowLines(lines);
    }

    public override void Refresh() { Init(openerCallback); }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string name)
    {
        if (name != BackName)
        {
            MaskWindow.Unlock();
            return;
        }
        GuildMainJoinWindow home = previousWindow as GuildMainJoinWindow;
        CloseWindow();
        if (home != null && !home.isDestroyed) home.SwitchTab(GuildMainJoinWindow.InfoTab);
    }
}
