// The lucky draw list: the player's gems over the draws open now; a row
// opens its draw. Its close leads back to the main menu.
using System;
using NuvraEngine;

public class LuckyDrawListWindow : TitledWindow
{
    public const string TitleKey = "title_lucky_draw_list";
    public const string BackgroundName = "bg_lucky_draw";
    public override string TitleTextKey { get { return TitleKey; } }

    public LuckyDrawListView listView;
    // The draw button the list view makes its column of.
    public GameObject entryPrefab;
    public UITextLabel gemsLabel;
    [NonSerialized] public bool returnOnClose = true;

    public override void OnBegin()
    {
        RefreshList();
        MaskWindow.Unlock();
    }

    public void RefreshList()
    {
        if (listView == null) return;
        listView.drawWindow = this;
        listView.Show();
    }

    public override void Refresh() { RefreshList(); }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        if (gemsLabel != null) gemsLabel.text = PlayerManager.GetInstance().player.currency2.ToString();
        BackGroundWindow.ChangeTo(BackgroundName);
    }

    public override void ButtonClicked(string name)
    {
        if (name != CloseButton) return;
        if (!returnOnClose) CloseWindow();
        else WindowManager.get_Instance().OpenMainWindow();
    }
}
