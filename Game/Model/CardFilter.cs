// Selects the elements of a collection that pass a test, and the ready-made
// tests on cards by quality and card type. An element that is not a card
// passes no card test.
using System;
using System.Collections;
using System.Collections.Generic;

public static class CardFilter
{
    public static List<object> Filter(IEnumerable source, Predicate<object> test)
    {
        List<object> result = new List<object>();
        IEnumerator e = source.GetEnumerator();
        try
        {
            while (e.MoveNext())
                if (test(e.Current)) result.Add(e.Current);
        }
        finally
        {
            IDisposable d = e as IDisposable;
            if (d != null) d.Dispose();
        }
        return result;
    }
}

public static class CardPredicates
{
    private static bool Quality(object o, int a, int b)
    {
        Card c = o as Card;
        return c != null && (c.GetQuality() == a || c.GetQuality() == b);
    }

    private static bool Type(object o, int type)
    {
        Card c = o as Card;
        return c != null && c.GetCardType() == type;
    }

    public static bool IsQuality4(object o) { return Quality(o, 4, 4); }
    public static bool IsQuality3(object o) { return Quality(o, 3, 3); }
    public static bool IsQuality1(object o) { return Quality(o, 1, 1); }
    public static bool IsQuality2(object o) { return Quality(o, 2, 2); }
    public static bool IsQuality5Or6(object o) { return Quality(o, 5, 6); }
    public static bool IsCardType2(object o) { return Type(o, 2); }
    public static bool IsCardType1(object o) { return Type(o, 1); }
    public static bool IsCardType3(object o) { return Type(o, 3); }
    public static bool IsCardType5(object o) { return Type(o, 5); }
    public static bool IsCardType6(object o) { return Type(o, 6); }
}
