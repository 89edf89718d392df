using NUnit.Framework;

// What a ranking row shows per kind, the name cut at its badge, the medals
// of the first three and the list's page sizes.
[TestFixture]
public class RankRowRulesTests
{
    private static RankItemKind1 Row<T>(string name, int main, int badge) where T : RankItemKind1, new()
    {
        T r = new T();
        r.id = "p7";
        r.name = name;
        r.value1 = main;
        r.value2 = badge;
        return r;
    }

    private static object[] Shown(RankRowView.Cells c)
    {
        return new object[] { c.none, c.name, c.badge, c.nameAction, c.second, c.secondAction, c.third };
    }

    [Test]
    public void EveryKindFillsItsCells()
    {
        Assert.AreEqual(new object[] { false, "ann", 2, 1, "500", 0, null }, Shown(RankRowView.CellsOf(1, Row<RankItemKind1>("ann", 500, 2))));
        Assert.AreEqual(new object[] { false, "bo", 0, 3, "70", 0, null }, Shown(RankRowView.CellsOf(3, Row<RankItemMoney>("bo", 70, 0))));
        Assert.AreEqual(new object[] { false, "cy", 0, 7, "x9", 0, null }, Shown(RankRowView.CellsOf(7, Row<RankItemKind7>("cy", 9, 0))),
            "kind 7 prefixes its value");
        Assert.AreEqual(new object[] { false, "guild", 0, 5, "12", 0, null },
            Shown(RankRowView.CellsOf(5, new RankItemGuild { guildId = "g1", name = "guild", value1 = 12 })));
        AwardRankItem1 award = new AwardRankItem1 { id = "p3", name = "dee", value1 = 40, value2 = 1 };
        Assert.AreEqual(new object[] { false, "dee", 1, 10, "40", 0, null }, Shown(RankRowView.CellsOf(10, award)));
        Assert.AreEqual("9", RankRowView.CellsOf(1, Row<RankItemKind1>("fay", 9, 0)).second, "a value below ten reads as it is");
        Assert.IsTrue(RankRowView.CellsOf(8, Row<RankItemKind1>("x", 1, 0)).none, "kind 8 shows only its number and medal");
    }

    [TestCase("Sword+Shield", "Sword", "Shield")]
    [TestCase("Sword+Shield+Bow", "Sword", "Shield+Bow")]
    [TestCase("Sword", "Sword", null)]
    public void TheLadderCardTextSplitsAtTheFirstPlus(string text, string second, string third)
    {
        RankItemKind4 r = new RankItemKind4 { id = "p1", name = "ed", text3 = text, value1 = 3 };
        Assert.AreEqual(new object[] { false, "ed", 3, 4, second, RankRowView.LadderCardAction, third }, Shown(RankRowView.CellsOf(4, r)));
    }

    [TestCase("[V3]Ann", 3, "Ann")]
    [TestCase("[V3]Ann", 0, "[V3]Ann")]
    [TestCase("Ann", 3, "Ann")]
    [TestCase("[a]b]c", 1, "b]c")]
    public void TheNameIsCutAfterTheFirstBracketOnlyWithABadge(string name, int badge, string shown)
    {
        Assert.AreEqual(shown, RankRowView.CutName(name, badge));
    }

    // The atlas names its badges "vip_1" .. "vip_15", unpadded.
    [TestCase(1, "vip_1")]
    [TestCase(12, "vip_12")]
    public void TheBadgeSpriteIsTheAtlasName(int badge, string sprite)
    {
        Assert.AreEqual(sprite, RankRowView.BadgeSprite(badge));
    }

    [Test]
    public void TheFirstThreeHaveMedalsAndTheRestNone()
    {
        Assert.AreEqual(new[] { "medal_1", "medal_2", "medal_3", "", "" },
            new[] { RankRowView.MedalOf(0), RankRowView.MedalOf(1), RankRowView.MedalOf(2), RankRowView.MedalOf(3), RankRowView.MedalOf(40) });
    }

    [TestCase(0, 55, 20, 20, TestName = "TheFirstPageIsTwentyRows")]
    [TestCase(0, 7, 20, 7, TestName = "AShortRankingIsOnePage")]
    [TestCase(20, 55, 10, 30, TestName = "MoreAddsTenRows")]
    [TestCase(50, 55, 10, 55, TestName = "MoreStopsAtTheLastRecord")]
    [TestCase(55, 55, 10, 55, TestName = "MorePastTheEndAddsNothing")]
    public void PagesAreBounded(int start, int count, int page, int end)
    {
        Assert.AreEqual(end, RankList.PageEnd(start, count, page));
    }
}
