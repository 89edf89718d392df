using NUnit.Framework;

[TestFixture]
public class LevelEffectTests
{
    private static LevelEffect Make(string text)
    {
        LevelEffect e = new LevelEffect();
        e.Parse(text);
        return e;
    }

    [TestCase("atk,10,5", 1, 10)]
    [TestCase("atk,10,5", 3, 20)]
    [TestCase("atk,10,5", 0, 10)]
    [TestCase("atk,10,5", -4, 10)]
    [TestCase("atk,10,20,30", 1, 0)]
    [TestCase("atk,10,20,30", 2, 10)]
    [TestCase("atk,10,20,30", 4, 30)]
    [TestCase("atk,7", 2, 7)]
    public void ValueAtLevel(string text, int level, int value)
    {
        Assert.AreEqual(value, Make(text).ValueAtLevel(level));
    }

    [Test]
    public void ErrorsAndClones()
    {
        Assert.Throws<ConfigException>(delegate { Make("atk"); });
        Assert.Throws<ConfigException>(delegate { Make("atk,10,20,30").ValueAtLevel(5); });
        LevelEffect list = Make("atk,10,20,30");
        LevelEffect copy = (LevelEffect)list.Clone();
        copy.values[1] = "99";
        Assert.AreEqual(10, list.ValueAtLevel(2));
        Assert.AreEqual("atk", copy.GetKey());
        Assert.IsNull(((LevelEffect)Make("atk,1,2").Clone()).values);
        Assert.AreEqual(20, list.ValueAt(2));
    }
}
