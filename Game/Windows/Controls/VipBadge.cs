// A player's VIP level as it stands beside a name: the level's badge, whose
// picture already reads "VIP" and the level, with the level's own label
// kept quiet so the row does not say the level twice. Only where the badge
// cannot draw that level (a level the sheet has no badge for, or no badge
// widget at all) does the label stand, and then it says what it counts:
// "VIP 16", never a bare "16". No VIP level shows neither.
using NuvraEngine;

public static class VipBadge
{
    public const string SpritePrefix = "vip_";
    public const string ValueTextKey = "vip_badge_value";

    public static string SpriteName(int vip) { return vip > 0 ? SpritePrefix + vip : null; }

    // Whether the badge widget has a picture for the level.
    public static bool CanDraw(UIAtlasSprite badge, int vip)
    {
        if (badge == null || vip <= 0) return false;
        UISpriteSheet sheet = badge.sheet;
        return sheet != null && sheet.GetSprite(SpriteName(vip)) != null;
    }

    public static string ValueText(int vip)
    {
        return TextTableManager.GetInstance().GetTextWithOneArg(ValueTextKey, vip.ToString());
    }

    public static void Show(int vip, UIAtlasSprite badge, UITextLabel value)
    {
        bool drawn = CanDraw(badge, vip);
        if (badge != null)
        {
            badge.gameObject.SetActive(drawn);
            if (drawn) badge.spriteName = SpriteName(vip);
        }
        if (value == null) return;
        value.text = vip > 0 ? ValueText(vip) : "";
        bool alone = vip > 0 && !drawn;
        value.gameObject.SetActive(alone);
        // Standing alone, the words take the badge's place, wide enough
        // for them.
        if (!alone || badge == null || badge.transform.parent != value.transform.parent) return;
        value.transform.localPosition = badge.transform.localPosition;
        if (value.width < AloneWidth) value.width = AloneWidth;
    }

    public const int AloneWidth = 64;
}
