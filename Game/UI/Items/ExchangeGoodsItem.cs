// One piece offered in exchange: the equipment's icon, the prop the offer
// needs held against needed (or its price), a mark while it can be taken
// now, and the exchange button that takes it. Without the prop it needs
// (or, needing no prop, when it cannot be taken) the icon turns blue and
// the line grey.
using System;
using System.Globalization;
using NuvraEngine;

public class ExchangeGoodsItem : MonoBehaviour
{
    public const string IconName = "goodsIcon";
    public const string Separator = "/";
    public const int PropCost = 3;
    public static readonly Color HeldColour = Color.white;
    public static readonly Color MissingIconColour = new Color(0f, 0f, 1f, 1f);
    public static readonly Color MissingTextColour = new Color(0.522f, 0.522f, 0.522f, 1f);

    [NonSerialized] public WindowBase owner;
    public GameObject iconPrefab;
    public UITextLabel requirementLabel;
    public ExchangeButton exchangeButton;
    [NonSerialized] public GameObject iconObject;
    [NonSerialized] public GoodsIconButton icon;
    public GameObject availableMark;
    [NonSerialized] public Exchange offer;

    public void SetEntry(Exchange value)
    {
        offer = value;
        ExchangeSample s = value == null ? null : value.GetSample();
        int n = value == null ? 0 : ExchangeManager.GetInstance().GetMaxTakeTimes(value);
        if (exchangeButton != null)
        {
            exchangeButton.SetDisabled(n < 1);
            exchangeButton.SetOwnerWindow(owner);
            ExchangeOfferButton piece = exchangeButton as ExchangeOfferButton;
            if (piece != null) piece.Set(value);
            else exchangeButton.SetEntry(value);
        }
        if (availableMark != null) availableMark.SetActive(n > 0);
        if (requirementLabel != null) requirementLabel.text = RequirementText(s);
        Equip shown = s == null ? null : EquipManager.CreateEquipBySid(s.itemSid);
        if (icon == null && iconPrefab != null)
        {
            iconObject = UIToolkitUtil.AddChild(gameObject, iconPrefab);
            iconObject.transform.localScale = new Vector3(0.9f, 0.9f, 1f);
            iconObject.name = IconName;
            iconObject.SetActive(true);
            icon = iconObject.GetComponent<GoodsIconButton>();
        }
        if (icon != null && shown != null)
        {
            icon.SetEquipDefault(shown);
            icon.SetOwnerWindow(owner);
            if (icon.countLabel != null) icon.countLabel.text = "";
        }
        if (icon != null) icon.SetCountVisible(false);
        bool held = HeldFor(s, n) > 0;
        Color iconColour = held ? HeldColour : MissingIconColour;
        if (icon != null && icon.pictureWidget != null) icon.pictureWidget.color = iconColour;
        if (icon != null && icon.frameSprite != null) icon.frameSprite.color = iconColour;
        if (requirementLabel != null) requirementLabel.color = held ? HeldColour : MissingTextColour;
    }

    public static ExchangeCost FirstPropCost(ExchangeSample s)
    {
        if (s == null || s.costs == null) return null;
        foreach (ExchangeCost c in s.costs)
            if (c != null && c.type == PropCost) return c;
        return null;
    }

    // "held/needed" of the first prop the offer needs; an offer paid with
    // currency alone shows its first price, and one that needs nothing no
    // text.
    public static string RequirementText(ExchangeSample s)
    {
        ExchangeCost c = FirstPropCost(s);
        if (c != null) return Number(Math.Max(0L, ExchangeManager.HeldOf(c))) + Separator + Number(c.num);
        if (s == null || s.costs == null) return "";
        foreach (ExchangeCost first in s.costs)
            if (first != null) return Number(first.num);
        return "";
    }

    // The times the offer can be taken, or, when it needs a prop, how many
    // of that prop are held.
    public static long HeldFor(ExchangeSample s, int takeable)
    {
        ExchangeCost c = FirstPropCost(s);
        return c == null ? takeable : Math.Max(0L, ExchangeManager.HeldOf(c));
    }

    private static string Number(long n) { return n.ToString(CultureInfo.InvariantCulture); }
}
