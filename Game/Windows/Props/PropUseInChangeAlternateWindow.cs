// Asks before a prop is used on the cards its caller chose: the prop with
// its count and a hint by mode; using it hands the cards back to the caller,
// which sends the request. A prop the player lacks cannot be used.
using System;
using NuvraEngine;

public class PropUseInChangeAlternateWindow : WindowBase
{
    public const string CloseButton = "Close";
    public const string UseButton = "Use";
    public const string CountPrefix = "x";
    // The hints of modes 0 to 3: the first two name how many cards wait.
    public static readonly string[] HintKeys = { "prop_use_hint_heal", "prop_use_hint_revive", "prop_use_hint_heal_one", "prop_use_hint_revive_one" };

    public UITextLabel nameLabel;
    public UITextLabel countLabel;
    public UITextLabel hintLabel;
    public UITextureImage icon;
    public ButtonBase useButton;
    [NonSerialized] public Prop prop;
    [NonSerialized] public int mode;
    [NonSerialized] public string[] target;
    [NonSerialized] public Action<string[]> callback;

    public override void OnBegin() { MaskWindow.Unlock(); }

    public void Init(int propSid, int hintMode, string[] cards, Action<string[]> onUse)
    {
        callback = onUse;
        target = cards ?? new string[0];
        mode = hintMode;
        prop = StorageManager.GetInstance().GetProp(propSid) ?? PropManager.GetInstance().CreatePropBySidCount(propSid, 0);
        ShowProp();
        string hint = prop.GetSample() == null ? "" : prop.GetDescription();
        if (mode == 0 || mode == 1) hint = TextTableManager.GetInstance().GetTextWithOneArg(HintKeys[mode], target.Length);
        else if (mode == 2 || mode == 3) hint = WindowManager.Text(HintKeys[mode]);
        if (hintLabel != null) hintLabel.text = hint;
        if (useButton != null) useButton.SetDisabled(prop.count < 1);
    }

    public void ShowProp()
    {
        PropSample sample = prop.GetSample();
        if (nameLabel != null) nameLabel.text = sample == null ? "" : sample.name;
        if (countLabel != null) countLabel.text = CountPrefix + prop.count;
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (icon != null && sample != null && resources != null) resources.LoadBundle(PropAttrWindow.IconPrefix + sample.iconId, icon);
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseButton)
        {
            PlayCloseAnimation();
            return;
        }
        if (name == UseButton)
        {
            PlayCloseAnimation();
            if (callback != null) callback(target);
            return;
        }
        MaskWindow.Unlock();
    }
}
