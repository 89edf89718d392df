// An upgraded card beside its state before it.
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class CardCompareViewTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        // 101: 1000 HP and 500 attack; 102: 1200 HP and 400 attack; both of
        // most level 10.
        Write(new[] { CardRow(101, 2, F(8, 1000, 9, 500, 25, 3)), CardRow(102, 2, F(8, 1200, 9, 400, 25, 3)) }, null,
            new[] { SkillRow(1001, "0", 30), SkillRow(1002, "0", 30) }, null);
        ConfigFixture.Write(CombatPowerManager.TableName, "3|2|3|0|0|0|5\n7|0|0|0|0|0|0,10,20,30,40\n8|1|1|1|1|1|9|extra");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static Card Make(string uid, int sid, int level)
    {
        Card c = CardManager.GetInstance().CreateCard(uid, sid, 0, 0);
        c.level = level;
        return c;
    }

    private static CardCompareView View()
    {
        return new CardCompareView
        {
            levelLabel = new UITextLabel(), maxLevelLabel = new UITextLabel(), hpLabel = new UITextLabel(),
            hpGainLabel = new UITextLabel(), attackLabel = new UITextLabel(), attackGainLabel = new UITextLabel(),
        };
    }

    // A level past the most shows the most; a total that went down shows
    // the plus prefix and its minus sign; the prefix leads the totals only.
    [TestCase("", "1000", "+-200", "500", "+100")]
    [TestCase("[ff0]", "[ff0]1000", "+-200", "[ff0]500", "+100")]
    public void TheTotalsAndTheirGainsFollowThePrefix(string prefix, string hp, string hpGain, string attack, string attackGain)
    {
        CardCompareView v = View();
        v.Show(Make("n", 101, 15), Make("o", 102, 3), prefix);
        Assert.AreEqual(new[] { hp, hpGain, attack, attackGain }, new[] { v.hpLabel.text, v.hpGainLabel.text, v.attackLabel.text, v.attackGainLabel.text });
        Assert.AreEqual("Lv.10", v.levelLabel.text);
        Assert.AreEqual("Lv.10", v.maxLevelLabel.text);
    }

    [Test]
    public void NothingHappensWithoutEitherCard()
    {
        CardCompareView v = View();
        v.Show(null, null, "x");
        Assert.AreEqual("", v.hpLabel.text ?? "");
        Assert.IsNull(v.newCard);
    }

    // Which skill the button shows: one the new card gained in its second
    // list, one the old card's first list lost, or none when both or
    // neither changed.
    [TestCase(true, false, 1002, TestName = "ASecondListTheOldCardLackedShowsItsFirstSkill")]
    [TestCase(false, true, 1001, TestName = "AFirstListTheNewCardLostShowsTheOldSkill")]
    [TestCase(true, true, 0, TestName = "BothListsLeaveTheButton")]
    [TestCase(false, false, 0, TestName = "NeitherListLeavesTheButton")]
    public void TheSkillButtonShowsTheAddedOrRemovedSkill(bool newSecond, bool oldFirst, int shown)
    {
        Card newer = Make("n", 101, 5), older = Make("o", 101, 4);
        newer.skills1 = null;
        newer.skills2 = newSecond ? new[] { new Skill(1002, 0, 2) } : null;
        older.skills1 = oldFirst ? new[] { new Skill(1001, 0, 1) } : null;
        older.skills2 = null;
        Skill s = CardCompareView.ChangedSkill(newer, older);
        Assert.AreEqual(shown, s == null ? 0 : s.sid);
    }
}
