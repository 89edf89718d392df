// The secret-realm building's window: the guild's realms with their
// opening and entry, the building's upgrade for a manager below its top
// level, the prize allocation and the rules.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildMijingListWindow : WindowBase
{
    public const string CloseName = "close";
    public const string UpgradeName = "upgrade";
    public const string AllocationName = "allocation";
    public const string RulesName = "rules";
    public const string OpenName = "open";
    public const string EnterName = "enter";
    public const string BackgroundName = "bg_guild";
    public const string RulesTextKey = "guild_realm_rules";
    // The secret realm's own building row: its sample is the one upgraded
    // here and its level is the one held against the top.
    public const string BuildingKey = GuildManager.ThirdKey;

    // The list window last shown; a refused entry asks it again.
    public static GuildMijingListWindow current;

    public GameObject openedEffectPrefab;
    public GuildMijingStageList realmListView;
    public GameObject upgradeButton;
    public GameObject besideButton;
    [NonSerialized] public GuildSample buildingSample;
    [NonSerialized] public Guild guild;

    public override void OnBegin()
    {
        current = this;
        // A realm opened (or otherwise changed) shows in its row at once: each
        // row follows its own realm.
        MaskWindow.Unlock();
        guild = GuildManager.GetInstance().guild;
        RequestState();
    }

    public void RequestState()
    {
        buildingSample = GuildSampleManager.GetInstance().GetSample(GameUtil.ParseInt(BuildingKey));
        // Titled as the building's button on the guild's home.
        SetTitle(GuildMainWindow.BuildingCaption(BuildingKey));
        PortRegistry.get_Instance().GetPort<GuildMijingListPort>().Access(OnStateLoaded);
        LayoutButtons();
    }

    public override void OnDestroyHook()
    {
        base.OnDestroyHook();
        if (current == this) current = null;
    }

    public void OnStateLoaded(List<GuildMijingInfo> realms)
    {
        if (isDestroyed) return;
        if (realmListView != null)
        {
            realmListView.owner = this;
            realmListView.Fill(realms);
        }
        MaskWindow.Unlock();
    }

    public void LayoutButtons()
    {
        bool upgradable = guild != null && guild.IsManager() && buildingSample != null
                          && GuildManager.GetInstance().GetBuildingLevel(BuildingKey) < buildingSample.maxLevel;
        if (upgradable) return;
        if (upgradeButton != null) upgradeButton.SetActive(false);
        if (besideButton != null)
        {
            Vector3 p = besideButton.transform.localPosition;
            besideButton.transform.localPosition = new Vector3(0f, p.y, p.z);
        }
    }

    public override void Refresh() { }

    public override void PlayOpenSound() { BackGroundWindow.ChangeTo(BackgroundName); }

    // A realm row's own controls act on its realm.
    public override void ButtonClicked(GameObject button)
    {
        GuildMijingStageItem row = button == null || button.transform.parent == null ? null : button.transform.parent.GetComponent<GuildMijingStageItem>();
        if (row != null && button.name == OpenName) row.OpenSelect();
        else if (row != null && button.name == EnterName) row.OnEnter();
        else base.ButtonClicked(button);
    }

    public override void ButtonClicked(string name)
    {
        try
        {
            switch (name)
            {
                case CloseName:
                    CloseWindow();
                    break;
                case UpgradeName:
                    GuildSample sample = buildingSample;
                    WindowManager.get_Instance().OpenPopupWithCallback<GuildBuildLevelUpWindow>(delegate(GuildBuildLevelUpWindow w) { w.Init(sample, RequestState); });
                    break;
                case AllocationName:
                    PortRegistry.get_Instance().GetPort<GuildMijingAllocationListPort>().Access(OnAllocationList);
                    break;
                case RulesName:
                    MessageWindow.Show(WindowManager.Text(RulesTextKey));
                    break;
                default:
                    MaskWindow.Unlock();
                    break;
            }
        }
        catch (Exception e)
        {
            EngineLog.LogError("guild realms: " + e);
            MaskWindow.Unlock();
        }
    }

    public void OnAllocationList(List<GuildMijingAllocationData> list)
    {
        if (!isDestroyed) GuildMijingAllocationWindow.OpenWith(list);
        MaskWindow.Unlock();
    }
}
