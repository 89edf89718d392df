// One member of the guild's member list: name (another player's text, shown
// as text only), job and level. A manager's tap on another member
// opens the member's management, whose close reloads the member list.
using System;
using NuvraEngine;

public class GuildMemberRow : MonoBehaviour
{
    public UITextLabel nameLabel;
    public UITextLabel jobLabel;
    public UITextLabel valueLabel;
    [NonSerialized] public GuildMember member;

    public void SetMember(GuildMember m)
    {
        member = m;
        GuildText.ShowPlain(nameLabel, m.name);
        if (jobLabel != null) jobLabel.text = GuildMainJoinWindow.JobText(m.position);
        if (valueLabel != null) valueLabel.text = m.value1.ToString();
    }

    public static bool OpensManagement(Guild own, GuildMember m, string ownId)
    {
        return own != null && m != null && own.IsManager() && m.playerId != ownId;
    }

    public void OnClick()
    {
        GuildMember m = member;
        Guild own = GuildManager.GetInstance().guild;
        if (!OpensManagement(own, m, PlayerManager.GetInstance().player.uid))
        {
            MaskWindow.Unlock();
            return;
        }
        WindowManager.get_Instance().OpenPopupWithCallback<GuildManagerWindow>(delegate(GuildManagerWindow w)
        {
            w.Init(m.playerId, m.name);
            w.onClosedCallbacks.Add(delegate
            {
                GuildMemberWindow list = WindowManager.get_Instance().FindWindow<GuildMemberWindow>();
                if (list != null && !list.isDestroyed) list.Refresh();
            });
        });
    }
}
