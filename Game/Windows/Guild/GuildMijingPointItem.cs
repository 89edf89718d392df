// One fight point on a secret realm's map: its name and how far it is
// cleared (0 to 100). Its tap tells the point's state; its fight window is
// not in this game yet.
using System;
using NuvraEngine;

public class GuildMijingPointItem : MonoBehaviour
{
    public const string PointTextKey = "guild_realm_point";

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
        if (point == null) { MaskWindow.Unlock(); return; }
        WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetTextWithTwoArgs(PointTextKey, point.text2, value));
    }
}
