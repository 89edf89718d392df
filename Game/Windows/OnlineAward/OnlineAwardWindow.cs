// Every unclaimed online award as a row with its title, prize, text and
// claim button, and the player's online time; the window closes itself once
// nothing is left to claim.
using System;
using NuvraEngine;

public class OnlineAwardWindow : TitledWindow
{
    public const string TitleKey = "title_online_award";
    public const string OnlineTimeKey = "online_award_time";
    public const float RowPitch = 160f;
    public override string TitleTextKey { get { return TitleKey; } }

    public GameObject rowParent;
    public UITextLabel onlineTimeLabel;
    public GameObject rowPrefab;
    [NonSerialized] public WindowBase opener;
    [NonSerialized] public OnlineAwardItem[] rows;
    [NonSerialized] public Timer tickTimer;

    public void Init(WindowBase opener)
    {
        this.opener = opener;
        OnTick();
        tickTimer = TimerManager.get_Instance().CreateTimer(1000);
        tickTimer.SetOnTick(OnTick);
        tickTimer.Start();
    }

    public override void OnBegin()
    {
        Rebuild();
        MaskWindow.Unlock();
    }

    public override void OnDestroyHook()
    {
        if (tickTimer == null) return;
        TimerManager.get_Instance().RemoveTimer(tickTimer);
        tickTimer = null;
    }

    public void OnTick()
    {
        // A window whose object is gone stops its tick.
        if (isDestroyed || (HasObject && this == null))
        {
            OnDestroyHook();
            return;
        }
        if (HasObject && !gameObject.activeInHierarchy) return;
        if (onlineTimeLabel != null)
            onlineTimeLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(OnlineTimeKey,
                TimeKit.FormatClock(OnlineAwardManager.GetInstance().GetOnlineSeconds() * 1000.0));
        if (rows == null) return;
        foreach (OnlineAwardItem r in rows) if (r != null) r.RefreshButton();
    }

    public void Rebuild()
    {
        if (rowParent != null) SceneLoader.DestroyComponentsInChildren<OnlineAwardItem>(rowParent);
        OnlineAwardEntry[] list = OnlineAwardManager.GetInstance().GetUnclaimedAwards();
        if (list.Length == 0)
        {
            rows = new OnlineAwardItem[0];
            CloseWindow();
            return;
        }
        rows = new OnlineAwardItem[list.Length];
        if (rowParent == null || rowPrefab == null) return;
        for (int i = 0; i < list.Length; i++)
        {
            GameObject row = UIToolkitUtil.AddChild(rowParent, rowPrefab);
            row.SetActive(true);
            row.transform.localPosition = new Vector3(0f, -RowPitch * i, 0f);
            rows[i] = row.GetComponent<OnlineAwardItem>();
            if (rows[i] != null) rows[i].Init(this, list[i]);
        }
    }

    public void OnAwardClaimed()
    {
        Rebuild();
        MainMenuWindow menu = opener as MainMenuWindow;
        MissionMainWindow mission = opener as MissionMainWindow;
        if (menu != null && !menu.isDestroyed) menu.RefreshOnlineAward();
        else if (mission != null && !mission.isDestroyed) mission.RefreshOnlineAward();
    }
}
