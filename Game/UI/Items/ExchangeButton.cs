// The exchange button of one exchange offer: it checks how often the offer
// can still be taken and whether the storage its award goes to has room,
// then opens the count dialog of the window that hosts it, at most as many
// as the storage takes.
using System;
using NuvraEngine;

// A window or page that asks how many of an offer to exchange, at most max.
public interface IExchangeCountHost
{
    void OpenExchangeCount(Exchange offer, int max);
}

public class ExchangeButton : ButtonBase
{
    public const int PropAward = 3;
    public const int EquipAward = 4;
    public const int CardAward = 5;
    public const int StarSoulAward = 15;
    public const int NoCurrency = -1;
    public const string FullTitleKey = "exchange_storage_full_title";
    public const string CardsFullKey = "exchange_card_storage_full";
    public const string OthersFullKey = "exchange_storage_full";

    [NonSerialized] public Exchange entry;
    // The host of the count dialog when it is not the owner window itself.
    [NonSerialized] public IExchangeCountHost countHost;

    public void SetEntry(Exchange value) { entry = value; }

    private static Storage StorageOf(int awardType)
    {
        StorageManager storage = StorageManager.GetInstance();
        switch (awardType)
        {
            case CardAward: return storage.cards;
            case EquipAward: return storage.equips;
            case PropAward: return storage.props;
            case StarSoulAward: return storage.starSouls;
            default: return null;
        }
    }

    public static bool StorageIsFull(int awardType)
    {
        Storage s = StorageOf(awardType);
        return s != null && !s.HasRoom(1);
    }

    // The most the storage takes of count awards: its free places when it
    // lacks room for them all; awards of another kind are not held back.
    public static int StorageRoom(int awardType, int count, int freePlaces)
    {
        if (awardType != CardAward && awardType != EquipAward && awardType != PropAward) return count;
        return freePlaces < count ? freePlaces : count;
    }

    public static int GetStorageRoom(ExchangeSample sample, int count)
    {
        Storage s = sample == null ? null : StorageOf(sample.itemKind);
        return s == null ? count : StorageRoom(sample.itemKind, count, s.GetFreeRoom());
    }

    private static Card AwardCard(ExchangeSample s)
    {
        try { return CardManager.GetInstance().CreateCardBySid(s.itemSid); }
        catch (ConfigException) { return null; }
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        // A button given no offer frees the lock its tap took.
        if (entry == null)
        {
            MaskWindow.Unlock();
            return;
        }
        int count = ExchangeManager.GetInstance().GetMaxTakeTimes(entry);
        if (count <= 0)
        {
            EngineLog.Log("exchange button: offer " + entry.sid + " can be taken no more times now");
            MaskWindow.Unlock();
            return;
        }
        ExchangeSample s = entry.GetSample();
        if (s == null)
        {
            MaskWindow.Unlock();
            return;
        }
        if (StorageIsFull(s.itemKind))
        {
            string text = WindowManager.Text(s.itemKind == CardAward ? CardsFullKey : OthersFullKey);
            MessageWindow.Show(WindowManager.Text(FullTitleKey) + "\n" + text);
            return;
        }
        GuideManager.GetInstance().NextGuideStep();
        Exchange offer = entry;
        int max = GetStorageRoom(s, count);
        ExChangeWindow exchanges = ownerWindow as ExChangeWindow;
        if (exchanges != null)
        {
            WindowManager.get_Instance().OpenPopupWithCallback<BuyWindow>(delegate(BuyWindow w)
            {
                w.Init(offer, max, 1, NoCurrency, exchanges.ConfirmExchange);
            });
            return;
        }
        // The card storage takes one offer a tap; a card it gives is made
        // from the sample so the storage can count it in.
        CardStoreWindow cardStore = ownerWindow as CardStoreWindow;
        if (cardStore != null)
        {
            cardStore.Exchange(offer, s.itemKind == CardAward ? AwardCard(s) : null);
            return;
        }
        // The storehouse takes one suit piece a tap, with no count to ask.
        StoreWindow store = ownerWindow as StoreWindow;
        if (store != null)
        {
            store.ExchangeSuitPiece(offer.sid);
            return;
        }
        IExchangeCountHost host = countHost != null ? countHost : ownerWindow as IExchangeCountHost;
        if (host != null)
        {
            host.OpenExchangeCount(offer, max);
            return;
        }
        // Another host has no count dialog for the offer: the lock its tap
        // took is freed.
        MaskWindow.Unlock();
    }
}
