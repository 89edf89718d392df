using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using NUnit.Framework;

[TestFixture]
public class DescriptionAndQualityTests
{
    [SetUp]
    public void SetUp() { ConfigFixture.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static LevelEffect[] Effects(string text) { return ConfigSample.ParseEffects(text); }

    [Test]
    public void PlaceholdersTakeTheEffectValuesAtTheLevel()
    {
        Assert.AreEqual("hp +12\nand 40%", DescriptionFormatter.Format("hp +%1~and %2%", 3, Effects("hp,8,2#attack,30,5")));
        Assert.AreEqual("a~b", DescriptionFormatter.Format("a~b", 3, null), "no entries keeps the template as it is");
        Assert.AreEqual("a~b", DescriptionFormatter.Format("a~b", 3, new LevelEffect[0]));
    }

    [Test]
    public void PlaceholderTenMeetsTheFirstReplacementFirst()
    {
        string[] values = { "A", "B", "C", "D", "E", "F", "G", "H", "I", "J" };
        Assert.AreEqual("A0 B", DescriptionFormatter.FillPlaceholders("%10 %2", values));
    }

    [Test]
    public void ColourTagsAreEightCharacters()
    {
        int tags = 0;
        foreach (FieldInfo f in typeof(GameColors).GetFields(BindingFlags.Public | BindingFlags.Static))
        {
            if (f.FieldType != typeof(string)) continue;
            tags++;
            Assert.AreEqual(8, ((string)f.GetValue(null)).Length, f.Name);
        }
        Assert.AreEqual(14, tags);
        Assert.AreEqual(0.9f, GameColors.ShadowBlack.a);
        Assert.AreEqual(0.9725f, GameColors.AlertRed.r);
    }

    [TestCase(0)]
    [TestCase(7)]
    [TestCase(-1)]
    public void OtherQualitiesGetQualityOneSpritesAndEmptyTexts(int q)
    {
        Assert.AreEqual(QualityManager.GetQualitySpriteSmall(1), QualityManager.GetQualitySpriteSmall(q));
        Assert.AreEqual(QualityManager.GetQualityEdgeSprite(1), QualityManager.GetQualityEdgeSprite(q));
        Assert.AreEqual(QualityManager.GetQualityFrameSprite(1), QualityManager.GetQualityFrameSprite(q));
        Assert.AreEqual(QualityManager.GetQualityBackSprite(1), QualityManager.GetQualityBackSprite(q));
        Assert.AreEqual(QualityManager.GetQualityCardSprite(1), QualityManager.GetQualityCardSprite(q));
        Assert.AreEqual(QualityManager.GetQualitySprite5(1), QualityManager.GetQualitySprite5(q));
        foreach (string t in new[]
            {
                QualityManager.GetQualityColorTag(q), QualityManager.GetQualityColorTag2(q), QualityManager.GetQualityLabel(q),
                QualityManager.GetQualityColoredLabel(q), QualityManager.GetQualityText(q),
            })
            Assert.AreEqual("", t);
    }

    [Test]
    public void QualitySixSharesItsTagAndHasNoShortText()
    {
        Assert.AreEqual(QualityManager.GetQualityColorTag(6), QualityManager.GetQualityColorTag2(6));
        Assert.AreNotEqual(QualityManager.GetQualityColorTag(5), QualityManager.GetQualityColorTag2(5));
        Assert.AreEqual("", QualityManager.GetQualityText(6));
        TextTableManager.GetInstance().SetText(ModelTexts.Quality4TextKey, "Epic");
        Assert.AreEqual(QualityManager.GetQualityColorTag(4) + "Epic", QualityManager.GetQualityColoredLabel(4));
        for (int q = 1; q <= 6; q++) Assert.AreEqual(11, QualityManager.GetQualitySpriteSmall(q).Length);
    }

    // Every quality's small mark and small edge is a sprite of the common
    // sheet, and so is each skill frame the skill rows, buttons and windows
    // build from their prefix and the skill's quality: none is left blank.
    [Test]
    public void EveryQualitysMarkAndEdgeIsASpriteOfTheCommonSheet()
    {
        string source = Environment.GetEnvironmentVariable("NUVRA_SOURCE_DIR");
        Assert.IsNotNull(source, "NUVRA_SOURCE_DIR names the source folder");
        HashSet<string> sprites = new HashSet<string>();
        foreach (string line in File.ReadAllLines(Path.Combine(source, "Content", "Atlases", "common.atlas")))
        {
            string[] f = line.Trim().Split(' ');
            if (f.Length >= 3 && !f[0].StartsWith("#", StringComparison.Ordinal)) sprites.Add(f[0]);
        }
        List<string> missing = new List<string>();
        for (int q = 1; q <= 6; q++)
        {
            string[] names =
            {
                QualityManager.GetQualitySpriteSmall(q), QualityManager.GetQualityEdgeSprite(q),
                SkillUpLevelWindow.QualityPrefix + q, SkillLevelUpItem.FramePrefix + q, ButtonSkill.QualityFramePrefix + q,
                MainCardSurmountWindow.SkillFramePrefix + q,
            };
            foreach (string name in names)
                if (!sprites.Contains(name)) missing.Add("quality " + q + ": " + name);
        }
        CollectionAssert.IsEmpty(missing);
        Assert.AreNotEqual(QualityManager.GetQualitySpriteSmall(3), QualityManager.GetQualityEdgeSprite(3), "a mark is not an edge");
    }
}
