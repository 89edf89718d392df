using System;
using NUnit.Framework;

// What a typed invitation code comes to before anything is sent, for a
// player of zone 1, server 1 and serial 1001 (own code "11001"): the checks
// run in their order, so a code that fails two of them gets the first one's
// message.
[TestFixture]
public class InviteCodeCheckTests
{
    private static string IdOf(ulong serial) { return ((1UL << 48) | (1UL << 32) | serial).ToString(); }

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        PlayerManager.GetInstance().player.uid = IdOf(1001);
    }

    [TestCase("", 0, "", TestName = "AnEmptyCodeDoesNothing")]
    [TestCase("--", 0, "", TestName = "ACodeOfDashesAloneDoesNothing")]
    [TestCase("12a4", 1, InviteCodeWindow.InvalidTextKey, TestName = "AMalformedCodeIsToldSoBeforeTheEntryIsChecked")]
    [TestCase("1-1001", 1, InviteCodeWindow.OwnTextKey, TestName = "TheOwnCodeIsToldSoEvenOnceACodeWasEntered")]
    [TestCase("11001", 0, InviteCodeWindow.OwnTextKey, TestName = "TheOwnCodeIsToldSoBeforeAnyEntry")]
    [TestCase("11002", 1, InviteCodeWindow.EnteredTextKey, TestName = "AnotherCodeOnceACodeWasEnteredIsRefused")]
    [TestCase("1", 0, InviteCodeWindow.UnknownTextKey, TestName = "ACodeNoLongerThanTheServersDigitsNamesNoPlayer")]
    public void ARefusedCodeGetsTheMessageOfItsFirstFailedCheck(string typed, int entered, string refusal)
    {
        string id;
        Assert.AreEqual(refusal, InviteCodeWindow.Check(typed, "11001", entered, out id));
        Assert.IsNull(id);
    }

    [TestCase("11002", TestName = "ACodeTypedPlain")]
    [TestCase("1-10-02", TestName = "ACodeTypedWithDashesBetweenItsDigits")]
    public void AnotherPlayersCodeNamesHisIdOnTheOwnZoneAndServer(string typed)
    {
        string id;
        Assert.IsNull(InviteCodeWindow.Check(typed, "11001", 0, out id));
        Assert.AreEqual(IdOf(1002), id);
    }
}
