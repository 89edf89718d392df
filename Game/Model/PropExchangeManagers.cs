// Which exchange offers that turn props into a card (category 4, props of
// type 7) or into equipment (category 5, props of type 8) the player can
// pursue with the props he holds, and the held and required counts the
// offer views show.
using System.Collections.Generic;

public abstract class PropExchangeManager
{
    public const string EnoughTag = "[13e23a]";
    public const string ShortTag = GameColors.TagShort;
    public const string CountSeparator = "/";

    public List<Exchange> offers = new List<Exchange>();

    protected abstract List<Exchange> FetchOffers();
    protected abstract int PropType { get; }
    protected abstract string MissingText { get; }

    // An offer that needs two held props is listed twice.
    public List<Exchange> GetUsableOffers()
    {
        offers = FetchOffers();
        List<Exchange> result = new List<Exchange>();
        foreach (Prop p in StorageManager.GetInstance().GetPropsOfType(PropType))
            foreach (Exchange e in offers)
                if (RequiresProp(p.sid, e)) result.Add(e);
        return ExchangeManager.GetInstance().SplitReady(result);
    }

    public static bool RequiresProp(int propSid, Exchange offer)
    {
        foreach (ExchangeCost c in offer.GetSample().costs)
            if (c.type == 3 && c.sid == propSid) return true;
        return false;
    }

    public string GetPropRequirementText(Exchange offer)
    {
        ExchangeCost need = System.Array.Find(offer.GetSample().costs, c => c.type == 3);
        if (need == null) return "";
        StorageManager s = StorageManager.GetInstance();
        if (!s.props.items.Exists(p => p.sid == need.sid)) return MissingText + need.num;
        int held = s.GetPropCount(need.sid);
        return (held >= need.num ? EnoughTag : ShortTag) + held + CountSeparator + need.num;
    }
}

public class CardPropExchangeManager : PropExchangeManager
{
    public static CardPropExchangeManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("CardPropExchangeManager") as CardPropExchangeManager;
    }

    protected override List<Exchange> FetchOffers() { return ExchangeManager.GetInstance().GetCategory4CardOffers(); }
    protected override int PropType { get { return 7; } }
    protected override string MissingText { get { return "Need 0/"; } }
}

public class EquipPropExchangeManager : PropExchangeManager
{
    public static EquipPropExchangeManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("EquipPropExchangeManager") as EquipPropExchangeManager;
    }

    protected override List<Exchange> FetchOffers() { return ExchangeManager.GetInstance().GetCategory5EquipOffers(); }
    protected override int PropType { get { return 8; } }
    protected override string MissingText { get { return "0/"; } }
}
