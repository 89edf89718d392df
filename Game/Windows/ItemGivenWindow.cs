// One award piece of a popup chain: an amount, a prop, an equipment or a
// card, with its name and count. It closes on any tap or after its display
// time, which starts afresh each time it shows; closing frees the input and
// asks the chain for the next piece, once.
using System;
using NuvraEngine;

public class ItemGivenWindow : WindowBase
{
    public const string CloseName = "close";
    public const string AmountPrefix = "+";
    public const string CountSeparator = " x";
    public const string ExpNameKey = "item_given_exp";
    public const string TitleKey = "item_given_title";
    public const long DisplayMs = 2000;

    public UITextLabel headLabel;
    public UITextLabel nameLabel;
    public UITextLabel amountLabel;
    // The piece's picture: the currency of an amount's kind, the prop,
    // the equipment or the card.
    public GoodsIconButton icon;

    [NonSerialized] public AwardPopupChain chain;
    [NonSerialized] public string popupKind;
    [NonSerialized] public PrizeSample shown;
    [NonSerialized] public Timer timer;
    [NonSerialized] public bool closing;

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    // An amount of one of the three currencies shows that currency; one of
    // another kind shows its count alone, with no picture and no name.
    public void ShowAmount(AwardPopupChain chain, string kind, int amount)
    {
        popupKind = kind;
        int type = kind == AwardPopupChain.FirstAmountPopup ? AwardPopupChain.TypeMoney
            : kind == AwardPopupChain.SecondAmountPopup ? AwardPopupChain.TypeGem
            : kind == AwardPopupChain.ThirdAmountPopup ? AwardPopupChain.TypeExp : 0;
        if (type == 0)
        {
            Log.Warn("item given: an amount of kind " + kind + ", shown without a picture");
            Show(chain, null, "", AmountPrefix + amount);
            return;
        }
        Show(chain, PrizeSample.ConstructFromValues(type, 0, amount), type == AwardPopupChain.TypeExp ? Texts.GetText(ExpNameKey) : null,
            AmountPrefix + amount);
    }

    public void ShowProp(PropAward prop, AwardPopupChain chain)
    {
        Show(chain, PrizeSample.ConstructFromValues(PrizeSample.TypeItem, prop.sid, prop.count), null, CountSeparator + prop.count);
    }

    public void ShowEquipment(EquipAward equipment, AwardPopupChain chain)
    {
        Show(chain, PrizeSample.ConstructFromValues(PrizeSample.TypeEquip, equipment.sid, 1), null, CountSeparator + 1);
    }

    public void ShowCard(CardAward card, AwardPopupChain chain)
    {
        Show(chain, PrizeSample.ConstructFromValues(PrizeSample.TypeCard, card.sid, 1), null, CountSeparator + 1);
    }

    // A sample that does not read still shows its count, and the chain
    // goes on.
    private void Show(AwardPopupChain owner, PrizeSample prize, string name, string amount)
    {
        chain = owner;
        shown = prize;
        if (name == null && prize != null)
        {
            try { name = prize.GetName(); }
            catch (Exception e)
            {
                Log.Warn("item given: no name for prize " + prize.type + "/" + prize.sid + ": " + e.Message);
                name = "";
            }
        }
        if (headLabel != null) headLabel.text = Texts.GetText(TitleKey);
        if (nameLabel != null) nameLabel.text = name ?? "";
        if (amountLabel != null) amountLabel.text = amount;
        ShowIcon(prize);
    }

    // The icon shows the piece as a prize, its count hidden (the amount
    // label shows it); one that does not draw leaves the popup as it is.
    private void ShowIcon(PrizeSample prize)
    {
        if (icon == null) return;
        icon.gameObject.SetActive(prize != null);
        if (prize == null) return;
        try { icon.SetPrizeKeepMode(prize, false); }
        catch (Exception e) { Log.Warn("item given: no icon for prize " + prize.type + "/" + prize.sid + ": " + e.Message); }
    }

    public override void OnBegin()
    {
        MaskWindow.Unlock();
        StartTimer();
    }

    public void StartTimer()
    {
        StopTimer();
        if (closing) return;
        timer = TimerManager.get_Instance().CreateTimer(DisplayMs);
        timer.SetOnTick(Close);
        timer.Start();
    }

    // Any tap on the popup ends it, its button or not.
    public override void ButtonClicked(GameObject button) { Close(); }

    public override void ButtonClicked(string buttonName) { Close(); }

    // Once only, whether by the button or the timer.
    public void Close()
    {
        if (closing || isDestroyed) return;
        closing = true;
        StopTimer();
        MaskWindow.Unlock();
        AwardPopupChain next = chain;
        chain = null;
        if (next != null) next.ShowNext();
        CloseWindow();
    }

    // The piece stays up without its timer or chain (a window that is
    // only looked at).
    public void StopAndForget()
    {
        StopTimer();
        chain = null;
    }

    private void StopTimer()
    {
        if (timer != null) timer.Stop();
        timer = null;
    }

    public override void OnDestroyHook() { StopTimer(); }
}
