// The lucky wheel's decisions, apart from its window: the order the ring's
// prizes take, what the many-draw button offers for the player's currency,
// the ring slot a won prize lands on, and the spin's steps and speeds.
using System;
using System.Collections.Generic;

public static class LuckyWheelRules
{
    public const int CurrencyKindA = 1;
    public const int CurrencyKindB = 2;
    public const int SpinLaps = 3;
    public const int SlowingLead = 4;
    public const int FirstInterval = 1000;
    public const int SpeedUpStep = 300;
    public const int SlowDownStep = 100;
    public const int FullSpeedFloor = 100;
    public const int FullSpeedInterval = 1;

    // The ring's order: each step takes a random one of the remaining prizes
    // but the last, so the list's last prize always ends in the last slot.
    // pick(n) answers an index from 0 up to but not including n.
    public static List<T> RingOrder<T>(IList<T> prizes, Func<int, int> pick)
    {
        List<T> rest = new List<T>(prizes ?? new T[0]);
        List<T> ring = new List<T>(rest.Count);
        while (rest.Count > 0)
        {
            int i = rest.Count > 1 ? pick(rest.Count - 1) : 0;
            if (i < 0 || i >= rest.Count) i = 0;
            ring.Add(rest[i]);
            rest.RemoveAt(i);
        }
        return ring;
    }

    // What the many-draw button offers. The configured many-draw while the
    // player can pay it or cannot pay two single draws; otherwise as many
    // single draws as the currency pays for.
    public struct ManyOffer
    {
        public int draws;
        public long price;
        public bool partial;
    }

    public static ManyOffer OfferFor(long currency, int singlePrice, int manyPrice, int manyDraws)
    {
        if (currency >= manyPrice || singlePrice <= 0 || currency < 2L * singlePrice)
            return new ManyOffer { draws = manyDraws, price = manyPrice, partial = false };
        int affordable = (int)(currency / singlePrice);
        return new ManyOffer { draws = affordable, price = (long)affordable * singlePrice, partial = true };
    }

    public static bool CanAfford(long currency, long price, ManyOffer offer, int singlePrice)
    {
        if (currency >= price) return true;
        return offer.partial && currency >= (long)offer.draws * singlePrice;
    }

    // The ring slot of each won prize. A currency matches a slot of its kind
    // and amount, anything else a slot of its item and amount; the first full
    // match wins. Without one, the last slot of the same kind (or item) seen
    // so far is taken, slot 0 before any was seen.
    public static List<int> SlotsOf(IList<PrizeSample> ring, IList<PrizeSample> won)
    {
        List<int> slots = new List<int>();
        if (won == null) return slots;
        int remembered = 0;
        foreach (PrizeSample p in won)
        {
            int found = -1;
            for (int i = 0; ring != null && i < ring.Count && p != null; i++)
            {
                PrizeSample s = ring[i];
                if (s == null) continue;
                bool currency = p.type == CurrencyKindA || p.type == CurrencyKindB;
                bool same = currency ? s.type == p.type : s.sid == p.sid;
                if (!same) continue;
                if (s.num == p.num) { found = i; break; }
                remembered = i;
            }
            slots.Add(found >= 0 ? found : remembered);
        }
        return slots;
    }

    // One step of the highlight: the next slot, a lap more at the ring's end.
    public static void Step(ref int position, ref int laps, int ringSize)
    {
        position++;
        if (position >= ringSize) { laps++; position = 0; }
    }

    // The slot where the spin starts slowing: four before the target,
    // around the ring however small it is; -1 for an empty ring.
    public static int SlowingPoint(int target, int ringSize)
    {
        if (ringSize <= 0) return -1;
        return ((target - SlowingLead) % ringSize + ringSize) % ringSize;
    }

    // The next tick's interval: 1000, 700, 400, then full speed; each tick
    // 100 ms slower once the spin slows.
    public static int NextInterval(int interval, bool slowing)
    {
        if (slowing) return interval + SlowDownStep;
        int next = interval - SpeedUpStep;
        return next <= FullSpeedFloor ? FullSpeedInterval : next;
    }
}
