// One secret realm of the list: its name and state; the opening control
// asks how to pay (a plain member below the VIP level is refused), the
// entering control enters an opened realm at the level it needs.
using System;
using NuvraEngine;

public class GuildMijingStageItem : MonoBehaviour
{
    public const string OpenedTextKey = "guild_realm_opened";
    public const string ClosedTextKey = "guild_realm_closed";
    public const string VipTooLowTextKey = "guild_realm_vip_low";
    public const string LevelTooLowTextKey = "guild_realm_level_low";
    public const string NotOpenTextKey = "guild_realm_not_open";

    public UITextLabel nameLabel;
    public UITextLabel stateLabel;
    [NonSerialized] public GuildMijingInfo realm;
    [NonSerialized] public GuildMijingListWindow owner;

    public void SetData(GuildMijingInfo r, GuildMijingListWindow window)
    {
        realm = r;
        owner = window;
        Refresh();
    }

    // The row shows its realm again, as it stands now.
    public void Refresh()
    {
        if (realm == null) return;
        if (nameLabel != null) nameLabel.text = realm.name;
        if (stateLabel != null) stateLabel.text = WindowManager.Text(realm.open ? OpenedTextKey : ClosedTextKey);
    }

    public void OpenSelect()
    {
        GuildMijingInfo r = realm;
        Guild g = GuildManager.GetInstance().guild;
        if (g != null && g.position == 4 && PlayerManager.GetInstance().player.vipLevel < GuildMijingOpenSelectWindow.DiamondVipLevel)
        {
            WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(VipTooLowTextKey));
            return;
        }
        WindowManager.get_Instance().OpenPopupWithCallback<GuildMijingOpenSelectWindow>(delegate(GuildMijingOpenSelectWindow w) { w.Init(r); });
    }

    public void OnEnter()
    {
        GuildMijingInfo r = realm;
        WindowManager windows = WindowManager.get_Instance();
        if (r == null || !r.open) windows.ShowMessageLine(WindowManager.Text(NotOpenTextKey));
        else if (PlayerManager.GetInstance().player.level < r.requiredLevel)
            windows.ShowMessageLine(TextTableManager.GetInstance().GetTextWithOneArg(LevelTooLowTextKey, r.requiredLevel));
        else
        {
            GuildMijingManager.GetInstance().current = r;
            GuildMijingManager.GetInstance().EnterRealm();
        }
    }
}
