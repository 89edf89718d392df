using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class IntensifyManagerTests
{
    private IntensifyManager m;
    private StorageManager s;

    // Samples 101 to 106 have qualities 1 to 6; 107 is welcome as material
    // (kind 1) at quality 3; 108 is never picked (kind 3).
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        List<string> cards = new List<string>();
        for (int q = 1; q <= 6; q++) cards.Add(CardRow(100 + q, 1, F(5, q)));
        cards.Add(CardRow(107, 1, F(5, 3)));
        cards.Add(CardRow(108, 1, F(5, 1)));
        Write(cards.ToArray(), null, null, null);
        ConfigFixture.Write(SidCategoryManager.TableName, "1|107|a\n3|108|b\n4|0|c");
        ConfigFixture.Write(PriceSampleManager.TableName, "2|10,20,30,40,50,60");
        m = IntensifyManager.GetInstance();
        s = StorageManager.GetInstance();
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private Card Own(string uid, int sid)
    {
        Card c = CardManager.GetInstance().CreateCard(uid, sid, 0, 0);
        s.cards.Hold(c);
        return c;
    }

    private static string Uids(List<Card> list) { return string.Join(",", list.ConvertAll(c => c.uid).ToArray()); }

    [Test]
    public void MaterialListStatesAndCosts()
    {
        Assert.AreEqual(new object[] { true, false, false, IntensifyManager.NoCostText, false },
            new object[] { m.IsMaterialListEmpty(), m.IsMaterialListFull(), m.HasMaterials(), m.GetMaterialCostText(), m.CanStartEvolve() });
        m.SetSelectedCard(Own("sel", 105));
        m.SetSubstituteSid(9);
        Assert.IsTrue(m.CanStartEvolve(), "a substitute counts as a material");
        for (int i = 0; i < 7; i++) m.AddMaterial(Own("m" + i, 101 + i % 2));
        Assert.IsFalse(m.IsMaterialListFull());
        m.AddMaterial(Own("m7", 103));
        Assert.IsTrue(m.IsMaterialListFull());
        Assert.AreEqual(new[] { "4*10+3*20+30=130", "8000" }, new[] { "4*10+3*20+30=" + m.GetMaterialCostText(), m.GetEvolveCostText() });
        PlayerManager.GetInstance().player.currency1 = 129;
        Assert.IsFalse(m.CanPayStrengthen());
        PlayerManager.GetInstance().player.currency1 = 130;
        Assert.IsTrue(m.CanPayStrengthen());
        Assert.IsFalse(m.CanPayEvolve());
        Assert.IsTrue(m.IsMaterial(new Card { uid = "m3" }), "cards are the same by uid");

        List<Card> held = m.GetMaterials();
        m.ClearMaterials();
        Assert.AreSame(held, m.GetMaterials());
        Assert.AreEqual(0, m.GetSubstituteSid());
        m.SetSubstituteSid(9);
        m.ResetMaterials();
        Assert.AreEqual(new object[] { null, 0, "sel" }, new object[] { m.GetMaterials(), m.GetSubstituteSid(), m.GetSelectedCard().uid });

        ConfigFixture.Write(PriceSampleManager.TableName, "2|0,0,0,0,0,0");
        typeof(PriceSampleManager).GetField("instance", System.Reflection.BindingFlags.Static | System.Reflection.BindingFlags.NonPublic).SetValue(null, null);
        m.AddMaterial(Own("z", 101));
        Assert.IsFalse(m.CanPayStrengthen(), "free materials cannot start strengthening");
        m.Reset();
        Assert.AreEqual(new object[] { null, null }, new object[] { m.GetSelectedCard(), m.GetMaterials() });
    }

    [Test]
    public void AutoSelectionPrefersWelcomeThenCheapThenDearer()
    {
        Own("q3", 103);
        Own("q2", 102);
        Own("k1", 107);
        Own("q1", 101);
        Own("never", 108);
        Card invested = Own("inv", 107);
        invested.exp = 5;
        Own("army", 101);
        ArmyManager.GetInstance().SetArmy(1, 1, "", new[] { "army", "-", "-", "-", "-" }, Army.EmptyRow(), 1);
        Card used = Own("used", 101);
        used.state = 1;
        Own("q6", 106);
        m.SetSelectedCard(Own("sel", 101));
        Assert.AreEqual("k1,q1,q2,q3,q6", Uids(m.AutoSelectMaterials()));
        Assert.AreEqual("q2,k1,q1", Uids(m.GetFreeCheapCards()), "storage order, without the selected card and the army");
        for (int i = 0; i < 5; i++) m.AddMaterial(Own("x" + i, 104));
        Assert.AreEqual("k1,q1,q2", Uids(m.AutoSelectMaterials()), "three places left");
        Assert.AreEqual(new[] { true, false, true }, new[] { IntensifyManager.KeepsAutoSelected(s.GetCard("q2")), IntensifyManager.KeepsAutoSelected(s.GetCard("q3")), IntensifyManager.KeepsAutoSelected(s.GetCard("k1")) });
    }

    [Test]
    public void ListHelpers()
    {
        List<Card> list = new List<Card> { new Card { uid = "a" }, new Card { uid = "b" }, new Card { uid = "c" } };
        IntensifyManager.MoveToFront(list, new Card { uid = "b" });
        Assert.AreEqual("b,c,a", Uids(list));
        Assert.IsFalse(IntensifyManager.MoveToEnd(list, null));
        list[0].level = 30;
        IntensifyManager.RemoveCardsBelowLevel30(list);
        Assert.AreEqual("b", Uids(list));
    }

    [Test]
    public void WindowsAreRoutedByKindAndCard()
    {
        WindowManager w = WindowManager.get_Instance();
        PlayerManager.GetInstance().player.mainCardUid = "main";
        m.OpenIntensifyWindowForCard(4, Own("c", 101), "opener");
        IntensifyCardWindow cards = w.FindWindow<IntensifyCardWindow>();
        Assert.AreEqual(new object[] { 4, "opener" }, new object[] { cards.kind, cards.opener });
        m.OpenIntensifyWindowOfKind(5);
        Assert.AreEqual(5, cards.kind);
        cards.CloseWindow();

        m.SetSelectedCard(Own("main", 105));
        m.OpenIntensifyWindow(1, null);
        Assert.AreEqual(1, w.FindWindow<MaincardStrengWindow>().openArgument, "the main card's own window, told the opening argument");
        Assert.IsNull(w.FindWindow<IntensifyCardWindow>());
        m.OpenIntensifyWindow(400, null);
        Assert.AreEqual(3, w.FindWindow<IntensifyCardWindow>().kind, "kind 400 shows page 3 even for the main card");
        Assert.IsNull(w.FindWindow<MaincardStrengWindow>(), "the full-screen open closes the window below");

        m.AddMaterial(Own("m", 101));
        m.OnPageChanged(5);
        Assert.IsNull(m.GetSelectedCard(), "page 5 drops the main card");
        m.SetSelectedCard(s.GetCard("c"));
        m.AddMaterial(Own("m2", 101));
        m.OnPageChanged(4);
        Assert.AreEqual(new object[] { "c", null }, new object[] { m.GetSelectedCard().uid, m.GetMaterials() });
        m.OnPageChanged(3);
        Assert.IsNull(m.GetSelectedCard(), "without a card rule the card is at its top level");
    }
}
