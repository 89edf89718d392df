// How many of one item to use: its icon and name, the count between one
// and the maximum with minus, plus, min and max, and confirm or close. The
// caller hears once, when the window goes, through a MessageHandle.
using System;
using System.Globalization;
using NuvraEngine;

public class CountChooseWindow : WindowBase
{
    public const string CloseName = "close";
    public const string MinName = "min";
    public const string MaxName = "max";
    public const string PlusName = "plus";
    public const string MinusName = "minus";
    public const string ConfirmName = "confirm";
    public const int TutorialStep = 22008000;
    public const string ItemIconPrefix = "icon/";

    public UIWidget iconTexture;
    public UITextLabel nameLabel;
    public UITextLabel countLabel;
    public UITextLabel descriptionLabel;
    public const string HeldLineKey = "count_choose_held_line";
    [NonSerialized] public Action<MessageHandle> onResult;
    [NonSerialized] public MessageHandle resultHandle = new MessageHandle();
    [NonSerialized] public int maxCount;
    [NonSerialized] public int minCount = 1;
    [NonSerialized] public int step = 1;
    [NonSerialized] public int count = 1;

    // The count the window starts at: one during the exchange's tutorial
    // step, else the maximum.
    public static int StartCount(int max, bool atTutorialStep) { return atTutorialStep ? 1 : max; }

    public void Init(Goods goods, int maxCount, Action<MessageHandle> onResult)
    {
        resultHandle = new MessageHandle { payload = goods };
        this.onResult = onResult;
        step = 1;
        this.maxCount = maxCount;
        minCount = 1;
        count = StartCount(maxCount, GuideManager.GetInstance().IsCurrentStep(TutorialStep));
        ShowCount();
        if (goods == null) return;
        string icon = null, name = null;
        switch (goods.GetGoodsType())
        {
            case PrizeSample.TypeCard:
                Card card = CardManager.GetInstance().CreateCardBySid(goods.GetItemSid());
                if (card != null) { icon = RoleView.IconPrefixBeside(nameLabel) + card.GetIconId().ToString(CultureInfo.InvariantCulture); name = card.GetName(); }
                break;
            case PrizeSample.TypeEquip:
                Equip equip = EquipManager.CreateEquipBySid(goods.GetItemSid());
                if (equip != null) { icon = ItemIconPrefix + equip.GetIconId().ToString(CultureInfo.InvariantCulture); name = equip.GetName(); }
                break;
            case PrizeSample.TypeItem:
                Prop prop = PropManager.GetInstance().CreatePropBySid(goods.GetItemSid());
                if (prop != null)
                {
                    icon = ItemIconPrefix + prop.GetIconId().ToString(CultureInfo.InvariantCulture);
                    name = prop.GetName();
                    // What the item does and how many are held.
                    if (descriptionLabel != null)
                        descriptionLabel.text = TextTableManager.GetInstance().GetTextWithTwoArgs(HeldLineKey, prop.GetDescription(),
                            StorageManager.GetInstance().GetPropCount(goods.GetItemSid()));
                }
                break;
        }
        if (icon != null && iconTexture != null) ResourcesManager.get_Instance().LoadBundle(icon, iconTexture);
        if (name != null && nameLabel != null) nameLabel.text = name;
    }

    public void Step(bool up)
    {
        if (up) Increase();
        else Decrease();
    }

    public void Increase()
    {
        if (count < maxCount) count += step;
        ShowCount();
    }

    public void Decrease()
    {
        if (minCount < count) count -= step;
        ShowCount();
    }

    public void ShowCount()
    {
        if (countLabel != null) countLabel.text = count.ToString(CultureInfo.InvariantCulture);
        resultHandle.value = count;
    }

    public override void OnBegin()
    {
        GuideManager.GetInstance().ShowGuide();
        MaskWindow.Unlock();
    }

    // Gone either way: the result once.
    public override void OnDeactivated()
    {
        base.OnDeactivated();
        Action<MessageHandle> call = onResult;
        onResult = null;
        if (call != null) call(resultHandle);
    }

    public override void ButtonClicked(string name)
    {
        bool matched = false;
        if (name == CloseName) { resultHandle.dismissed = 1; CloseWindow(); matched = true; }
        if (name == MinName) { count = minCount; ShowCount(); }
        if (name == MaxName) { count = maxCount; ShowCount(); }
        if (name == PlusName) Increase();
        if (name == MinusName) Decrease();
        if (name == ConfirmName)
        {
            GuideManager.GetInstance().NextGuideStep();
            resultHandle.dismissed = 0;
            CloseWindow();
            matched = true;
        }
        if (!matched) MaskWindow.Unlock();
    }
}
