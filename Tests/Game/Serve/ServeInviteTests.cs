// Invitation codes against the serve mode through the game's own ports: a
// role's numeric id, named in its invitation state, makes its code; another
// role's code, turned back into an id, is entered once for the rules'
// prizes, and the inviter's progress then opens the invitation rewards the
// table names, each claimed once. A code that does not hold changes nothing.
using System;
using System.Globalization;
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeInviteTests
{
    private static string Compact(ServeServer server, string uid) { return Regex.Replace(server.RecordText(uid) ?? "", @"\s", ""); }

    // The id of zone 1, server 1 and the serial: zone in the top 16 bits,
    // server in the next 16, serial in the low 32.
    private static string IdOf(ulong serial) { return ((1UL << 48) | (1UL << 32) | serial).ToString(CultureInfo.InvariantCulture); }

    private static void AskInfo(ServeSession s)
    {
        bool answered = false;
        ServeSession.Port<InviteInfoPort>().Access(delegate { answered = true; });
        s.Pump(() => answered, "the invitation state");
    }

    private static bool Enter(ServeSession s, ServeServer server, string id, int before)
    {
        bool accepted = false;
        ServeSession.Port<InviteCodeUsePort>().Access(id, delegate { accepted = true; }, 0, 0);
        s.PumpServed(before, 1, "the code's answer");
        s.Pump(() => true, "the reply read");
        return accepted;
    }

    private static bool Claim(ServeSession s, int row, int before)
    {
        bool claimed = false;
        ServeSession.Port<InviteAwardClaimPort>().Access(row, delegate { claimed = true; });
        s.PumpServed(before, 1, "the claim's answer");
        s.Pump(() => true, "the reply read");
        return claimed;
    }

    private static ServeSession Named(ServeServer server, string account, string name)
    {
        ServeSession s = new ServeSession(server);
        s.LogIn(account, name);
        s.LoadPlayer();
        return s;
    }

    [Test]
    public void AnotherRolesCodeIsEnteredOnceAndOpensTheInvitersRewards()
    {
        using (ServeServer server = new ServeServer())
        {
            using (ServeSession s = ServeSession.Enter(server, "inviter"))
            {
                AskInfo(s);
                InviteCodeManager invites = InviteCodeManager.GetInstance();
                Assert.AreEqual(IdOf(1001), invites.playerId, "the first role's id");
                Assert.AreEqual("11001", GameUtil.FormatPlayerUid(GameUtil.OwnPlayerId()), "its code: the server's digits, then the serial");
                Assert.AreEqual("Players who entered your code: 0", invites.ownCode);
                Assert.AreEqual(0, invites.codeEntered);
            }
            using (ServeSession s = Named(server, "invitee", "Fin"))
            {
                AskInfo(s);
                Assert.AreEqual("11002", GameUtil.FormatPlayerUid(GameUtil.OwnPlayerId()));
                string before = Compact(server, "p1002");
                // The player's own id, an id of another zone, and one of no role.
                foreach (string id in new[] { IdOf(1002), ((2UL << 48) | (1UL << 32) | 1001UL).ToString(CultureInfo.InvariantCulture), IdOf(1009), "x" })
                {
                    Assert.IsFalse(Enter(s, server, id, s.Served), id + "\n" + server.Output);
                    Assert.AreEqual(before, Compact(server, "p1002"), id);
                }

                string made;
                Assert.IsNull(InviteCodeWindow.Check("1-1001", "11002", 0, out made), "the inviter's code, typed with a dash");
                Assert.AreEqual(IdOf(1001), made);
                Assert.IsTrue(Enter(s, server, made, s.Served), server.Output);
                string after = Compact(server, "p1002");
                StringAssert.Contains("invite_by=><<\"p1001\">>", after);
                StringAssert.Contains("money=>10600", after);
                // The record's keys come in no fixed order: a field ends at a comma
                // or at the record's end.
                StringAssert.IsMatch("gems=>40[,}]", after);
                Assert.IsNotEmpty(server.LinesOnceOneCame("INVITE p1002 entered the code of p1001"), server.Output);

                Assert.IsFalse(Enter(s, server, made, s.Served), "a second code is refused");
                Assert.AreEqual(after, Compact(server, "p1002"));
                AskInfo(s);
                Assert.AreEqual(1, InviteCodeManager.GetInstance().codeEntered, "the state names the code entered");
            }
            using (ServeSession s = ServeSession.Enter(server, "inviter"))
            {
                AskInfo(s);
                InviteCodeManager invites = InviteCodeManager.GetInstance();
                Assert.AreEqual("Players who entered your code: 1", invites.ownCode);
                InviteRewardTable.Row first = invites.GetRewardRows().Find(r => r.Id == 1);
                Assert.AreEqual(1, first.progress);
                Assert.IsTrue(InviteAwardItem.Claimable(first), "one invited reaches the first row's need of 1");
                Assert.IsFalse(InviteAwardItem.Claimable(invites.GetRewardRows().Find(r => r.Id == 2)), "the second needs 3");

                string before = Compact(server, "p1001");
                Assert.IsFalse(Claim(s, 2, s.Served), "below the second row's need");
                Assert.AreEqual(before, Compact(server, "p1001"));
                Assert.IsTrue(Claim(s, 1, s.Served), server.Output);
                string after = Compact(server, "p1001");
                StringAssert.Contains("invite_claimed=>[1]", after);
                StringAssert.Contains("money=>11100", after);
                Assert.IsFalse(Claim(s, 1, s.Served), "a row is claimed once");
                Assert.AreEqual(after, Compact(server, "p1001"));
                AskInfo(s);
                Assert.AreEqual(1, invites.GetRewardRows().Find(r => r.Id == 1).claimed, "the state names the row claimed");
            }
        }
    }

    // The rules' WELCOME code gives 300 gold and 10 gems once: its payload
    // raises the player's money as the record does; a second redemption and
    // a code the rules lack are refused and change nothing.
    [Test]
    public void AGiftCodeIsRedeemedOnceForItsPrizes()
    {
        using (ServeServer server = new ServeServer())
        using (ServeSession s = ServeSession.Enter(server, "gifted"))
        {
            int calls = 0;
            Action<string> redeem = delegate(string code)
            {
                int before = s.Served;
                ServeSession.Port<GiftCodePort>().Redeem(code, delegate { calls++; });
                s.PumpServed(before, 1, "the gift code's answer");
                s.Pump(() => true, "the reply read");
            };
            redeem("WELCOME");
            Assert.AreEqual(1, calls, server.Output);
            string after = Compact(server, "p1001");
            StringAssert.Contains("money=>10400", after);
            StringAssert.IsMatch("gems=>30[,}]", after);
            StringAssert.Contains("gift_codes_used=>[<<\"WELCOME\">>]", after);
            Assert.AreEqual(10400, s.Me.currency1, "the payload names the new amount");
            Assert.IsNotEmpty(server.LinesOnceOneCame("GIFT p1001 redeemed a code"), server.Output);
            StringAssert.DoesNotContain("WELCOME", server.Output, "the code stays out of the log");
            foreach (string code in new[] { "WELCOME", "NOPE" })
            {
                redeem(code);
                Assert.AreEqual(1, calls, code + " calls nobody back");
                Assert.AreEqual(after, Compact(server, "p1001"), code);
            }
        }
    }

    // The send-code window's code is entered as the invitation window's: the
    // inviter's code once; an empty code, or a second one, is refused with
    // the window's reason and changes nothing.
    [Test]
    public void TheSendCodeWindowsCodeIsEnteredOnce()
    {
        using (ServeServer server = new ServeServer())
        {
            using (ServeSession inviter = ServeSession.Enter(server, "inviter")) { }
            using (ServeSession s = Named(server, "friend", "Friend"))
            {
                bool sent = false;
                ServeSession.Port<InviteSendPort>().Access(IdOf(1001), delegate { sent = true; }, 0, 0);
                s.Pump(() => sent, "the code's answer");
                StringAssert.Contains("invite_by=><<\"p1001\">>", Compact(server, "p1002"));

                foreach (string[] c in new[] { new[] { "", "no code" }, new[] { IdOf(1001), "a code was entered already" } })
                {
                    string kept = server.RecordText("p1002");
                    int served = s.Served;
                    ServeSession.Port<InviteSendPort>().Access(c[0], delegate { Assert.Fail("a refused code called back"); }, 0, 0);
                    s.PumpServed(served, 1, "the refusal of '" + c[0] + "'");
                    Assert.AreEqual(kept, server.RecordText("p1002"));
                    Assert.IsNotEmpty(server.LinesLogged("REFUSED invite_send " + c[1]), server.Output);
                }
            }
        }
    }
}
