using NUnit.Framework;

[TestFixture]
public class ProtocolTestRunnerTests
{
    // A run's setting is a whole number from 1 to the bound; anything else
    // leaves the scene's own value.
    [TestCase("3", 3)]
    [TestCase(" 7 ", 7)]
    [TestCase("200", 200)]
    [TestCase("201", 0)]
    [TestCase("0", 0)]
    [TestCase("-2", 0)]
    [TestCase("+3", 0)]
    [TestCase("7x", 0)]
    [TestCase("1e2", 0)]
    [TestCase("99999999999", 0)]
    [TestCase("", 0)]
    [TestCase(null, 0)]
    public void ARunsSettingIsAWholeNumberWithinItsBound(string text, int expected)
    {
        Assert.AreEqual(expected, ProtocolTestRunner.ParseSetting(text, 200));
    }
}
