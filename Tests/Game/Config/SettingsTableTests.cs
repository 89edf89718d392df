using NUnit.Framework;

[TestFixture]
public class SettingsTableTests
{
    [SetUp]
    public void SetUp() { ConfigFixture.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void KeyedListsAndCeilDivide()
    {
        ConfigFixture.Write(KeyValueConfigManager.TableName,
            "sdk_lists|a,b||c\nsend_one|x\nsend_value|7,8\ndivide_factor|60.0\nother|ignored");
        KeyValueConfigManager t = KeyValueConfigManager.GetInstance();
        Assert.IsTrue(t.ContainsInListA("b"));
        Assert.IsTrue(t.ContainsInListB(""), "an empty field is a one-element list");
        Assert.IsTrue(t.ContainsInListC("c"));
        Assert.IsTrue(t.ContainsInListD("x"));
        Assert.IsTrue(t.ContainsInListE("8"));
        Assert.AreEqual(1, t.CeilDivide(1));
        Assert.AreEqual(1, t.CeilDivide(60));
        Assert.AreEqual(2, t.CeilDivide(61));
    }

    [Test]
    public void AbsentRequiredListIsAnArgumentError()
    {
        ConfigFixture.Write(KeyValueConfigManager.TableName, "sdk_lists|a");
        KeyValueConfigManager t = KeyValueConfigManager.GetInstance();
        Assert.IsFalse(t.ContainsInListB("a"));
        Assert.Throws<System.ArgumentException>(delegate { t.ContainsInListD("a"); });
    }

    [TestCase("divide_factor|0")]
    [TestCase("divide_factor|1,5")]
    [TestCase("divide_factor")]
    [TestCase("send_one")]
    public void BadSettingsRowsFailTheLoad(string row)
    {
        ConfigFixture.Write(KeyValueConfigManager.TableName, row);
        Assert.Throws<ConfigException>(delegate { KeyValueConfigManager.GetInstance(); });
    }

    [Test]
    public void GuideStepsLookUpByStepId()
    {
        ConfigFixture.Write(GuideStepTable.TableName, "104|5|0|1,a#2,b|t\n101007000|6|0|-|u");
        GuideStepTable t = GuideStepTable.GetInstance();
        Assert.AreEqual(5, t.GetValue1OfStep(0));
        Assert.AreEqual(6, t.GetValue1OfStep(101007000));
        Assert.AreEqual(77, t.GetValue1OfStep(77));
        Assert.AreEqual(0, t.IndexOfStep(77));
        Assert.AreEqual(1, t.IndexOfStep(101007000));
        Assert.AreEqual("b", t.GetActionsAt(0)[1].text);
        Assert.IsNull(t.GetActionsAt(1));
    }

    [Test]
    public void GuideActionWithoutCommaFailsTheLoad()
    {
        ConfigFixture.Write(GuideStepTable.TableName, "104|5|0|1a|t");
        Assert.Throws<ConfigException>(delegate { GuideStepTable.GetInstance(); });
    }

    [Test]
    public void TextTablesAndGroups()
    {
        ConfigFixture.Write(LevelTipTable.TableName, "1|a|b|first\n10|c|d|second");
        ConfigFixture.Write(IdTextTable.TableName, "3|three|x");
        ConfigFixture.Write(PrefixedTextTable.TableName, "25|strike");
        ConfigFixture.Write(ThreeGroupTable.TableName, "1,a,b|2|3,c");
        ConfigFixture.Write(DungeonPairTable.TableName, "7|70\n8|80");
        Assert.AreEqual("first", LevelTipTable.GetInstance().GetCurrentTip());
        Assert.AreEqual("three", IdTextTable.GetInstance().GetText(3));
        Assert.AreEqual(PrefixedTextTable.Prefix + "strike", PrefixedTextTable.GetInstance().GetPrefixedText(25));
        Assert.AreEqual("", PrefixedTextTable.GetInstance().GetPrefixedText(26));
        ThreeGroupTable g = ThreeGroupTable.GetInstance();
        CollectionAssert.AreEqual(new[] { "a", "b" }, g.texts1);
        Assert.AreEqual(2, g.number2);
        Assert.AreEqual(0, g.texts2.Length);
        Assert.AreEqual(8, DungeonPairTable.GetInstance().FindByKey(80).value);
        Assert.IsNull(DungeonPairTable.GetInstance().FindByKey(7));
    }
}
