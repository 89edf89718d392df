// The costs of a beast's summon or evolution: which entry the player
// cannot pay, and the box that says so.
using System;
using NuvraEngine;

public static class BeastCosts
{
    public const int Gold = 1;
    public const int Gems = 2;
    public const int Prop = 3;
    public const int Equip = 4;
    public const int Cards = 5;
    public const string GoldShortKey = "beast_gold_short";
    public const string CostShortKey = "beast_cost_short";
    public const string NotObtainableKey = "beast_prop_not_obtainable";
    public const int NoticeType = 8;
    public const int ShopLevel = 12;

    // What the player holds of a cost entry; a prop the storage lacks holds
    // none.
    public struct Held
    {
        public long gold;
        public long gems;
        public Func<int, int> prop;
        public Func<int, int> equips;
        public Func<int, int> cards;
    }

    // The first entry the player cannot pay, or null when every entry is
    // paid. Entries of other kinds always pass.
    public static ExchangeCost FirstShort(ExchangeCost[] costs, Held held)
    {
        if (costs == null) return null;
        foreach (ExchangeCost c in costs)
        {
            if (c == null) continue;
            long have;
            switch (c.type)
            {
                case Gold: have = held.gold; break;
                case Gems: have = held.gems; break;
                case Equip: have = held.equips(c.sid); break;
                case Cards: have = held.cards(c.sid); break;
                case Prop:
                    have = held.prop(c.sid);
                    if (have <= 0) return c;
                    break;
                default: continue;
            }
            if (have < c.num) return c;
        }
        return null;
    }

    public static Held PlayerHolds()
    {
        Player me = PlayerManager.GetInstance().player;
        StorageManager storage = StorageManager.GetInstance();
        return new Held
        {
            gold = me == null ? 0 : me.currency1,
            gems = me == null ? 0 : me.currency2,
            prop = storage.GetPropCount,
            equips = sid => storage.equips.items.FindAll(e => e.sid == sid).Count,
            cards = sid => storage.cards.items.FindAll(c => c.sid == sid).Count,
        };
    }

    // True when the player pays every entry; otherwise the box that says
    // what is short is shown and the lock released. The gold shortage's
    // second answer leads to the notices' recharge entry.
    public static bool Check(ExchangeSample sample, WindowBase window)
    {
        ExchangeCost shortOf = FirstShort(sample == null ? null : sample.costs, PlayerHolds());
        if (shortOf == null) return true;
        TextTableManager texts = TextTableManager.GetInstance();
        if (shortOf.type == Gold)
        {
            MessageWindow.ShowConfirm(texts.GetText(GoldShortKey), delegate(MessageHandle h)
            {
                if (h.resultCode != 1) return;
                if (window != null && !window.isDestroyed) window.CloseWindow();
                WindowManager.get_Instance().OpenWindow<NoticeWindow>();
            });
        }
        else MessageWindow.Show(texts.GetText(CostShortKey));
        return false;
    }
}
