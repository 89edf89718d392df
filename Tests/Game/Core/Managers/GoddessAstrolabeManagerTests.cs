using NUnit.Framework;

// The astrolabe's stars and groups from their table files.
[TestFixture]
public class GoddessAstrolabeManagerTests
{
    private GoddessAstrolabeManager m;

    // Group 1 holds stars 1 and 2 (2 its final star), group 2 stars 3 and 4.
    // Star 1 names a prerequisite the table lacks; star 3 has no requirements.
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(GoddessAstrolabeManager.TableName, string.Join("\n", new[]
        {
            "1|0|0|level*5*L5|99|0|1|0|1|A|-", "2|0|0|level*5*L5#vip*2*V2|1|0|1|0|1|B|-",
            "3|0|0|-|2|0|1|0|1|C|-", "4|0|0|astrolabe*3*P3|3|0|1|0|1|D|-",
        }));
        ConfigFixture.Write(AstrolabeSampleTable.TableName, "1|1,2|2\n2|3,4|4");
        m = GoddessAstrolabeManager.GetInstance();
        PlayerManager.GetInstance().player.level = 5;
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void GroupsOpenInTurnAsTheirFinalStarsAreLit()
    {
        Assert.IsTrue(m.IsPrerequisiteActivated(m.FindStar(1)), "an unknown prerequisite");
        Assert.AreEqual(new object[] { true, false, false, null }, new object[] { m.IsGroupUnlocked(1), m.IsGroupUnlocked(2), m.IsGroupUnlocked(3), m.GetGroupStars(3) });
        Assert.IsTrue(m.HasActivatableStarInGroup(1));
        m.ActivateStar(1);
        Assert.IsFalse(m.HasActivatableStarInGroup(1), "star 2 wants VIP 2");
        PlayerManager.GetInstance().player.vipLevel = 2;
        Assert.IsTrue(m.HasActivatableStarInGroup(1));
        m.AddActivatedStar(2);
        Assert.AreEqual(new object[] { true, 2, true }, new object[] { m.IsGroupUnlocked(2), m.CountActivatedInGroup(1), m.HasActivatableStarInGroup(2) });
        Assert.IsTrue(m.AreRequirementsMet(m.FindStar(3)), "no requirements");
        m.AddActivatedStar(3);
        m.AddActivatedStar(3);
        Assert.AreEqual(new[] { 3, 3, 2 }, m.info.activatedIds, "newest first, a duplicate kept");
        Assert.IsFalse(m.HasActivatableStar(), "star 4 wants progress 3");
        m.info.progress = 3;
        Assert.IsTrue(m.HasActivatableStar());
    }

    private static ErlTerm S(string t) { return new ErlString(t); }
    private static ErlTerm N(int v) { return new ErlInt(v); }
    private static ErlArray A(params ErlTerm[] t) { return new ErlArray(t); }
    private static ErlList L(params ErlTerm[] t) { return new ErlList(t); }

    private static ErlKVMessage State(int progress, int extra3, ErlTerm ids)
    {
        ErlKVMessage message = new ErlKVMessage(ProtocolLiterals.AstrolabePush);
        if (ids != null) message.Put(ProtocolLiterals.AstrolabeActivatedKey, ids);
        message.Put(ProtocolLiterals.AstrolabeProgressKey, N(progress));
        message.Put(ProtocolLiterals.AstrolabeBonusKey, L(
            A(S(ProtocolLiterals.AstrolabeBonus1), L(A(A(S(ProtocolLiterals.AstrolabeFlatKind), S(AttrKeys.Hp)), N(1000)),
                A(A(S(ProtocolLiterals.AstrolabePercentKind), S(AttrKeys.Attack)), N(5)),
                A(A(S("other kind"), S(AttrKeys.Hp)), N(9)), A(A(S(ProtocolLiterals.AstrolabeFlatKind), S("luck")), N(9)))),
            A(S(ProtocolLiterals.AstrolabeNameBonus), S("Dawn"))));
        message.Put(ProtocolLiterals.AstrolabeExtraKey, L(A(S(ProtocolLiterals.AstrolabeExtra3), N(extra3)), A(S(ProtocolLiterals.AstrolabeExtra2), N(2))));
        return message;
    }

    [Test]
    public void AFullReadReplacesTheStateAndLightsItsStarsWithoutTouchingTheCapacities()
    {
        StorageManager storage = StorageManager.GetInstance();
        storage.SetCardCapacity(50);
        m.ReadInfo(State(4, 5, A(N(1), N(3))));
        Assert.AreEqual(new object[] { 4, 5, 2, "Dawn", 1000, 5f, 0, 50 },
            new object[] { m.get_Progress(), m.GetExtraValue3(), m.GetExtraValue2(), m.info.name, m.GetFlatBonus1().hp, m.GetPercentBonus1().attackPercent,
                m.GetFlatBonus2().hp, storage.GetCardCapacity() }, "unknown kinds and attributes are passed over");
        Assert.IsTrue(m.FindStar(1).lit && m.FindStar(3).lit && !m.FindStar(2).lit);
        m.ReadInfo(State(1, 5, null));
        Assert.AreEqual(null, m.get_ActivatedIds(), "a new state");
        Assert.IsTrue(m.FindStar(1).lit, "lit stars stay lit");
    }

    [Test]
    public void AnUpdateAppliesEachCapacityChange()
    {
        StorageManager storage = StorageManager.GetInstance();
        storage.SetCardCapacity(50);
        storage.SetEquipCapacity(40);
        m.ReadInfo(State(4, 5, null));
        m.UpdateInfo(State(6, 8, null));
        Assert.AreEqual(new object[] { 6, 8, 53, 40 }, new object[] { m.get_Progress(), m.GetExtraValue3(), storage.GetCardCapacity(), storage.GetEquipCapacity() },
            "extra3 from 5 to 8 adds 3 card places; an unchanged extra2 adds nothing");
    }

    [Test]
    public void ATermOfAnotherTypeIsAbsentAndABadStateLeavesTheOldOne()
    {
        m.ReadInfo(State(4, 5, A(N(1))));
        ErlKVMessage bad = new ErlKVMessage(ProtocolLiterals.AstrolabePush);
        bad.Put(ProtocolLiterals.AstrolabeProgressKey, L(N(9)));
        bad.Put(ProtocolLiterals.AstrolabeActivatedKey, S("1,2"));
        bad.Put(ProtocolLiterals.AstrolabeExtraKey, N(3));
        bad.Put(ProtocolLiterals.AstrolabeBonusKey, L(A(S(ProtocolLiterals.AstrolabeBonus1), N(7))));
        Assert.DoesNotThrow(() => m.UpdateInfo(bad));
        Assert.AreEqual(new object[] { 4, 5, 1 }, new object[] { m.get_Progress(), m.GetExtraValue3(), m.get_ActivatedIds()[0] });
        Assert.AreEqual(1000, m.GetFlatBonus1().hp, "a bonus list of another type is absent");
        ErlKVMessage none = new ErlKVMessage(ProtocolLiterals.AstrolabePush);
        m.ReadInfo(none);
        Assert.AreEqual(new object[] { 0, GoddessAstrolabeInfo.DefaultName, 0 }, new object[] { m.get_Progress(), m.info.name, m.GetFlatBonus4().hp });
    }
}
