// One award inside a window: its icon in its quality frame and its count.
// The two currencies show their fixed pictures, a prop its own icon; a tap
// on a prop opens the prop's detail, and every tap ends with the screen
// free again.
using System;
using System.Globalization;
using NuvraEngine;

public class PrizeSampleButton : ButtonBase
{
    public const string FirstCurrencyIcon = "icon_money";
    public const string SecondCurrencyIcon = "icon_gem";
    public const string PropIconPrefix = PrizeSample.IconPrefix;
    // The second currency's count reads with its own word before it.
    public const string SecondCurrencyCountKey = "prize_sample_gem_count";

    public UIAtlasSprite qualityFrame;
    public GameObject extraEffect;
    public UITextureImage iconImage;
    public UITextLabel countLabel;
    public UITextLabel extraLabel;
    [NonSerialized] public PrizeSample prize;
    [NonSerialized] public int slotValue;
    // The bundle last asked for the icon; none when the prize's type has no
    // picture.
    [NonSerialized] public string loadedIcon;

    public void Clear()
    {
        slotValue = 0;
        if (extraLabel != null)
        {
            extraLabel.text = "";
            if (Live(extraLabel)) extraLabel.gameObject.SetActive(false);
        }
        if (extraEffect != null) extraEffect.SetActive(false);
    }

    public void SetPrize(PrizeSample value)
    {
        prize = value;
        ShowPrize(value);
    }

    public PrizeSample GetPrize() { return prize; }

    // The icon slot is shown whatever the type; a type without a picture
    // leaves it empty and the count as it was.
    public void ShowPrize(PrizeSample value)
    {
        if (value == null) return;
        if (Live(iconImage)) iconImage.gameObject.SetActive(false);
        if (qualityFrame != null) qualityFrame.spriteName = QualityManager.GetQualityFrameSprite(value.GetQuality());
        loadedIcon = null;
        string number = value.num.ToString(CultureInfo.InvariantCulture);
        switch (value.type)
        {
            case 1:
                LoadIcon(FirstCurrencyIcon);
                SetCount(number);
                break;
            case 2:
                LoadIcon(SecondCurrencyIcon);
                SetCount(WindowManager.Text(SecondCurrencyCountKey) + number);
                break;
            case PrizeSample.TypeItem:
                LoadIcon(PropIconPrefix + PropManager.GetInstance().CreatePropBySid(value.sid).GetIconId().ToString(CultureInfo.InvariantCulture));
                SetCount(number);
                break;
        }
        if (Live(iconImage)) iconImage.gameObject.SetActive(true);
    }

    private void SetCount(string text)
    {
        if (countLabel != null) countLabel.text = text;
    }

    private void LoadIcon(string name)
    {
        loadedIcon = name;
        if (iconImage == null) return;
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.LoadBundle(name, iconImage);
    }

    public void OpenRewardWindow() { WindowManager.get_Instance().OpenWindow<AllAwardViewWindow>(); }

    // A prop opens its detail, which keeps its own lock; the screen is
    // freed after the base step for every prize.
    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (prize != null && prize.type == PrizeSample.TypeItem)
        {
            Prop prop = PropManager.GetInstance().CreatePropBySid(prize.sid);
            WindowManager.get_Instance().OpenPopupWithCallback<PropAttrWindow>(delegate(PropAttrWindow w) { w.Init(prop); });
        }
        MaskWindow.Unlock();
    }

    // A control made outside the scene has no object to show or hide.
    private static bool Live(Component c) { return c != null && c.GetInstanceID() != 0; }
}
