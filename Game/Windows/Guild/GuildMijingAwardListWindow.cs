// The prizes of the secret realm a member looked into, each with its queue
// of applicants and his own place; an entry opens its queue.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildMijingAwardListWindow : WindowBase
{
    public const string CloseName = "close";

    public GameObject itemPrefab;
    public GuildMijingAwardListView awardListView;

    public void Init(PrizeSample[] prizes, List<GuildMijingAwardData> awards)
    {
        if (awardListView != null) awardListView.Fill(prizes, awards, this);
    }

    public override void Refresh()
    {
        if (awardListView != null) awardListView.Refresh();
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void PlayOpenSound() { BackGroundWindow.ChangeTo(GuildMijingWindow.BackgroundName); }

    // An entry's own tap opens its queue.
    public override void ButtonClicked(GameObject button)
    {
        GuildMijingAwardItem item = button == null ? null : button.GetComponent<GuildMijingAwardItem>();
        if (item != null) item.OpenApplyList();
        else base.ButtonClicked(button);
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
