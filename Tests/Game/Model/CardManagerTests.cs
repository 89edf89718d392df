using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class CardManagerTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        Write(new[] { CardRow(101, 1, F(27, "1001#1001#1002", 29, "1,2,3,4,5")) },
            new[]
            {
                EquipRow(501, 3, null, null, null),
                EquipRow(502, 1, new[] { 10, 20, 30, 0, 5 }, null, null),
                EquipRow(503, 1, new[] { 20, 20, 30, 0, 5 }, null, F(20, "7")),
                EquipRow(504, 1, new[] { 11, 20, 30, 0, 5 }, null, null),
            },
            new[] { SkillRow(1001, "hp,5,1", 10), SkillRow(1002, "attack,2,2", 10) },
            new[] { StarSoulRow(801, 1, "hp,1,1"), StarSoulRow(802, 2, "hp,1,1") });
    }

    [TearDown]
    public void TearDown()
    {
        ConfigFixture.Cleanup();
    }

    [TestCase(150, 10.5f, 165)]
    [TestCase(100, -100f, 0)]
    [TestCase(3, 0.5f, 3)]
    [TestCase(1000, 0.7f, 1006)]
    [TestCase(1000, 2.3f, 1022)]
    [TestCase(-150, 10.5f, -165)]
    [TestCase(2000000000, 100f, int.MaxValue)]
    [TestCase(-2000000000, 100f, int.MinValue)]
    public void EffectiveValueIsWorkedOutInDoublePrecision(int value, float percent, int expected)
    {
        CardAttr a = new CardAttr { hp = value, hpPercent = percent, attack = value, attackPercent = percent };
        Assert.AreEqual(expected, a.GetHp());
        Assert.AreEqual(expected, a.GetAttack());
        float single = (float)value * (100f + percent) / 100f;
        if (value == 1000) Assert.AreNotEqual(expected, (int)single, "single precision would change this figure");
    }

    [Test]
    public void AddsTakeTheirHalvesAndHoldAtTheIntegerRange()
    {
        CardAttr src = new CardAttr { hp = 1, attack = 2, defense = 3, magic = 4, agile = 5, hpPercent = 0.1f, agilePercent = 0.2f };
        CardAttr whole = new CardAttr(), values = new CardAttr(), pcts = new CardAttr();
        whole.Add(src);
        values.AddBase(src);
        pcts.AddPercent(src);
        Assert.AreEqual(new object[] { 1, 2, 3, 4, 5, 0.1f, 0.2f }, new object[] { whole.hp, whole.attack, whole.defense, whole.magic, whole.agile, whole.hpPercent, whole.agilePercent });
        Assert.AreEqual(new object[] { 5, 0f }, new object[] { values.agile, values.agilePercent });
        Assert.AreEqual(new object[] { 0, 0.2f }, new object[] { pcts.agile, pcts.agilePercent });
        CardAttr big = new CardAttr { hp = int.MaxValue };
        big.Add(new CardAttr { hp = 5 });
        Assert.AreEqual(int.MaxValue, big.hp);
        ArgumentException e = Assert.Throws<ArgumentException>(delegate { big.GetValue((AttrType)5); });
        StringAssert.EndsWith("5", e.Message);
    }

    [Test]
    public void KeysMatchInKeyOrderAndOthersAddNothing()
    {
        CardAttr a = new CardAttr();
        Assert.IsTrue(AttrKeys.AddByKey(a, AttrKeys.Defense, 4));
        Assert.IsTrue(AttrKeys.AddByKey(a, AttrKeys.MagicPercent, 3));
        Assert.IsFalse(AttrKeys.AddByKey(a, "luck", 9));
        Assert.AreEqual(new object[] { 0, 4, 0, 3f }, new object[] { a.magic, a.defense, a.magicPercent > 0 ? 0 : 1, a.magicPercent });
        Assert.AreEqual(AttrKeys.Hp, AttrKeys.KeyOf(AttrType.Hp));
        Assert.AreEqual(AttrKeys.Attack, AttrKeys.KeyOf(AttrType.Attack));
    }

    // A shared card record: uid, sid, exp, power, training hp, attack,
    // magic, defence, agility, skills 3, 1, 2, equipment, state, evolve,
    // surmount, skill counts 2, 3, 1, extra value, related uids.
    private static ErlArray Shared(string uid, ErlTerm equips, ErlTerm related, ErlTerm souls)
    {
        List<ErlTerm> v = new List<ErlTerm>
        {
            S(uid), N(101), N(350), new ErlInt(76005), N(1), N(2), N(3), N(4), N(5),
            A(A(N(1002), N(7))), new ErlNil(), A(A(N(1001), N(2)), A(N(1001), N(3))), equips,
            N(1), N(2), N(3), N(4), N(5), N(6), N(9), related,
        };
        if (souls != null) v.Add(souls);
        return new ErlArray(v.ToArray());
    }

    [Test]
    public void SharedCardsParseWithTheirEquipmentAndStarSouls()
    {
        ErlArray equips = A(A(S("e1"), N(502), N(0), N(1), N(0)), A(S("e2"), N(501), N(100), N(0), N(2)));
        ErlArray souls = A(A(N(2), A(S("s1"), N(801), N(0), N(0))), A(N(2), A(S("s2"), N(802), N(0), N(1))));
        CardShowRecord one = CardManager.GetInstance().ParseCardList(A(Shared("u1", equips, A(S("c7"), S("c8")), souls)));
        Card c = one.card;
        Assert.IsNull(one.others);
        Assert.AreEqual(1, one.flag);
        Assert.AreEqual(new object[] { "u1", 101, 350L, 76005, 9 }, new object[] { c.uid, c.sid, c.exp, c.combatPower, c.extraValue });
        Assert.AreEqual(new[] { 1, 2, 4, 3, 5 }, new[] { c.training1, c.training2, c.training3, c.training4, c.training5 },
            "kept hp, attack, defence, magic, agility");
        Assert.AreEqual(new[] { 1, 2, 3 }, new[] { c.state, c.breakthrough, c.surmount });
        Assert.AreEqual(new[] { 4, 5, 6 }, new[] { c.skillSlots2, c.skillSlots3, c.skillSlots1 });
        Assert.AreEqual(new object[] { 1002, 7, 3, 0L }, new object[] { c.skills3[0].sid, c.skills3[0].level, c.skills3[0].kind, c.skills3[0].exp });
        Assert.IsNull(c.skills1, "an empty list sent as nil");
        Assert.AreEqual(3, c.skills2[1].level);
        Assert.AreEqual(new[] { "e1", "e2" }, c.equipUids);
        Assert.AreEqual(new object[] { "e2", 2 }, new object[] { one.equips[1].uid, one.equips[1].refineLevel });
        Assert.AreEqual(new[] { "c7", "c8" }, c.attachedCardUids);
        Assert.AreEqual("s2", ((StarSoul)c.starSoulMap[2]).uid, "the second pair for slot 2 wins");
        Assert.IsTrue(c.foreign);
    }

    // Another player's card counts the pieces and star souls its record
    // carries, even where the viewer holds other things under the same uids
    // or nothing at all; a card the viewer owns counts his stored ones.
    [Test]
    public void ASharedCardsTotalsCountWhatItsRecordCarries()
    {
        ConfigFixture.Write(EquipSetSampleManager.TableName, "9|Pair|0|502,504|2*agility,7,0$hp_pct,10,0*two|0|0");
        ConfigFixture.Write(EquipSampleManager.TableName, string.Join("\n", new[]
        {
            EquipRow(502, 1, new[] { 10, 20, 30, 0, 5 }, null, F(7, 9)),
            EquipRow(504, 2, new[] { 11, 20, 30, 0, 5 }, null, F(7, 9)),
            EquipRow(505, 1, new[] { 500, 0, 0, 0, 0 }, null, null),
        }));
        CardManager m = CardManager.GetInstance();
        Card bare = m.CreateCard("x", 101, 0, 350);
        // The viewer's own piece under the shared uid "e1" is another one.
        StorageManager.GetInstance().equips.Hold(EquipManager.CreateEquip("e1", 505, 0, 1, 0));
        ErlArray equips = A(A(S("e1"), N(502), N(0), N(1), N(0)), A(S("e2"), N(504), N(0), N(1), N(0)));
        ErlArray souls = A(A(N(1), A(S("s1"), N(801), N(0), N(1))));
        Card shared = m.ParseCardList(A(Shared("u1", equips, A(), souls))).card;
        shared.skills3 = null;
        bare.skills3 = null;
        CardAttr plain = m.GetTotalAttr(bare);
        CardAttr total = m.GetTotalAttr(shared);
        // hp: 10 + 11 pieces + 1 soul, then the pair's 10 percent; agility:
        // 5 + 5 pieces + 7 the pair.
        Assert.AreEqual((plain.hp + 10 + 11 + 1) * 110 / 100, total.GetHp());
        Assert.AreEqual(plain.attack + 40, total.GetAttack());
        Assert.AreEqual(plain.agile + 17, total.GetAgile());
        Assert.AreEqual(new[] { "s1" }, StorageManager.GetInstance().GetStarSoulsOf(shared).ConvertAll(x => x.uid).ToArray());
        // The viewer's own card with the same uids wears his stored piece.
        bare.equipUids = new[] { "e1" };
        Assert.AreEqual(plain.hp + 500, m.GetTotalAttr(bare).GetHp());
    }

    [Test]
    public void SharedCardListsKeepWireOrderAndShortRecordsFail()
    {
        CardShowRecord first = CardManager.GetInstance().ParseCardList(A(
            Shared("a", A(), A(), null), Shared("b", new ErlNil(), S("x"), null), Shared("c", A(), A(), null)));
        Assert.AreEqual(new[] { "b", "c" }, first.others.ConvertAll(s => s.card.uid).ToArray());
        CardShowRecord b = first.others[0];
        Assert.IsNull(b.card.equipUids, "equipment that is not an array counts as absent");
        Assert.IsNull(b.equips);
        Assert.IsNull(b.card.attachedCardUids);
        Assert.AreEqual(0, b.card.starSoulMap.Count, "21 elements carry no star souls");
        Assert.AreEqual(0, first.card.equipUids.Length);
        ErlArray cut = Shared("d", A(), A(), null);
        cut.value = new List<ErlTerm>(cut.value).GetRange(0, 20).ToArray();
        Assert.Throws<ReplyFormatException>(delegate { CardManager.GetInstance().ParseSharedCard(cut); });
    }

    [Test]
    public void DisplayCardsAndPreviewCopies()
    {
        CardManager m = CardManager.GetInstance();
        Card d = m.CreateCardBySidWithValues(101, 2, 3);
        Assert.AreEqual(new object[] { "", 2, 3, 1001, 1 }, new object[] { d.uid, d.breakthrough, d.surmount, d.skills1[0].sid, d.training1 });
        Assert.IsFalse(m.IsOwnedCard(d));
        Card c = m.CreateCard("u9", 101, 4, 350);
        c.skills3 = new[] { SkillManager.CreateSkillBySid(1002) };
        c.SetStarSoulInMap(1, new StarSoul());
        Card evolved = m.CopyWithEvolveLevel(c, -3);
        Assert.AreEqual(new object[] { 0, "u9", 4, 350L, 3 }, new object[] { evolved.breakthrough, evolved.uid, evolved.index, evolved.exp, evolved.level });
        Assert.AreSame(c.skills3, evolved.skills3, "skill arrays are shared");
        Assert.AreEqual(0, evolved.starSoulMap.Count);
        Assert.AreEqual(5, m.CopyWithSurmountLevel(c, 5).surmount);
    }

    [Test]
    public void OwnedCardsAreTheFixedUidAndStoredCards()
    {
        CardManager m = CardManager.GetInstance();
        StorageManager.GetInstance().cards.Hold(m.CreateCard("u1", 101, 0, 0));
        Assert.IsTrue(m.IsOwnedCard(m.CreateCard("u1", 101, 0, 0)));
        Assert.IsTrue(m.IsOwnedCard(m.CreateCard(ModelTexts.OwnUid, 101, 0, 0)));
        Assert.IsFalse(m.IsOwnedCard(m.CreateCard("u2", 101, 0, 0)));
    }

    [Test]
    public void CardTypeNamesCoverSixTypes()
    {
        TextTableManager.GetInstance().SetText(ModelTexts.CardType6TextKey, "Mage");
        Assert.AreEqual("Mage", CardManager.GetInstance().GetCardTypeName(6));
        Assert.AreEqual("", CardManager.GetInstance().GetCardTypeName(7));
        Assert.AreEqual("", CardManager.GetInstance().GetCardTypeName(0));
    }

    [Test]
    public void BetterEquipmentHintFillsEmptySlotsAndCompetesOnPower()
    {
        CardManager m = CardManager.GetInstance();
        Storage<Equip> store = StorageManager.GetInstance().equips;
        Card card = m.CreateCard("u1", 101, 0, 0);
        card.equipUids = new[] { "worn", "gone" };
        Assert.IsFalse(m.HasBetterEquipment(card), "empty storage");
        store.Hold(EquipManager.CreateEquip("worn", 502, 0, 1, 0));
        Assert.IsFalse(m.HasBetterEquipment(card), "everything worn");
        Assert.AreSame(store.Get("worn"), m.equipSlots[0]);
        store.Hold(EquipManager.CreateEquip("other", 503, 0, 0, 0));
        Assert.IsFalse(m.HasBetterEquipment(card), "a stronger piece this card may not wear");
        store.Hold(EquipManager.CreateEquip("head", 501, 0, 0, 0));
        Assert.AreEqual(0, store.Get("head").GetCombatPower());
        Assert.IsTrue(m.HasBetterEquipment(card), "an empty type-3 slot takes even power 0");
        card.equipUids = new[] { "worn", "head" };
        store.Get("head").stateBits = 1;
        store.Hold(EquipManager.CreateEquip("same", 502, 0, 0, 0));
        Assert.IsFalse(m.HasBetterEquipment(card), "equal power is not better");
        store.Hold(EquipManager.CreateEquip("strong", 504, 0, 0, 0));
        Assert.IsTrue(m.HasBetterEquipment(card), "35 more power in slot 1");
    }

    [Test]
    public void StarSoulHintNeedsAFreeSoulOfANewKindAndAnOpenSlot()
    {
        CardManager m = CardManager.GetInstance();
        Storage<StarSoul> store = StorageManager.GetInstance().starSouls;
        ConfigFixture.Write(StarSoulHuntTable.TableName, "1|10|3|2000|20|2|5|1#50#50#50#50#50");
        PlayerManager.GetInstance().player.level = 50;
        Card card = m.CreateCard("u1", 101, 0, 0);
        Assert.IsFalse(m.HasStarSoulToEquip(card));
        store.Hold(new StarSoul("s1", 801, 0, 1));
        Assert.IsFalse(m.HasStarSoulToEquip(card), "in use");
        store.Hold(new StarSoul("s2", 801, 0, 0));
        Assert.IsTrue(m.HasStarSoulToEquip(card), "a card without star souls takes any free one");
        card.SetStarSoul("s1", 1);
        Assert.IsFalse(m.HasStarSoulToEquip(card), "the card wears that kind already");
        store.Hold(new StarSoul("s3", 802, 0, 0));
        Assert.IsTrue(m.HasStarSoulToEquip(card));
        PlayerManager.GetInstance().player.level = 40;
        Assert.IsFalse(m.HasStarSoulToEquip(card), "below level 50 only the first slot is open, and it is taken");
    }
}
