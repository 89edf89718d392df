using System;
using System.Collections.Generic;
using NUnit.Framework;

// The storehouse's rules: which exchange offers make a suit, the order that
// puts the props of type 2 first, and who may open the equipment resolve.
[TestFixture]
public class StoreWindowTests
{
    private static EquipSample Piece(int sid, int set, int quality, int[] wearers)
    {
        return new EquipSample { sid = sid, setId = set, quality = quality, wearerList = wearers };
    }

    // Offers named "set:sid"; the piece of sid 900 is in the excluded
    // category.
    private static List<string> Suits(params string[] offers)
    {
        Dictionary<string, EquipSample> pieces = new Dictionary<string, EquipSample>();
        foreach (string o in offers)
        {
            string[] f = o.Split(':');
            int sid = int.Parse(f[1]);
            int quality = f.Length > 2 ? int.Parse(f[2]) : 4;
            int[] wearers = f.Length > 3 ? Array.ConvertAll(f[3].Split(','), int.Parse) : new[] { 0 };
            pieces[o] = Piece(sid, int.Parse(f[0]), quality, wearers);
        }
        List<string> shown = new List<string>();
        foreach (List<string> g in StoreWindow.GroupSuits(offers, o => pieces[o], sid => sid == 900))
            shown.Add(string.Join(" ", g.ToArray()));
        return shown;
    }

    private static string[] Set(int set, int count, int firstSid)
    {
        string[] s = new string[count];
        for (int i = 0; i < count; i++) s[i] = set + ":" + (firstSid + i);
        return s;
    }

    private static string[] Join(params string[][] parts)
    {
        List<string> all = new List<string>();
        foreach (string[] p in parts) all.AddRange(p);
        return all.ToArray();
    }

    [Test]
    public void OnlyASetOfExactlyFiveOffersIsASuit()
    {
        Assert.AreEqual(new[] { "7:1 7:2 7:3 7:4 7:5" }, Suits(Set(7, 5, 1)).ToArray());
        CollectionAssert.IsEmpty(Suits(Set(7, 4, 1)), "four offers");
        CollectionAssert.IsEmpty(Suits(Set(7, 6, 1)), "six offers");
        // The sets keep the order they were first met in; a short one
        // between them is left out.
        Assert.AreEqual(new[] { "8:10 8:11 8:12 8:13 8:14", "7:1 7:2 7:3 7:4 7:5" },
            Suits(Join(Set(8, 3, 10), Set(9, 4, 20), Set(7, 5, 1), new[] { "8:13", "8:14" })).ToArray());
    }

    // A piece that is not offered leaves its set at four, so no suit.
    [TestCase("7:900", TestName = "APieceOfTheExcludedCategory")]
    [TestCase("7:5:3", TestName = "APieceBelowQuality4")]
    [TestCase("7:5:4:0,1", TestName = "APieceWithTwoWearerEntries")]
    [TestCase("7:5:4:2", TestName = "APieceForOneWearerOnly")]
    public void APieceNotOfferedBreaksItsSuit(string odd)
    {
        CollectionAssert.IsEmpty(Suits(Join(Set(7, 4, 1), new[] { odd })));
    }

    [Test]
    public void PropsOfTypeTwoStandFirstTheLastMetAtTheFront()
    {
        List<string> props = new List<string> { "a1", "b2", "c3", "d2", "e1" };
        StoreWindow.MoveTypeTwoFirst(props, p => p[1] - '0');
        Assert.AreEqual(new[] { "d2", "b2", "a1", "c3", "e1" }, props.ToArray());
    }

    [TestCase(1, true)]
    [TestCase(59, true)]
    [TestCase(60, false)]
    [TestCase(75, false)]
    public void TheResolveOpensOnlyBelowLevel60(int level, bool opens)
    {
        Assert.AreEqual(opens, StoreWindow.MayOpenResolve(level));
    }
    private static TimedItem Timed(int expires)
    {
        TimedItem t = new TimedItem();
        t.expireTime = expires;
        return t;
    }

    // The timed storage's line counts the items and gives the soonest end in
    // minutes and seconds, not wrapped into hours; with none it is empty.
    [Test]
    public void TheTimedStoragesLineCountsItsItemsAndTheSoonestEnd()
    {
        ConfigFixture.Reset();
        try
        {
            ConfigFixture.CopyGenerated(TextTableManager.TableName);
            Assert.AreEqual("", TimedStoragePanel.LineFor(new List<TimedItem>(), 1000));
            Assert.AreEqual("Timed items: 2, the next ends in 02:05.",
                TimedStoragePanel.LineFor(new List<TimedItem> { Timed(5000), Timed(1125) }, 1000));
            Assert.AreEqual("Timed items: 1, the next ends in 62:05.",
                TimedStoragePanel.LineFor(new List<TimedItem> { Timed(4725) }, 1000));
        }
        finally { ConfigFixture.Cleanup(); }
    }
}
