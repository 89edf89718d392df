// One fight point on a secret realm's map: its name and how far it is
// cleared (0 to 100). Its tap opens the point's fight window.
using System;
using NuvraEngine;

public class GuildMijingPointItem : MonoBehaviour
{
    public UITextLabel nameLabel;
    public UITextLabel valueLabel;
    [NonSerialized] public GuildMijingWindow owner;
    [NonSerialized] public GuildMijingInfo realm;
    [NonSerialized] public GuildMijingInfo2 state;
    [NonSerialized] public GuildMijingPointInfo point;
    [NonSerialized] public int value;

    public void Setup(GuildMijingInfo r, GuildMijingInfo2 s, GuildMijingPointInfo p)
    {
        realm = r;
        state = s;
        point = p;
        GuildMijingEntry entry = s == null || p == null ? null : s.FindPoint(p.text1);
        value = entry == null ? 0 : entry.value;
        if (nameLabel != null) nameLabel.text = p == null ? "" : p.text1;
        if (valueLabel != null) valueLabel.text = value + "%";
    }

    public void OnClick()
    {
        GuildMijingInfo r = realm;
        GuildMijingInfo2 s = state;
        GuildMijingPointInfo p = point;
        if (p == null || s == null) { MaskWindow.Unlock(); return; }
        WindowManager.get_Instance().OpenPopupWithCallback<GuildMijingFightPointWindow>(delegate(GuildMijingFightPointWindow w) { w.Init(r, s, p); });
    }
}
