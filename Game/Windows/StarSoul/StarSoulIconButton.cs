// A star soul as a button: its name in its quality's colour over its icon.
// A click runs the click callback when one is set; without one it opens the
// star soul's attribute view. A press held long runs the long-press
// callback.
using System;
using NuvraEngine;

public class StarSoulIconButton : ButtonBase
{
    // Icon id, then the quality text.
    public const string IconPathFormat = "icon/starsoul_{0}_{1}";

    public UITextLabel nameLabel;
    public GameObject iconHolder;
    // The picture the icon is drawn on; it stands on the holder, so clearing
    // the holder's children keeps it.
    public UITextureImage iconTexture;
    [NonSerialized] public Action<StarSoulIconButton> longPress;
    [NonSerialized] public StarSoul starSoul;
    [NonSerialized] public string iconPath = "";
    [NonSerialized] public Action<StarSoulIconButton> click;

    public void Init(StarSoul soul)
    {
        starSoul = soul;
        gameObject.SetActive(true);
        if (iconHolder != null)
        {
            Transform t = iconHolder.transform;
            for (int i = t.childCount - 1; i >= 0; i--) Destroy(t.GetChild(i).gameObject);
        }
        StarSoulSample sample = SampleOf(soul);
        int quality = sample == null ? 0 : sample.quality;
        iconPath = string.Format(IconPathFormat, sample == null ? 0 : sample.iconId, QualityManager.GetQualityText(quality));
        if (iconTexture != null)
        {
            ResourcesManager resources = ResourcesManager.get_Instance();
            if (sample != null && resources != null) resources.LoadBundle(iconPath, iconTexture);
            else iconTexture.mainTexture = null;
        }
        if (nameLabel != null)
            nameLabel.text = QualityManager.GetQualityColorTag(quality) + (sample == null ? "" : sample.name);
    }

    // The star soul's table row; a star soul the tables lack has none.
    public static StarSoulSample SampleOf(StarSoul soul)
    {
        if (soul == null) return null;
        StarSoulSampleManager table = StarSoulSampleManager.GetInstance();
        if (table.IsRowMissing(soul.sid)) return null;
        return table.GetSample(soul.sid);
    }

    public static int QualityOf(StarSoul soul)
    {
        StarSoulSample s = SampleOf(soul);
        return s == null ? 0 : s.quality;
    }

    public void Clear()
    {
        gameObject.SetActive(false);
        longPress = null;
        if (nameLabel != null) nameLabel.text = "";
    }

    // A press held for the button's long-press time runs the long press
    // while it is still held (the press timer of every button); its
    // release is then no click.
    public override void OnPress(bool down)
    {
        if (down) suppressClick = false;
        base.OnPress(down);
    }

    private bool suppressClick;

    public override void OnLongPress()
    {
        suppressClick = true;
        if (longPress != null) longPress(this);
    }

    public override void OnClick()
    {
        if (suppressClick) { suppressClick = false; return; }
        if (click != null) click(this);
        else OpenAttributes(starSoul);
    }

    // The attribute view of a star soul.
    public static void OpenAttributes(StarSoul soul)
    {
        StarSoulAttrWindow.Open(soul);
        MaskWindow.Unlock();
    }
}
