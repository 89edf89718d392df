// The row of a prop the player holds: its icon, quality frame, name in its
// quality's colour, the count and two lines of its description. A tap shows
// the prop's detail, which frees the screen; a gift pack's tap shows what
// it holds.
using System;
using System.Globalization;
using NuvraEngine;

public class PropListItem : ButtonBase
{
    public const string IconPrefix = ListItemButton.IconPrefix;
    public const string CountPrefix = PropAttrWindow.CountPrefix;
    public const string Ellipsis = "...";
    // The second line of the description shows at most this many characters.
    public const int SecondLineLength = 10;
    // Props of this type carry the type mark.
    public const int MarkedType = 9;

    public UITextLabel descLabel;
    public UITextLabel nameLabel;
    public UITextLabel countLabel;
    public UITextureImage iconTexture;
    public UIAtlasSprite qualityFrame;
    public GameObject typeMark;
    // The row's use button, given the row's prop and owner.
    public PropUseButton useButton;
    [NonSerialized] public Prop prop;

    // The description's first line, then its second cut to ten characters
    // and the ellipsis; lines after the second are not shown.
    public static string CutDescription(string description)
    {
        string[] parts = (description ?? "").Split('\n');
        if (parts.Length < 2) return parts[0];
        string second = parts[1];
        if (second.Length > SecondLineLength) second = second.Substring(0, SecondLineLength) + Ellipsis;
        return parts[0] + "\n" + second;
    }

    public void Init(Prop shown)
    {
        if (shown == null) return;
        prop = shown;
        ResourcesManager resources = iconTexture == null ? null : ResourcesManager.get_Instance();
        if (resources != null)
            resources.LoadBundle(IconPrefix + shown.GetIconId().ToString(CultureInfo.InvariantCulture), iconTexture);
        if (descLabel != null) descLabel.text = CutDescription(shown.GetDescription());
        int quality = shown.GetQuality();
        if (nameLabel != null) nameLabel.text = QualityManager.GetQualityColorTag(quality) + shown.GetName();
        if (countLabel != null) countLabel.text = CountPrefix + shown.count.ToString(CultureInfo.InvariantCulture);
        if (qualityFrame != null) qualityFrame.spriteName = QualityManager.GetQualityFrameSprite(quality);
        if (typeMark != null) typeMark.SetActive(shown.GetPropType() == MarkedType);
        if (useButton != null)
        {
            useButton.SetOwnerWindow(ownerWindow);
            useButton.SetProp(shown);
        }
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        Prop shown = prop;
        if (shown == null)
        {
            MaskWindow.Unlock();
            return;
        }
        if (GiftPackContentWindow.IsPack(shown))
        {
            GiftPackContentWindow.ShowPack(shown);
            return;
        }
        WindowManager.get_Instance().OpenPopupWithCallback<PropAttrWindow>(delegate(PropAttrWindow w) { w.Init(shown); });
    }
}
