// A secret realm's ranking: a row a member (VIP badge, name, score, place,
// a medal for the first three), under the title of its mode; its close
// runs the opener's callback.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildMijingRankWindow : WindowBase
{
    public const string CloseName = "close";
    public const string RealmTitleTextKey = "guild_realm_ranking";
    public const string OtherTitleTextKey = "guild_realm_point_ranking";

    public GameObject rankItemPrefab;
    public GuildMijingRankListView rankListView;
    public UITextLabel rankTitle;
    [NonSerialized] public Action closeCallback;

    public void Init(List<GuildMijingRankData> list, int mode, Action callback)
    {
        if (rankTitle != null) rankTitle.text = WindowManager.Text(mode == 1 ? RealmTitleTextKey : OtherTitleTextKey);
        if (rankListView != null) rankListView.SetList(list, rankItemPrefab);
        closeCallback = callback;
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string name)
    {
        if (name != CloseName) return;
        CloseWindow();
        if (closeCallback != null) closeCallback();
    }
}
