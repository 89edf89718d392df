using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class LuckyDrawTests
{
    private const int Now = 1700000000;

    // A draw row: the showcase, the pull limit, start and end, the options,
    // the show kind and the notice id.
    public static string DrawRow(int sid, string options, int limit = -1, int start = 0, int end = 0, int show = 1, int notice = 0, string showcase = "C#1,101,0")
    {
        return Rows.Make(sid, Rows.LuckyDrawFields, F(1, "D" + sid, 3, "about", 4, showcase, 7, limit, 8, start, 9, end,
            11, options, 12, show, 13, notice, 14, "a#b"));
    }

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        NoticeManagerTests.Clock(Now);
        Write(new[] { CardRow(101, 1, F(5, 3)), CardRow(102, 1, F(5, 5)) }, new[] { EquipRow(2001, 1, null, null, null) }, null, null);
        ConfigFixture.CopyGenerated(TextTableManager.TableName);
        ConfigFixture.Write(PropSampleManager.TableName, "");
        ConfigFixture.Write(LuckyDrawSampleManager.TableName, string.Join("\n", new[]
        {
            DrawRow(1, "1*1*1*0*2*10$1$5$30#2*10*2*0*1*900"),
            DrawRow(2, "1*10*3*71001*1*1", 20, Now - 10, Now + 3700),
            DrawRow(3, "1*1*1*0*1*5", 0, Now - 100, Now - 1),
            DrawRow(4, "1*1*1*0*7*5", -1, 0, 0, 2),
        }));
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static LuckyDrawManager Manager()
    {
        LuckyDrawManager m = LuckyDrawManager.GetInstance();
        m.ParseDrawStates(A());
        return m;
    }

    [Test]
    public void TheSampleRowParsesShowcaseOptionsAndLabels()
    {
        LuckyDrawSample s = LuckyDrawSampleManager.GetInstance().GetSample(1);
        Assert.AreEqual(new object[] { "C", new[] { 101 }, 2, 10, 2, new[] { 900 }, new[] { "a", "b" } },
            new object[] { s.priceKind, s.stepValues, s.packages.Length, s.packages[1].value1, s.packages[1].value2, s.packages[1].values, s.labels });
        LuckyDrawSample copy = (LuckyDrawSample)s.Clone();
        copy.packages[0].values[0] = 99;
        copy.stepValues[0] = 7;
        Assert.AreEqual(new object[] { 10, 101 }, new object[] { s.packages[0].values[0], s.stepValues[0] }, "a clone shares no arrays");
        Assert.Throws<ConfigException>(() => new LuckyDrawSample().Parse(9, "9|x"));
    }

    [Test]
    public void PricesRiseWithBoughtPullsAndFreePullsCostNothing()
    {
        LuckyDraw d = Manager().GetDrawBySid(1);
        List<int> prices = new List<int>();
        for (int i = 0; i < 5; i++)
        {
            prices.Add(d.GetFirstCost());
            d.RecordPurchase(0);
        }
        Assert.AreEqual(new[] { 15, 20, 25, 30, 30 }, prices.ToArray());
        Assert.AreEqual(900, d.options[1].GetDrawCost(0), "price type 1 is its first parameter");
        Assert.AreEqual(-1, Manager().GetDrawBySid(4).GetFirstCost(), "an unknown price type");

        d.SetFreePulls(3);
        Assert.AreEqual(0, d.options[1].GetDrawCost(d.freePulls));
        Assert.AreEqual("Draw 3", d.options[1].GetPullCountText(d.freePulls));
        Assert.AreEqual("3 free", d.GetFirstCostText());
        d.RecordPurchase(1);
        Assert.AreEqual(new[] { 0, 0 }, new[] { d.freePulls, d.options[1].boughtPulls }, "free pulls spent, bought pulls kept");
        Assert.AreEqual("Draw 10", d.options[1].GetPullCountText(0));
        Assert.AreEqual("x30", d.GetFirstCostText());
    }

    [Test]
    public void LimitsAndTimeWindowsDecideWhatIsListed()
    {
        LuckyDrawManager m = Manager();
        LuckyDraw unlimited = m.GetDrawBySid(1), limited = m.GetDrawBySid(2), ended = m.GetDrawBySid(3);
        unlimited.options[0].boughtPulls = 1000000;
        Assert.IsTrue(unlimited.CanBuy(0));
        Assert.IsTrue(limited.CanBuy(0));
        limited.options[0].boughtPulls = 20;
        Assert.IsFalse(limited.CanBuy(0));
        Assert.IsFalse(limited.IsAvailable(), "all pulls of the limit bought");
        limited.options[0].boughtPulls = 11;
        Assert.IsFalse(limited.CanBuy(0), "fewer pulls left than a purchase takes");
        Assert.IsTrue(limited.IsAvailable());
        Assert.AreEqual("1h1m40s" + "until the draw closes", limited.GetTimeText());
        Assert.AreEqual("This draw has ended.", ended.GetTimeText());
        Assert.IsFalse(ended.IsAvailable());
        Assert.AreEqual(new[] { 1, 2 }, m.GetListedDraws().ConvertAll(d => d.sid).ToArray(), "ended and show kind 2 are not listed");
        Assert.AreEqual(4, m.GetFeaturedDraw().sid);
        Assert.AreEqual("1d1s", LuckyDraw.FormatRemainingTime(86401));
        ConfigFixture.Write(LuckyDrawSampleManager.TableName, DrawRow(5, "1*1*1*0*1*5", 0, Now + 60, 0) + "\n" + DrawRow(6, "1*1*1*0*1*5", 0));
        ResetTable();
        Assert.AreEqual("1muntil the draw opens", new LuckyDraw(5).GetTimeText());
        LuckyDraw zero = new LuckyDraw(6);
        Assert.AreEqual(new object[] { "", true, false }, new object[] { zero.GetTimeText(), zero.IsAvailable(), zero.CanBuy(0) }, "a limit of 0 lists the draw but sells nothing");
    }

    private static void ResetTable()
    {
        typeof(LuckyDrawSampleManager).GetField("instance", System.Reflection.BindingFlags.Static | System.Reflection.BindingFlags.NonPublic).SetValue(null, null);
    }

    [Test]
    public void StateListsFillKnownDrawsAndOptionsOnly()
    {
        LuckyDrawManager m = LuckyDrawManager.GetInstance();
        m.ParseDrawStates(A(
            A(S("1"), N(2), A(A(N(2), N(30)), N(5), A(N(9), N(4))), N(Now + 50)),
            A(S("77"), N(9), A(), N(0)),
            N(3)));
        LuckyDraw d = m.GetDrawBySid(1);
        Assert.AreEqual(new object[] { 2, Now + 50, 0, 30 }, new object[] { d.freePulls, d.nextFreeTime, d.options[0].boughtPulls, d.options[1].boughtPulls });
        Assert.AreEqual(4, m.draws.Length, "an unknown sid adds nothing");
        Assert.IsFalse(d.IsFreeTimeReached());
        m.SetNextFreeTime(1, Now - 1);
        Assert.IsTrue(d.freeTimeChanged && d.IsFreeTimeReached());
        m.PutDraw(2);
        m.PutDraw(3);
        Assert.AreEqual(4, m.draws.Length, "a known sid is replaced in place");
        m.draws = null;
        m.PutDraw(2);
        Assert.AreEqual(4, m.draws.Length, "a draw put before the table's draws joins them");
        Assert.AreNotSame(d, null);
        ConfigFixture.Write(LuckyDrawSampleManager.TableName, "");
        ResetTable();
        LuckyDrawManager.GetInstance().draws = null;
        Assert.Throws<System.InvalidOperationException>(() => LuckyDrawManager.GetInstance().ParseDrawStates(A()));
    }

    private static ErlArray CardRecord(string uid, int sid)
    {
        return A(S(uid), N(sid), S("0"), N(0), N(0), N(0), N(0), N(0), A(), A(), A(), A(), N(0), N(0), N(0), N(0), N(0), N(0), A());
    }

    [Test]
    public void AResultPutsItsItemsInTheStoragesAndRevealsUnitByUnit()
    {
        LuckyDrawResults r = new LuckyDrawResults();
        r.AddGroup(A(new ErlAtom("normal"), A(
            A(S(LuckyDrawResult.CardType), CardRecord("c1", 101)),
            A(S(LuckyDrawResult.CardType), CardRecord("c2", 102)),
            A(S(LuckyDrawResult.PropType), A(N(71001), N(4))),
            A(S(LuckyDrawResult.EquipType), A(S("e1"), N(2001), S("0"), N(0), N(0))),
            A(S(LuckyDrawResult.MoneyType), N(500)))));
        StorageManager s = StorageManager.GetInstance();
        Assert.AreEqual(new object[] { true, 4, true }, new object[] { s.cards.Contains("c2"), s.GetPropCount(71001), s.equips.Contains("e1") });
        Assert.IsTrue(r.IsMissingFlagSet(), "the equipment type is looked up under another type, so it counts as missing");
        r.results[0].count = 3;
        List<LuckyDrawShowItem> show = r.GetShowList();
        Assert.AreEqual("card:1,card:1,card:1,card:1,item:4,equipment:1,money:500",
            string.Join(",", show.ConvertAll(x => x.awardType + ":" + x.count).ToArray()));
        Assert.AreSame(show, r.GetShowList());
        r.SortShowListByQuality(show);
        Assert.AreEqual("c2,c1,c1,c1", string.Join(",", show.GetRange(0, 4).ConvertAll(x => x.uid).ToArray()), "the quality 5 card first");
        Assert.IsNull(r.SortShowListByQuality(null));

        LuckyDrawResults money = new LuckyDrawResults();
        money.AddGroup(A(new ErlAtom("x"), A(A(S(LuckyDrawResult.MoneyType), N(5)), A(S(LuckyDrawResult.CurrencyType), N(2)))));
        Assert.IsTrue(money.IsMissingFlagSet(), "currencies are never in a storage");
        Assert.AreSame(money.results[0], money.NextToReveal());
        Assert.AreSame(money.results[1], money.NextToReveal(), "a currency reveals at once");
        Assert.IsNull(money.NextToReveal());
        Assert.IsNull(money.PreviousToReveal(), "stepping back over a currency shows nothing");
        Assert.AreEqual(new[] { 0, 0 }, new[] { money.results[0].step, money.results[1].step });

        LuckyDrawResult card = r.results[0];
        card.step = 0;
        Assert.AreEqual(new[] { true, true, true, false }, new[] { card.StepForward(), card.StepForward(), card.StepForward(), card.StepForward() });
        Assert.AreEqual(new[] { true, true, false, false }, new[] { card.StepBack(), card.StepBack(), card.StepBack(), card.StepBack() });
    }

    [Test]
    public void DrawsOfAMissingNoticeAreNotListed()
    {
        ConfigFixture.Write(LuckyDrawSampleManager.TableName, DrawRow(7, "1*1*1*0*1*5", -1, 0, 0, 1, 900));
        ResetTable();
        LuckyDrawManager m = Manager();
        Assert.IsEmpty(m.GetListedDraws(), "no such notice");
        LuckyDrawSample s = LuckyDrawSampleManager.GetInstance().GetSample(7);
        LuckyDrawManager.ApplyNoticeWindow(s, new Notice(5));
        Assert.AreEqual(new[] { 0, 0 }, new[] { s.StartTime, s.EndTime }, "another notice class leaves the times");
    }

    // The menu's draw badge counts single pulls the player can pay for: the
    // two plain draws always, a ticket draw only while its ticket is held;
    // a draw of no cost counts none.
    [Test]
    public void PayableSinglePullsCountTicketDrawsOnlyWithTheirTicket()
    {
        ConfigFixture.Write(PropSampleManager.TableName, Rows.Make(LuckyDrawManager.TicketDrawProp1, 12, F(1, "T")));
        ConfigFixture.Write(LuckyDrawSampleManager.TableName, string.Join("\n", new[]
        {
            DrawRow(LuckyDrawManager.PlainDrawSid, "1*1*1*0*1*100"),
            DrawRow(LuckyDrawManager.SecondDrawSid, "1*1*2*0*1*0"),
            DrawRow(LuckyDrawManager.TicketDrawSid1, "1*1*3*" + LuckyDrawManager.TicketDrawProp1 + "*1*1"),
        }));
        LuckyDrawManager draws = LuckyDrawManager.GetInstance();
        draws.ParseDrawStates(A());
        Player p = PlayerManager.GetInstance().player;
        p.currency1 = 250;
        p.currency2 = 1000000;
        Assert.AreEqual(2, draws.CountPayableSinglePulls(), "250 gold pays two pulls of 100; the free-cost draw none");
        StorageManager.GetInstance().props.Hold(new Prop(LuckyDrawManager.TicketDrawProp1, 3));
        Assert.AreEqual(5, draws.CountPayableSinglePulls(), "three tickets add three pulls");
        p.currency1 = 99;
        Assert.AreEqual(3, draws.CountPayableSinglePulls());
    }
}
