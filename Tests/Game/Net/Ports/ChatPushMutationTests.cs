// Damaged chat pushes through the chat port: seeded mutations of a text
// message, a shared equipment record and a shared card with its star souls.
// Each push is either stored, with a line that formats, or refused as a
// reply of the wrong form; nothing else escapes the port.
using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class ChatPushMutationTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        Write(new[] { CardRow(101, 1, null) }, new[] { EquipRow(2001, 1, null, null, null) }, null, new[] { StarSoulRow(801, 1, "0") });
        ConfigFixture.Write(LevelExpSampleManager.TableName, Curves + "\n3|10,100,300");
        ConfigFixture.CopyGenerated(TextTableManager.TableName);
        GameUtil.LocalDataFolder = System.IO.Path.Combine(ConfigFixture.root, "local");
    }

    [TearDown]
    public void TearDown()
    {
        GameUtil.LocalDataFolder = "";
        ConfigFixture.Cleanup();
    }

    private static ErlArray Message(int channel, ErlTerm attachment)
    {
        return A(A(S("p9"), S("Pat"), N(1), N(2), N(300), N(channel), N(4), S("hello"), attachment), A(S("p_1"), S("Me"), N(0)));
    }

    private static ErlArray SharedCard()
    {
        List<ErlTerm> v = new List<ErlTerm> { S("c1"), N(101), S("0"), N(0), N(1), N(2), N(3), N(4), N(5), A(), A(), A(),
            A(A(S("e1"), N(2001), S("0"), N(0), N(0))) };
        for (int i = 0; i < 7; i++) v.Add(N(0));
        v.Add(A(S("c2")));
        v.Add(A(A(N(1), A(S("s1"), N(801), S("0"), N(0)))));
        return A(A(v.ToArray()));
    }

    private static IEnumerable<ErlArray> Seeds()
    {
        foreach (int channel in new[] { 1, ChatManager.PrivateChannel })
        {
            yield return Message(channel, new ErlAtom("none"));
            yield return Message(channel, A(S(ProtocolLiterals.AwardEquip2Name), A(S("e1"), N(2001), S("0"), N(0), N(0))));
            yield return Message(channel, A(S(ProtocolLiterals.AwardCardName), SharedCard()));
        }
    }

    // A copy of the term with one change somewhere inside: a tuple cut
    // short, an element replaced by a term of another kind, or dropped.
    private static ErlTerm Mutate(ErlTerm t, Random r)
    {
        ErlArray a = t as ErlArray;
        if (a == null || a.value.Length == 0 || r.Next(4) == 0) return Replacement(r);
        ErlTerm[] v = (ErlTerm[])a.value.Clone();
        int i = r.Next(v.Length);
        switch (r.Next(3))
        {
            case 0: Array.Resize(ref v, i); break;
            case 1: v[i] = Replacement(r); break;
            default: v[i] = Mutate(v[i], r); break;
        }
        return A(v);
    }

    private static ErlTerm Replacement(Random r)
    {
        switch (r.Next(6))
        {
            case 0: return N(r.Next(-5, 300));
            case 1: return S("x");
            case 2: return new ErlAtom("none");
            case 3: return A();
            case 4: return new ErlNil();
            default: return L(N(1), S("y"));
        }
    }

    [Test]
    public void EveryDamagedPushIsStoredOrRefused()
    {
        Random r = new Random(20261217);
        ChatManager m = ChatManager.GetInstance();
        int stored = 0, refused = 0;
        for (int n = 0; n < 600; n++)
        {
            foreach (ErlArray seed in Seeds())
            {
                ErlTerm pushed = Mutate(seed, r);
                int before = m.chats.Count;
                try
                {
                    new ChatPort().ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, pushed));
                }
                catch (ReplyFormatException)
                {
                    refused++;
                    continue;
                }
                catch (Exception e)
                {
                    Assert.Fail("push " + n + " threw " + e.GetType().Name + ": " + e.Message + "\n" + pushed);
                }
                if (m.chats.Count == before && before < m.maxChats) continue;
                stored++;
                Chat c = m.chats[m.chats.Count - 1];
                Assert.DoesNotThrow(delegate { m.FormatChatLine(c); m.FormatChatLineCompact(c); }, "line of push " + n + "\n" + pushed);
            }
        }
        Assert.Greater(stored, 0);
        Assert.Greater(refused, 0);
    }
}
