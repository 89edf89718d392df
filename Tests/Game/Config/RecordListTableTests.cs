using NUnit.Framework;

[TestFixture]
public class RecordListTableTests
{
    [SetUp]
    public void SetUp() { ConfigFixture.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static RequirementGroupManager Groups(string text)
    {
        ConfigFixture.Write(RequirementGroupManager.TableName, text);
        return RequirementGroupManager.GetInstance();
    }

    [Test]
    public void GroupsCheckEachNamedConditionAndTheLastRowWins()
    {
        RequirementGroupManager m = Groups("card_level,99\nplayer_level,10#breakthrough,2|card_level,5");
        PlayerManager.GetInstance().player.level = 12;
        Card card = new Card { level = 12, breakthrough = 1 };
        Assert.IsFalse(m.CheckGroup(card, 0));
        Assert.IsTrue(m.CheckGroup(card, 1));
        Assert.IsFalse(m.CheckGroup(card, 2));
        card.breakthrough = 2;
        Assert.IsTrue(m.CheckGroup(card, 0));
    }

    [Test]
    public void AGroupOfUnknownKeysPassesAndHasNoText()
    {
        RequirementGroupManager m = Groups("mystery,5");
        Assert.IsTrue(m.CheckGroup(new Card(), 0));
        Assert.AreEqual("", m.GetGroupText(0));
        Assert.AreEqual("", m.GetGroupText(3));
    }

    [Test]
    public void GroupTextListsEveryNamedConditionWithoutTheLeadingSeparator()
    {
        RequirementGroupManager m = Groups("player_level,10#vip_level,3");
        TextTableManager t = TextTableManager.GetInstance();
        t.SetText(RequirementGroupManager.PlayerLevelTextKey, ",level %1");
        t.SetText(RequirementGroupManager.VipLevelTextKey, ",vip %1");
        t.SetText(RequirementGroupManager.ClosingTextKey, " needed");
        Assert.AreEqual("level 10,vip 3 needed", m.GetGroupText(0));
    }

    [Test]
    public void HonourLevelsAreFoundByLevelAndTheLastHasNoNext()
    {
        ConfigFixture.Write(HonorLevelManager.TableName, "1|Squire|2|3|t|5|atk,10,1#def,4,0\n2|Knight|1|4|t|0|atk,20,1");
        HonorLevelManager m = HonorLevelManager.GetInstance();
        HonorLevelSample first = m.GetByLevel(1);
        Assert.AreEqual(new object[] { "Squire", 2, 3, 5 }, new object[] { first.name, first.starCount, first.iconNumber, first.nextCost });
        Assert.AreEqual(2, first.attributes.Count);
        Assert.AreEqual("def", first.attributes[1].name);
        Assert.AreEqual(4, first.Bonus(1));
        Assert.AreEqual(0, first.Bonus(4), "a bonus past the row's list");
        Assert.AreEqual("Knight", m.GetNextLevel(1).name);
        Assert.IsTrue(m.IsMaxLevel(2));
        Assert.IsFalse(m.IsMaxLevel(1));
        Assert.IsNull(m.GetNextLevel(2));
        Assert.IsFalse(m.IsMaxLevel(9));
    }

    [Test]
    public void InviteAwardsKeepFileOrderWithTheirPrizes()
    {
        ConfigFixture.Write(InviteAwardManager.TableName, "a|b|c|d|1,0,500#3,7,2\ne|f|g|h|0");
        var awards = InviteAwardManager.GetInstance().GetAwards();
        Assert.AreEqual(2, awards.Count);
        Assert.AreEqual("d", awards[0].text3);
        Assert.AreEqual(7, awards[0].prizes[1].sid);
        Assert.AreEqual(1, awards[1].prizes.Count);
    }

    [Test]
    public void PvpAwardsSplitByKindDropOtherKindsAndCopyTheirPrizesDeeply()
    {
        ConfigFixture.Write(PvpAwardListManager.TableName, "1|1|1,0,100|first\n2|2|3,7,1#1,0,5|second\n3|3|1,0,1|dropped");
        PvpAwardListManager m = PvpAwardListManager.GetInstance();
        Assert.AreEqual(1, m.GetKind1().Length);
        KindPrizeSample s = m.GetKind2()[0];
        Assert.AreEqual("second", s.text);
        Assert.AreEqual(0, s.sid);
        KindPrizeSample copy = (KindPrizeSample)s.Clone();
        copy.prizes[0].num = 99;
        Assert.AreEqual(1, s.prizes[0].num);
    }

    [Test]
    public void APvpAwardRowWithAnotherFieldCountFails()
    {
        ConfigFixture.Write(PvpAwardListManager.TableName, "1|1|1,0,100");
        Assert.Throws<ConfigException>(delegate { PvpAwardListManager.GetInstance(); });
    }

    [Test]
    public void ExpeditionShopEntriesAreMadePerRequestAndMissingFixedRowsFail()
    {
        ConfigFixture.Write(ExpeditionShopConfigManager.TableName, "100|Potion|heals|5|1,2,3\n101|a|b|0|0");
        ExpeditionShopConfigManager m = ExpeditionShopConfigManager.GetInstance();
        ExpeditionShopEntry e = m.GetEntry(100);
        Assert.AreNotSame(e, m.GetEntry(100));
        Assert.AreEqual(new[] { 1, 2, 3 }, e.values4);
        Assert.AreEqual(5, e.number3);
        Assert.IsNull(m.GetEntry(7));
        Assert.AreEqual("a", m.GetRowFields101()[1]);
        Assert.Throws<ConfigException>(delegate { m.GetRowFields102(); });
    }

    [Test]
    public void RuleTipsKeepFileOrderAndAShortRowFails()
    {
        ConfigFixture.Write(TipEntryListManager.TableName, "b|second|1|2\na|first|1|1");
        RuleTipRecord[] tips = TipEntryListManager.GetInstance().GetEntries();
        Assert.AreEqual(new[] { "b", "a" }, new[] { tips[0].text0, tips[1].text0 });
        Assert.AreEqual(2, tips[0].number3);
        Assert.Throws<ConfigException>(delegate { new RuleTipRecord("a|b|1"); });
    }
}
