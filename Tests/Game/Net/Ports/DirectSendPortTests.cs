using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class DirectSendPortTests
{
    private static T Port<T>() where T : DirectPortBase, new()
    {
        return new T { connectManager = ConnectManager.get_Instance() };
    }

    [Test]
    public void DirectRequestsGoToTheTestServerWithoutTheWaitIndicator()
    {
        string steps =
            "{request, 'ArenaStateCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{request, 'FuBenInfoCommand', [2]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{expect_exact, 'MissionStartCommand', [{'MissionKey', 7}, {'StepKey', 1}]}.\n" +
            "{reply, []}.\n" +
            "{expect_exact, 'MissionStartCommand', [{'MissionKey', 7}, {'StepKey', 1}]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'FinishedStatus'}}]}.\n" +
            "{request, 'MissionProgressCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'ProgressStatus'}}, {'ProgressKey', {3, 9}}]}.\n" +
            "{request, 'LoginSnapshotCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {[{\"a\", 1}], none, [], {}, 5}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            NetworkTestBehaviour.host = net.Host;
            NetworkTestBehaviour.port = net.Port;
            ServerInfoManager.GetInstance().currentServer = new Json_ServerInfo { serverId = "2", host = "127.0.0.1", port = 1 };
            RecordingMaskWindow mask = RecordingMaskWindow.Install();

            int calls = 0;
            Port<DirectArenaStatePort>().Access(delegate { calls++; });
            Assert.IsFalse(mask.waitActive, "no wait indicator");
            Assert.IsTrue(net.PumpUntil(delegate { return calls == 1; }), "arena state at the test server");
            Port<DirectFuBenInfoPort>().Access(2, delegate { calls++; });
            Assert.IsTrue(net.PumpUntil(delegate { return calls == 2; }), "dungeon info");

            List<int> results = new List<int>();
            DirectMissionProgressPort mission = Port<DirectMissionProgressPort>();
            mission.Access(7, 1, delegate(int r) { results.Add(r); });
            Assert.IsTrue(net.PumpUntil(delegate { return results.Count == 1; }), "empty reply");
            mission.Access(7, 1, delegate(int r) { results.Add(r); });
            Assert.IsTrue(net.PumpUntil(delegate { return results.Count == 2; }), "finished");
            CollectionAssert.AreEqual(new[] { DirectMissionProgressPort.NoValue, 7 }, results);
            int[] progress = null;
            mission.AccessProgress(delegate(int a, int b) { progress = new[] { a, b }; });
            Assert.IsTrue(net.PumpUntil(delegate { return progress != null; }), "progress");
            CollectionAssert.AreEqual(new[] { 3, 9 }, progress);

            Port<DirectLoginSnapshotPort>().Access(delegate { calls++; });
            Assert.IsTrue(net.PumpUntil(delegate { return calls == 3; }), "the batch calls back once whatever its elements hold");
            Assert.IsFalse(mask.waitActive);
            MaskWindow.instance = null;
        });
    }

    [Test]
    public void SnapshotElementsBecomeMessagesFromTheirLastPair()
    {
        ErlKVMessage m = DirectLoginSnapshotPort.ToMessage(L(A(S("k"), N(1)), A(S("k2"), N(2))));
        Assert.AreEqual(new object[] { "1", "2" }, new object[] { ((ErlTerm)m.Get("k")).GetValueText(), ((ErlTerm)m.Get("k2")).GetValueText() });
    }
}
