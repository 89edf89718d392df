// Opens a box that needs a key: the box and its count held, the key and
// whether it is held, a notice the caller may fill, and the open and
// close buttons. Without the key the open button is off. The open closes
// the window and hands the box and the count to the confirm callback,
// which frees the screen.
using System;
using System.Globalization;
using NuvraEngine;

public class KeyBoxOpenWindow : WindowBase
{
    public const string OpenName = "open";
    public const string CloseName = "close";
    public const string IconPrefix = ListItemButton.IconPrefix;
    public const string HeldTextId = "prop_box_held";
    public const string KeyHeldTextId = "prop_box_key_held";
    public const string KeyMissingTextId = "prop_box_key_absent";

    public UITextLabel nameLabel;
    public UITextLabel keyLabel;
    public UITextLabel noticeLabel;
    public UITextureImage icon;
    public UIAtlasSprite frame;
    public ButtonBase openButton;

    [NonSerialized] public Prop box;
    [NonSerialized] public int heldCount;
    [NonSerialized] public PropSample keySample;
    [NonSerialized] public int count;
    [NonSerialized] public bool keyMissing;
    [NonSerialized] public Action<Prop, int> confirm;

    public override void OnBegin() { MaskWindow.Unlock(); }

    public void SetKeyMissing(bool missing)
    {
        keyMissing = missing;
        if (openButton != null) openButton.SetDisabled(missing);
        ShowKey();
    }

    public void Setup(Prop prop, int held, PropSample key, int openCount, Action<Prop, int> onConfirm)
    {
        box = prop;
        heldCount = held;
        keySample = key;
        count = openCount;
        confirm = onConfirm;
        if (prop == null) return;
        TextTableManager texts = TextTableManager.GetInstance();
        int quality = prop.GetQuality();
        if (nameLabel != null)
            nameLabel.text = QualityManager.GetQualityColorTag(quality) + prop.GetName() + "[-] " +
                             texts.GetTextWithOneArg(HeldTextId, held.ToString(CultureInfo.InvariantCulture));
        if (frame != null) frame.spriteName = QualityManager.GetQualityFrameSprite(quality);
        ResourcesManager resources = icon == null ? null : ResourcesManager.get_Instance();
        if (resources != null) resources.LoadBundle(IconPrefix + prop.GetIconId().ToString(CultureInfo.InvariantCulture), icon);
        ShowKey();
    }

    private void ShowKey()
    {
        if (keyLabel == null || keySample == null) return;
        keyLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(keyMissing ? KeyMissingTextId : KeyHeldTextId, keySample.name);
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == OpenName && !keyMissing && confirm != null)
        {
            Action<Prop, int> chosen = confirm;
            Prop opened = box;
            int n = count;
            confirm = null;
            CloseWindow();
            chosen(opened, n);
            return;
        }
        if (buttonName == CloseName) CloseWindow();
        MaskWindow.Unlock();
    }
}
