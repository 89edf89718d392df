// One requirement of an advance or a surmount: money, the second currency
// or an item, with its amount, shown as a name and a count; it tells
// whether the player holds it.
using NuvraEngine;

public class RequirementButton : MonoBehaviour
{
    public const int MoneyKind = 1;
    public const int SecondCurrencyKind = 2;
    public const int ItemKind = 3;
    public const string MoneyNameKey = "requirement_money";
    public const string SecondCurrencyNameKey = "requirement_gems";
    public const string CountPrefix = " x";

    public UITextLabel nameLabel;
    public UITextLabel amountLabel;
    public int kind;
    public int sid;
    public long amount;

    public void SetKindAmount(int kind, long amount)
    {
        this.kind = kind;
        this.amount = amount;
        sid = 0;
        Show();
    }

    public void SetRequirement(CardRuleMaterial need)
    {
        if (need == null) return;
        kind = need.kind;
        sid = need.sid;
        amount = need.count;
        Show();
    }

    private void Show()
    {
        if (nameLabel != null) nameLabel.text = GetName();
        if (amountLabel != null) amountLabel.text = CountPrefix + amount;
    }

    public string GetName()
    {
        switch (kind)
        {
            case MoneyKind: return TextTableManager.GetInstance().GetText(MoneyNameKey);
            case SecondCurrencyKind: return TextTableManager.GetInstance().GetText(SecondCurrencyNameKey);
            case ItemKind:
                PropSampleManager props = PropSampleManager.GetInstance();
                return props.IsRowMissing(sid) ? sid.ToString() : props.GetSample(sid).name;
        }
        return "";
    }

    // Money sums compare in 64 bits.
    public bool IsMet()
    {
        Player p = PlayerManager.GetInstance().player;
        switch (kind)
        {
            case MoneyKind: return amount <= (long)p.currency1;
            case SecondCurrencyKind: return amount <= (long)p.currency2;
            case ItemKind: return StorageManager.GetInstance().GetPropCount(sid) >= amount;
        }
        return false;
    }
}
