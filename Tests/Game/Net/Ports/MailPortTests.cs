using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class MailPortTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    private static ErlKVMessage Value(ErlTerm v) { return PortSession.Reply(ProtocolLiterals.CommonReplyKey, v); }

    private static ErlList Mail(string id, ErlTerm attachments)
    {
        ErlTerm[] v = { S(id), N(1), N(2), N(3), N(4), S("title"), S("text"), attachments, N(8) };
        ErlTerm[] pairs = new ErlTerm[v.Length];
        for (int i = 0; i < v.Length; i++) pairs[i] = A(new ErlAtom("k" + i), v[i]);
        return new ErlList(pairs);
    }

    [Test]
    public void ListReplacesTheMailboxOnlyWhenEveryMailReads()
    {
        MailManager mails = MailManager.GetInstance();
        mails.AddMail("gone", 0, 0, 0, 0, "", "", null, 0);
        MailListPort port = new MailListPort();
        int calls = 0;
        PortSession.SetField(port, "callback", (Action)delegate { calls++; });
        ErlList attachments = L(A(new ErlAtom(ProtocolLiterals.AwardGemName), N(50)), A(new ErlAtom("unknown"), N(1)));
        port.ReadReply(Value(A(Mail("m1", attachments), Mail("m1", L()))));
        Assert.AreEqual(new object[] { 2, "m1", "m1", 2, 8 },
            new object[] { mails.mails.Count, mails.mails[0].id, mails.mails[1].id, mails.mails[0].attachments.Length, mails.mails[0].state });
        Assert.AreEqual(50, mails.mails[0].attachments[0].GetPrize().num);
        Assert.IsNull(mails.mails[0].attachments[1].GetPrize(), "an unknown kind keeps its slot without a prize");

        Assert.Throws<ReplyFormatException>(delegate { port.ReadReply(Value(A(Mail("m2", L()), A(S("short"))))); });
        port.ReadReply(Value(S("busy")));
        Assert.AreEqual(new[] { 2, 2 }, new[] { mails.mails.Count, calls }, "neither a bad mail nor a status touches the list");

        MailTakeAllPort take = new MailTakeAllPort();
        List<bool> taken = new List<bool>();
        PortSession.SetField(take, "callback", (Action<bool>)delegate(bool ok) { taken.Add(ok); });
        take.ReadReply(Value(A()));
        Assert.AreEqual(8, mails.mails[0].state);
        take.ReadReply(Value(A(S("m1"))));
        take.ReadReply(Value(S("none")));
        Assert.AreEqual(new[] { true, true, false }, taken.ToArray());
        Assert.AreEqual(new[] { global::Mail.Done, global::Mail.Done }, new[] { mails.mails[0].state, mails.mails[1].state });
    }

    // A mailbox with one mail whose attachments value is no list: every
    // mail is listed, that one without attachments; then a take-all whose
    // later id is no text changes nothing.
    private static string MailTerm(string id, string attachments)
    {
        return "[{k0, \"" + id + "\"}, {k1, 1}, {k2, 2}, {k3, 3}, {k4, 4}, {k5, \"t\"}, {k6, \"b\"}, {k7, " + attachments + "}, {k8, 0}]";
    }

    [Test]
    public void EveryMailIsListedAndATakeAllWithABadIdChangesNothing()
    {
        string steps =
            "{request, 'MailListCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {" + MailTerm("m1", "[{{'$atom', 'AwardMoneyName'}, 300}]") + ", " + MailTerm("m2", "7") + ", " +
                MailTerm("m3", "[]") + "}}]}.\n" +
            "{expect_exact, 'MailTakeAllCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {\"m1\", {\"m2\"}}}]}.\n" +
            "{expect_exact, 'MailTakeAllCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {\"m1\", \"m2\"}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            bool listed = false;
            PortRegistry.get_Instance().GetPort<MailListPort>().Access(delegate { listed = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return listed; }), "mail list reply");
            List<Mail> box = MailManager.GetInstance().mails;
            Assert.AreEqual(new[] { "m1", "m2", "m3" }, box.ConvertAll(m => m.id).ToArray());
            Assert.AreEqual(new[] { 1, -1, 0 }, box.ConvertAll(m => m.attachments == null ? -1 : m.attachments.Length).ToArray(),
                "attachments that are no list are none; an empty list is an empty one");
            Assert.IsFalse(box[1].IsClaimable(), "nothing to take from the mail without attachments");
            Assert.IsFalse(box[2].IsClaimable(), "nor from the one whose list is empty");
            Assert.IsFalse(MailManager.GetInstance().HasAttachments("m3"), "the empty list is no attachment to take");
            int[] before = box.ConvertAll(m => m.state).ToArray();

            List<bool> taken = new List<bool>();
            MailTakeAllPort take = PortRegistry.get_Instance().GetPort<MailTakeAllPort>();
            take.Access(delegate(bool ok) { taken.Add(ok); });
            net.PumpUntil(delegate { return taken.Count > 0; }, 400);
            Assert.IsEmpty(taken, "a reply that does not read calls nothing back");
            Assert.AreEqual(before, box.ConvertAll(m => m.state).ToArray(), "no mail was marked");
            take.Access(delegate(bool ok) { taken.Add(ok); });
            Assert.IsTrue(net.PumpUntil(delegate { return taken.Count == 1; }), "good take-all reply");
            Assert.AreEqual(new[] { global::Mail.Done, global::Mail.Done, before[2] }, box.ConvertAll(m => m.state).ToArray());
        });
    }

    [Test]
    public void SingleMailAndDeleteAllRefusals()
    {
        TextTableManager.GetInstance().SetText(ProtocolLiterals.MailboxEmptyTextId, "empty box");
        List<string> got = new List<string>();
        MailReadPort read = new MailReadPort();
        MailDeletePort delete = new MailDeletePort();
        MailDeleteAllPort all = new MailDeleteAllPort();
        foreach (MailReadPort p in new[] { read, delete, all }) PortSession.SetField(p, "callback", (Action)delegate { got.Add(p.GetType().Name); });
        read.ReadReply(Value(S(ProtocolLiterals.SuccessStatus)));
        read.ReadReply(Value(S("expired")));
        read.ReadReply(Value(S(ProtocolLiterals.SuccessStatus)));
        delete.ReadReply(Value(N(7)));
        delete.ReadReply(PortSession.Status(ProtocolLiterals.SuccessStatus));
        all.ReadReply(PortSession.Status(ProtocolLiterals.MailboxEmptyStatus));
        all.ReadReply(PortSession.Status(ProtocolLiterals.SuccessStatus));
        CollectionAssert.AreEqual(new[] { "MailReadPort", "MailDeletePort" }, got, "a number is no answer of these ports");
        CollectionAssert.AreEqual(new[] { "expired", "empty box" }, PortSession.Windows());
    }

    [Test]
    public void ListAndTakeOverTheServer()
    {
        string mail = "[{k0, \"m7\"}, {k1, 1}, {k2, 2}, {k3, 3}, {k4, 4}, {k5, \"t\"}, {k6, \"b\"}, " +
            "{k7, [{{'$atom', 'AwardMoneyName'}, 300}]}, {k8, 0}]";
        string steps =
            "{request, 'MailListCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {" + mail + "}}]}.\n" +
            "{request, 'MailTakeCommand', [\"m7\"]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            // The same answers sent as text: a refusal shown, then success.
            "{request, 'MailTakeCommand', [\"m7\"]}.\n" +
            "{reply, [{'CommonReplyKey', \"storage full\"}]}.\n" +
            "{request, 'MailTakeCommand', [\"m7\"]}.\n" +
            "{reply, [{'CommonReplyKey', {'$lit', 'SuccessStatus'}}]}.\n" +
            "{request, 'MailDeleteCommand', [\"m7\"]}.\n" +
            "{reply, [{'CommonReplyKey', {'$lit', 'SuccessStatus'}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            bool listed = false, took = false;
            PortRegistry.get_Instance().GetPort<MailListPort>().Access(delegate { listed = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return listed; }), "mail list reply");
            Mail m = MailManager.GetInstance().mails[0];
            Assert.AreEqual(new object[] { "m7", "t", 300 }, new object[] { m.id, m.title, m.attachments[0].GetPrize().num });
            PortRegistry.get_Instance().GetPort<MailTakeAttachmentPort>().Access("m7", delegate { took = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return took; }), "take reply");

            took = false;
            PortRegistry.get_Instance().GetPort<MailTakeAttachmentPort>().Access("m7", delegate { took = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return PortSession.Windows().Count == 1; }), "a refusal sent as text is shown");
            Assert.AreEqual("storage full", PortSession.Windows()[0]);
            Assert.IsFalse(took, "a refused take calls nothing back");
            PortRegistry.get_Instance().GetPort<MailTakeAttachmentPort>().Access("m7", delegate { took = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return took; }), "the success literal sent as text is success");
            bool deleted = false;
            PortRegistry.get_Instance().GetPort<MailDeletePort>().Access("m7", delegate { deleted = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return deleted; }), "a delete answered with the success text");
            Assert.AreEqual(1, PortSession.Windows().Count);
        });
    }
}
