// One fight point on a secret realm's map: its name, the card icon of the
// enemy that leads it, and how far it is cleared (0 to 100), in words and
// as a filling bar. Its tap opens the point's fight window.
using System;
using NuvraEngine;

public class GuildMijingFightPointButton : ButtonBase
{
    // How far the point is cleared, said as such.
    public const string ClearedTextKey = "guild_realm_point_cleared";
    // The boss point is drawn larger than the others; its name says why.
    public const string BossNameTextKey = "guild_realm_point_boss_name";
    public UITextLabel nameLabel;
    public UITextLabel valueLabel;
    public UIAtlasSprite fillImage;
    public UITextureImage icon;
    [NonSerialized] public GuildMijingWindow owner;
    [NonSerialized] public GuildMijingInfo realm;
    [NonSerialized] public GuildMijingInfo2 state;
    [NonSerialized] public GuildMijingPointInfo point;
    [NonSerialized] public int value;

    public void SetData(GuildMijingInfo r, GuildMijingInfo2 s, GuildMijingPointInfo p)
    {
        realm = r;
        state = s;
        point = p;
        GuildMijingEntry entry = s == null || p == null ? null : s.FindPoint(p.text1);
        value = entry == null ? 0 : Math.Max(0, Math.Min(100, entry.value));
        if (nameLabel != null)
            nameLabel.text = p == null ? "" : p.text8 == GuildMijingWindow.BossKind ? TextTableManager.GetInstance().GetTextWithOneArg(BossNameTextKey, p.text1) : p.text1;
        if (valueLabel != null) valueLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(ClearedTextKey, value);
        if (fillImage != null) fillImage.fillAmount = value / 100f;
        Card leader = p == null || p.cards.Count == 0 ? null : p.cards[0];
        if (icon != null && leader != null) ResourcesManager.get_Instance().LoadBundle(RoleView.IconPrefix + leader.GetIconId(), icon);
    }

    // The point's own tap: the window's handler is not asked, since points
    // are named by the realm's table.
    public override void DoClickCallback()
    {
        base.DoClickCallback();
        GuildMijingInfo r = realm;
        GuildMijingInfo2 s = state;
        GuildMijingPointInfo p = point;
        if (p == null || s == null) { MaskWindow.Unlock(); return; }
        WindowManager.get_Instance().OpenPopupWithCallback<GuildMijingFightPointWindow>(delegate(GuildMijingFightPointWindow w) { w.Init(r, s, p); });
    }
}
