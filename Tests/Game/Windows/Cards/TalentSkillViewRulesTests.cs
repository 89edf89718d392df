// A card's talent slots: the main card's by its surmount steps, an owned
// card's by its group's road and awakening, another player's by the count
// its record gives, a display card's all locked with the awakening each
// asks, and none without a road.
using System.Collections.Generic;
using System.Linq;
using NUnit.Framework;

[TestFixture]
public class TalentSkillViewRulesTests
{
    // Card 3002 is of group 8, whose road walks missions 11 to 14; mission
    // 12 carries no talent. The group's rule has three talents asking
    // awakening 1, 2 and 5, the second without a text. Card 1 is a main
    // card of group 1, with three surmount talents.
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        HeroRoadManager.GetInstance().roads.Clear();
        ModelWorld.Write(new[] { ModelWorld.CardRow(3002, 1, ModelWorld.F(31, 8)), ModelWorld.CardRow(1, 1, ModelWorld.F(31, 1)) }, null, null, null);
        ConfigFixture.Write(IntPairSampleManager.TableName, "8|80|2");
        ConfigFixture.Write(StageSampleManager.TableName, "80|a|b|1|0|0|11,12,13,14|-|0|0");
        ConfigFixture.Write(CardRuleTable.TableName, "8|3|0,0,0|5,10,15|1,1,1|100,300,600|-#-#-|0,5,10|-|Swift##Keen|1,2,5|90");
        ConfigFixture.Write(SurmountTable.TableName, "1|3|0,0,0|1,2,3|3,4,5|1000,3000,6000|3,71150,1#3,71150,2#3,71150,3|5,10,15|hp,100,10#-#-|Might~ +5#Guard#");
        MissionSampleManager missions = MissionSampleManager.GetInstance();
        int[][] flags = { new[] { 0, 1 }, new[] { 0, 0 }, new[] { 0, 1 }, new[] { 0, 1 } };
        for (int i = 0; i < 4; i++)
            missions.Add(new MissionSample { sid = 11 + i, heroRoadFlags = flags[i], powerPercents = new[] { 50 }, requiredPowers = new[] { 1000 } });
        TextTableManager texts = TextTableManager.GetInstance();
        texts.SetText(TalentSkillViewWindow.HeaderKey, "Stage {0}: awakening {1}");
        texts.SetText(TalentSkillViewWindow.MainHeaderKey, "Talent {0}");
        texts.SetText(TalentSkillViewWindow.PlaceholderKey, "none yet");
        texts.SetText(TalentSkillViewWindow.DisplayHeaderKey, "At awakening {0}");
    }

    [TearDown]
    public void TearDown()
    {
        ChatManager.GetInstance().shownChatCard = null;
        HeroRoadManager.GetInstance().roads.Clear();
        ConfigFixture.Cleanup();
    }

    private static string[] Seen(List<TalentSkillViewWindow.SlotView> views)
    {
        return views.Select(v => v.header + "|" + v.text + "|" + (v.opened ? "open" : "locked")).ToArray();
    }

    // Three stages passed and awakening 2: the third talent's stage is not
    // passed yet. Its header counts the road's stage (4) while its text
    // and value are the rule's third.
    [Test]
    public void AnOwnedCardsTalentsFollowItsRoadAndItsAwakening()
    {
        Card card = CardManager.GetInstance().CreateCard("c1", 3002, 0, 0);
        card.breakthrough = 2;
        HeroRoadManager.GetInstance().roads[8] = new HeroRoad(IntPairSampleManager.GetInstance().GetSample(8), 4, 3);
        Assert.AreEqual(new[] { "Stage 1: awakening 1|Swift|open", "Stage 3: awakening 2|none yet|open", "Stage 4: awakening 5|Keen|locked" },
                        Seen(TalentSkillViewWindow.CardSlots(card, 5)));
        card.breakthrough = 1;
        Assert.AreEqual(new[] { "open", "locked", "locked" }, Seen(TalentSkillViewWindow.CardSlots(card, 5)).Select(s => s.Split('|')[2]).ToArray(),
                        "a passed stage still waits for its awakening");
        Assert.AreEqual(2, TalentSkillViewWindow.CardSlots(card, 2).Count, "no more talents than slots");
    }

    // The rule holds two talents where the road has three talent stages:
    // the last stage shows no slot of its own.
    [Test]
    public void AStagePastTheRulesLastTalentShowsNoSlot()
    {
        ConfigFixture.Write(CardRuleTable.TableName, "8|2|0,0|5,10|1,1|100,300|-#-|0,5|-|Swift#Keen|1,5|90");
        Card card = CardManager.GetInstance().CreateCard("c1", 3002, 0, 0);
        card.breakthrough = 5;
        HeroRoadManager.GetInstance().roads[8] = new HeroRoad(IntPairSampleManager.GetInstance().GetSample(8), 4, 3);
        Assert.AreEqual(new[] { "Stage 1: awakening 1|Swift|open", "Stage 3: awakening 5|Keen|open" }, Seen(TalentSkillViewWindow.CardSlots(card, 5)));
    }

    [Test]
    public void AnotherPlayersCardOpensTheCountItsRecordGives()
    {
        ChatManager.GetInstance().shownChatCard = new CardShowRecord();
        Card card = CardManager.GetInstance().CreateCard("o1", 3002, 0, 0);
        card.shownTalentsOpened = 1;
        card.breakthrough = 5;
        Assert.AreEqual(new[] { "Stage 1: awakening 1|Swift|open", "Stage 3: awakening 2|none yet|locked", "Stage 4: awakening 5|Keen|locked" },
                        Seen(TalentSkillViewWindow.CardSlots(card, 5)));
    }

    [Test]
    public void ADisplayCardShowsTheRulesTextsLockedAndACardWithoutARoadShowsNone()
    {
        Card shown = CardManager.GetInstance().CreateCardBySid(3002);
        // Not owned, the card has no road yet: each talent says the awakening it asks.
        Assert.AreEqual(new[] { "At awakening 1|Swift|locked", "At awakening 2|none yet|locked", "At awakening 5|Keen|locked" },
                        Seen(TalentSkillViewWindow.CardSlots(shown, 5)));
        Assert.IsTrue(TalentSkillViewWindow.CardSlots(shown, 5).All(v => v.namedInText && v.framed), "the talent named in the text, the frame shown");
        Assert.IsEmpty(TalentSkillViewWindow.CardSlots(CardManager.GetInstance().CreateCard("c1", 3002, 0, 0), 5), "own card, no road");
    }

    // Each talent tells what the awakening it asks gives the card at its
    // level: the rule's attribute effects of that step. An effect under a
    // key no card has adds nothing and is not told; nor is a zero one.
    [Test]
    public void ATalentSaysWhatItsAwakeningGivesTheCard()
    {
        ConfigFixture.Write(CardRuleTable.TableName, "8|3|0,0,0|5,10,15|1,1,1|100,300,600|-#-#-|0,5,10|hp,50,5#attack,5,5*defence,2,2#speed,9,9*magic,0,0|Swift#Keen#Odd|1,2,3|90");
        TextTableManager texts = TextTableManager.GetInstance();
        texts.SetText(TalentSkillViewWindow.GivesKey, "%1: %2");
        texts.SetText(AttrChange.HpLabelTextKey, "HP");
        texts.SetText(AttrChange.AttackLabelTextKey, "Attack");
        texts.SetText(AttrChange.DefenseLabelTextKey, "Defence");
        texts.SetText(AttrChange.MagicLabelTextKey, "Magic");
        Card shown = CardManager.GetInstance().CreateCardBySid(3002);
        Assert.AreEqual(new[] { "At awakening 1|Swift: HP +50|locked", "At awakening 2|Keen: Attack +5, Defence +2|locked", "At awakening 3|Odd|locked" },
                        Seen(TalentSkillViewWindow.CardSlots(shown, 5)));
        CardRuleSample rule = CardRuleTable.get_Instance().FindForCard(shown);
        // At level 3 the first step's HP is its base and two steps of 5.
        Assert.AreEqual("HP +60", TalentSkillViewWindow.StepEffectText(rule, 1, 3));
        Assert.AreEqual("", TalentSkillViewWindow.StepEffectText(rule, 4, 1), "a step past the rule");
        Assert.AreEqual("", TalentSkillViewWindow.StepEffectText(rule, 0, 1), "no step");
    }

    [Test]
    public void TheMainCardsTalentsAreItsSurmountStepsOpenedUpToItsCount()
    {
        Card main = CardManager.GetInstance().CreateCard("m", 1, 0, 0);
        main.mainTalentsOpened = 2;
        Assert.AreEqual(new[] { "Talent 1|Might +5|open", "Talent 2|Guard|open", "Talent 3|none yet|locked" }, Seen(TalentSkillViewWindow.MainCardSlots(main, 5)));
        main.mainTalentsOpened = 0;
        Assert.IsFalse(TalentSkillViewWindow.MainCardSlots(main, 5).Any(v => v.opened));
    }
}
