// How many units of a held item a remake spends: each unit replaces a
// fixed amount of the remake's money cost, and the rest is paid in money.
// Its title names the remake's material, which the count spends and the
// line saying none is held speaks of.
// The count runs from 0 to the units that are both held and useful; the
// caller hears the choice through a MessageHandle (dismissed 0 on confirm,
// 1 on close; value the count).
using System;
using System.Globalization;
using NuvraEngine;

public class RemakeBuyWindow : WindowBase, IStepRepeatTarget
{
    public const string CloseName = "close";
    public const string MinName = "min";
    public const string MaxName = "max";
    public const string PlusName = "plus";
    public const string MinusName = "minus";
    public const string ConfirmName = "confirm";
    public const string UnitTextKey = "remake_buy_unit";
    public const string HeldTextKey = "remake_buy_held";
    public const string TitleTextKey = "remake_buy_title";
    // The title that also names the piece remade, when the opener says it.
    public const string PieceTitleTextKey = "remake_buy_title_piece";
    public const string NormalColour = "[ffffff]";
    public const string WarningColour = ValueChangeNotice.LossColour;
    public const string IconPrefix = "icon/";

    public UITextLabel nameLabel;
    public UIWidget iconTexture;
    public UITextLabel countLabel;
    public UITextLabel unitLabel;
    public UITextLabel heldLabel;
    public UITextLabel payLabel;
    public UITextLabel moneyLabel;
    public UIProgressMeter slider;
    // The count row, shown when a unit can be spent; the line saying none
    // is held, shown otherwise.
    public GameObject countRow;
    public GameObject noItemObject;
    // The rows of the money to pay and the money held: lower under the
    // count row, higher in its place when no unit can be spent.
    public Transform payRow;
    public Transform moneyRow;
    public const float PayRowWithItems = -95f;
    public const float MoneyRowWithItems = -130f;
    public const float PayRowWithout = -20f;
    public const float MoneyRowWithout = -60f;
    [NonSerialized] private bool sliderHooked;
    [NonSerialized] private bool settingSlider;

    [NonSerialized] public Prop item;
    [NonSerialized] public int unitValue;
    [NonSerialized] public int totalCost;
    [NonSerialized] public Action<MessageHandle> callback;
    [NonSerialized] public MessageHandle result = new MessageHandle();
    [NonSerialized] public int maxCount;
    [NonSerialized] public int minCount;
    [NonSerialized] public int step = 1;
    [NonSerialized] public int count;
    [NonSerialized] public int heldCount;

    public void Init(Prop prop, int unit, int total, Action<MessageHandle> done)
    {
        Init(prop, unit, total, done, null);
    }

    // As above, the title naming the piece the remake is for when remade is
    // given ("Remake Dawn Blade with Forge Ember").
    public void Init(Prop prop, int unit, int total, Action<MessageHandle> done, string remade)
    {
        item = prop;
        unitValue = unit;
        totalCost = total;
        callback = done;
        result = new MessageHandle { payload = prop, dismissed = 1 };
        Prop held = prop == null ? null : StorageManager.GetInstance().GetProp(prop.sid);
        heldCount = held == null ? 0 : held.GetCount();
        maxCount = MaxCountFor(totalCost, unitValue, heldCount);
        count = minCount;
        if (prop != null && !PropSampleManager.GetInstance().IsRowMissing(prop.sid))
        {
            TextTableManager texts = TextTableManager.GetInstance();
            if (nameLabel != null) nameLabel.text = string.IsNullOrEmpty(remade) ? texts.GetTextWithOneArg(TitleTextKey, prop.GetName()) : texts.GetTextWithTwoArgs(PieceTitleTextKey, remade, prop.GetName());
            if (iconTexture != null) ResourcesManager.get_Instance().LoadBundle(IconPrefix + prop.GetIconId().ToString(CultureInfo.InvariantCulture), iconTexture);
        }
        ShowCount();
    }

    // A unit worth nothing, or a cost of nothing, leaves nothing to spend.
    public static int MaxCountFor(int total, int unit, int held)
    {
        if (unit <= 0 || total <= 0 || held <= 0) return 0;
        return Math.Min(total / unit, held);
    }

    public static int CurrencyToPay(int total, int count, int unit) { return Math.Max(total - count * unit, 0); }

    public int ToPay() { return CurrencyToPay(totalCost, count, unitValue); }

    public void SetCount(int n)
    {
        count = Math.Max(minCount, Math.Min(maxCount, n));
        ShowCount();
    }

    public void ShowCount()
    {
        if (countLabel != null) countLabel.text = count.ToString(CultureInfo.InvariantCulture);
        result.value = count;
        UpdateSlider();
        Refresh();
    }

    // The slider stands at count over the maximum; a range of one count
    // leaves it where it is.
    public void UpdateSlider()
    {
        if (slider == null || maxCount == minCount) return;
        if (!sliderHooked)
        {
            sliderHooked = true;
            slider.changeCallbacks.Add(new UIEventCallback(OnSliderChanged));
        }
        settingSlider = true;
        try { slider.value = (float)count / maxCount; }
        finally { settingSlider = false; }
    }

    // The count a slider value stands for: the value times the maximum,
    // rounded up, within the range.
    public static int CountOfSlider(float value, int max, int min)
    {
        return BuyWindow.CountOfSlider(value, max, min);
    }

    public void OnSliderChanged()
    {
        if (settingSlider || slider == null || maxCount == minCount) return;
        SetCount(CountOfSlider(slider.value, maxCount, minCount));
    }

    // A held plus or minus steps the count on.
    public void OnStepPressed(bool up)
    {
        if (up) { if (count < maxCount) SetCount(count + step); }
        else if (count > minCount) SetCount(count - step);
    }

    private static void PlaceRow(Transform row, float y)
    {
        if (row == null) return;
        Vector3 p = row.localPosition;
        row.localPosition = new Vector3(p.x, y, p.z);
    }

    public override void Refresh()
    {
        bool withItems = maxCount > 0;
        if (countRow != null) countRow.SetActive(withItems);
        if (noItemObject != null) noItemObject.SetActive(!withItems);
        PlaceRow(payRow, withItems ? PayRowWithItems : PayRowWithout);
        PlaceRow(moneyRow, withItems ? MoneyRowWithItems : MoneyRowWithout);
        TextTableManager texts = TextTableManager.GetInstance();
        if (withItems && unitLabel != null) unitLabel.text = texts.GetTextWithOneArg(UnitTextKey, unitValue);
        if (withItems && heldLabel != null) heldLabel.text = texts.GetTextWithOneArg(HeldTextKey, heldCount);
        int money = PlayerManager.GetInstance().player.currency1;
        if (moneyLabel != null) moneyLabel.text = (ToPay() > money ? WarningColour : NormalColour) + money.ToString(CultureInfo.InvariantCulture);
        if (payLabel != null) payLabel.text = ToPay().ToString(CultureInfo.InvariantCulture);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string name)
    {
        switch (name)
        {
            case CloseName:
                result.dismissed = 1;
                CloseWindow();
                Call();
                return;
            case MinName: SetCount(minCount); break;
            case MaxName: SetCount(maxCount); break;
            case PlusName: if (count < maxCount) SetCount(count + step); break;
            case MinusName: if (count > minCount) SetCount(count - step); break;
            case ConfirmName:
                // Without the money for the rest the confirm does nothing.
                if (PlayerManager.GetInstance().player.currency1 < ToPay()) break;
                result.dismissed = 0;
                Call();
                CloseWindow();
                return;
        }
        MaskWindow.Unlock();
    }

    private void Call()
    {
        Action<MessageHandle> done = callback;
        callback = null;
        if (done != null) done(result);
    }
}
