// Every keyed request of the command ports against the test server's table
// of request keys: each command carries its keys in their order and no other.
using System;
using System.Collections.Generic;
using System.Text;
using NUnit.Framework;

[TestFixture]
public class RequestKeysTests
{
    private static T P<T>() where T : PortBase, new() { return PortRegistry.get_Instance().GetPort<T>(); }

    private static readonly object[][] Requests =
    {
        new object[] { "{request, 'FuBenInfoCommand', [7]}", (Action)delegate { P<FuBenInfoPort>().Access(null, 7); } },
        new object[] { "{request, 'MissionStartCommand', [5, 9, 2]}", (Action)delegate { P<MissionProgressPort>().Access(5, 2, 9, null); } },
        new object[] { "{request, 'MissionStartSilentCommand', [6, 8, 3]}", (Action)delegate { P<MissionProgressPort>().AccessSilent(6, 3, 8); } },
        new object[] { "{request, 'MissionDetailCommand', [5]}", (Action)delegate { P<MissionDetailPort>().Access(5); } },
        new object[] { "{request, 'MissionTeamSwapCommand', [\"1,2\"]}", (Action)delegate { P<MissionTeamSwapPort>().Access(new List<string> { "1", "2" }, null); } },
        new object[] { "{request, 'ChallengeTimesBuyCommand', [502, 4]}", (Action)delegate { P<ChallengeTimesBuyPort>().Access(null, 502, 4); } },
        new object[] { "{request, 'TimedRecordCommand', [7]}", (Action)delegate { P<TimedRecordPort>().Access(null); } },
        new object[] { "{request, 'MissionProgressCommand', []}", (Action)delegate { P<MissionProgressPort>().AccessProgress(null); } },
        new object[] { "{request, 'GuildSearchCommand', [\"dawn\"]}", (Action)delegate { P<GuildSearchPort>().Access("dawn", null); } },
        new object[] { "{request, 'GuildInvitationAnswerCommand', [\"g1\"]}", (Action)delegate { P<GuildInvitationAnswerPort>().Access("g1", null); } },
        new object[] { "{request, 'GuildInvitationDropCommand', [\"g2\"]}", (Action)delegate { P<GuildInvitationDropPort>().Access("g2", null); } },
        new object[] { "{request, 'GuildApplyCommand', [\"g3\"]}", (Action)delegate { P<GuildApplyPort>().Access("g3", null, null); } },
        new object[] { "{request, 'GuildIdCommand', [\"g4\"]}", (Action)delegate { P<GuildIdCommandPort>().Access("g4", null); } },
        new object[] { "{request, 'GuildInviteCommand', [\"Zed\"]}", (Action)delegate { P<GuildInvitePort>().Access("Zed", null); } },
        new object[] { "{request, 'GuildDevelopCommand', [\"d1\"]}", (Action)delegate { P<GuildDevelopPort>().Access("d1", null); } },
        new object[] { "{request, 'GuildNoticeCommand', [\"hello\"]}", (Action)delegate { P<GuildNoticePort>().Access("hello", null); } },
        new object[] { "{request, 'GuildPendingAnswerCommand', [\"p1\"]}", (Action)delegate { P<GuildPendingAnswerPort>().Access("p1", null); } },
        new object[] { "{request, 'GuildPendingAcceptCommand', [\"p2\"]}", (Action)delegate { P<GuildPendingAcceptPort>().Access("p2", null); } },
        new object[] { "{request, 'GuildMemberDemoteCommand', [\"m1\"]}", (Action)delegate { P<GuildMemberDemotePort>().Access("m1", null); } },
        new object[] { "{request, 'GuildMemberDemote2Command', [\"m2\"]}", (Action)delegate { P<GuildMemberDemote2Port>().Access("m2", null); } },
        new object[] { "{request, 'GuildAppointElderCommand', [\"m3\"]}", (Action)delegate { P<GuildAppointElderPort>().Access("m3", null); } },
        new object[] { "{request, 'GuildTransferLeaderCommand', [\"m4\"]}", (Action)delegate { P<GuildTransferLeaderPort>().Access("m4", null); } },
        new object[] { "{request, 'GuildAppointViceCommand', [\"m5\"]}", (Action)delegate { P<GuildAppointViceLeaderPort>().Access("m5", null); } },
        new object[] { "{request, 'GuildExchangeCommand', [3, 4]}", (Action)delegate { P<GuildExchangePort>().Access(3, 4, null); } },
        new object[] { "{request, 'GuildBuildUpgradeCommand', [\"2\"]}", (Action)delegate { P<GuildBuildUpgradePort>().Access("2", 100, null, null); } },
        new object[] { "{request, 'GuildBuildUpCommand', [\"3\"]}", (Action)delegate { P<GuildBuildUpPort>().Access("3", 100, null, null); } },
        new object[] { "{request, 'GuildAllotCommand', [\"Bo\", \"5\"]}", (Action)delegate { P<GuildMijingAllotPort>().Access(5, "Bo", null); } },
        new object[] { "{request, 'GuildIntCommand', [6]}", (Action)delegate { P<GuildBattleJoinPort>().Access(6, null); } },
        new object[] { "{request, 'GuildBattleCheckCommand', []}", (Action)delegate { P<GuildBattleCheckPort>().Access(null); } },
        new object[] { "{request, 'GuildKickCommand', [\"m6\"]}", (Action)delegate { P<GuildKickPort>().Access("m6", null); } },
        new object[] { "{request, 'GuildBuildOrderCommand', [\"b\", \"a\"]}", (Action)delegate { P<GuildBuildOrderPort>().Access("a", "b", null); } },
        new object[] { "{request, 'GuildDeclarationCommand', [\"[]\"]}", (Action)delegate { P<GuildDeclarationPort>().Access("", null); } },
        new object[] { "{request, 'GuildDonateCommand', [\"x\"]}", (Action)delegate { P<GuildDonatePort>().Access("x", null); } },
        new object[] { "{request, 'GuildListCommand', []}", (Action)delegate { P<GuildListPort>().Access(null); } },
        new object[] { "{request, 'BuyCountCommand', [301, 2]}", (Action)delegate { P<BuyCountPort>().Access(301, 2, null); } },
        new object[] { "{request, 'RefreshShopBuyCommand', [{'$lit', 'RefreshShopName0'}, 1, 302]}", (Action)delegate { P<RefreshShopBuyPort>().Access(302, null, 0); } },
        new object[] { "{request, 'RefreshShopInfoCommand', [{'$lit', 'RefreshShopName1'}]}", (Action)delegate { P<RefreshShopInfoPort>().Access(null, 1); } },
        new object[] { "{request, 'RefreshShopCommand', [{'$lit', 'RefreshShopName2'}]}", (Action)delegate { P<RefreshShopPort>().Refresh(null, 2); } },
        new object[] { "{request, 'RefreshCountCommand', [{'$lit', 'RefreshShopName0'}]}", (Action)delegate { P<RefreshShopPort>().QueryRefreshCount(null, 0); } },
        new object[] { "{request, 'ItemSellCommand', [\"card:1\"]}", (Action)delegate { P<ItemSellPort>().Access("card:1", null); } },
        new object[] { "{request, 'ItemResolveCommand', [\"equip:3\"]}", (Action)delegate { P<ItemResolvePort>().Access("equip:3", null); } },
        new object[] { "{request, 'IntensifyCardCommand', [\"c1\", \"m1\"]}", (Action)delegate { P<IntensifyCardPort>().Access("c1", "m1", null); } },
        new object[] { "{request, 'IntensifyGuidedCommand', [\"c2\", \"m2\"]}", (Action)delegate { P<IntensifyGuidedPort>().Access("c2", "m2", null); } },
        new object[] { "{request, 'IntensifyPlainCommand', [\"s\", \"m3\"]}", (Action)delegate { P<IntensifyPlainPort>().Access("s", "m3", null); } },
        new object[] { "{expect_exact, 'IntensifyExtraCommand', [{'MainCardKey', \"c\"}, {'MaterialsKey', \"m\"}, {'ExtraMaterialKey', \"x\"}]}",
            (Action)delegate { P<IntensifyExtraPort>().Access("c", "m", "x", null); } },
        new object[] { "{expect_exact, 'IntensifyExtraCommand', [{'MainCardKey', \"c\"}, {'MaterialsKey', \"m\"}]}",
            (Action)delegate { P<IntensifyExtraPort>().Access("c", "m", "", null); } },
        new object[] { "{request, 'IntensifyCountCommand', [\"c3\", \"m4\", 1, 3, 2]}", (Action)delegate { P<IntensifyCountPort>().Access("c3", "m4", 1, 2, 3, null); } },
        new object[] { "{request, 'EquipIntensifyCommand', [\"e1\", \"m5\"]}", (Action)delegate { P<EquipIntensifyPort>().Access("e1", "m5", null); } },
        new object[] { "{request, 'CardEquipSetCommand', [\"c4\"]}", (Action)delegate { P<CardEquipSetPort>().Access("c4", null); } },
        new object[] { "{request, 'CardEquipChangeCommand', [\"c5\", 1, \"slot\", 2]}", (Action)delegate { P<CardEquipChangePort>().Access("c5", 1, "slot", 2, null); } },
        new object[] { "{request, 'EquipCheckCommand', [\"slot2\"]}", (Action)delegate { P<EquipCheckPort>().Access("slot2", null); } },
        new object[] { "{request, 'SurmountFirstCommand', [\"c6\"]}", (Action)delegate { P<CardSurmountPort>().AccessFirst(new Card { uid = "c6" }, null); } },
        new object[] { "{request, 'SurmountSecondCommand', [\"c7\"]}", (Action)delegate { P<CardSurmountPort>().AccessSecond(new Card { uid = "c7" }, null); } },
        new object[] { "{request, 'SurmountThirdCommand', [\"c8\", \"c9\", 4]}", (Action)delegate { P<CardSurmountPort>().AccessThird(new Card { uid = "c8" }, new Card { uid = "c9" }, 4, null); } },
        new object[] { "{request, 'ArmyInfoCommand', [\"1|0|t||\"]}", (Action)delegate { P<ArmyInfoPort>().Access(new[] { new Army(1, 0, "t", null, null, 0) }, null); } },
        new object[] { "{request, 'TeamEditCommand', [\"a\", \"b\"]}", (Action)delegate { P<TeamEditPort>().Access("a", "b", null); } },
        new object[] { "{request, 'ArmySendCommand', [3, \"t\", \"c1,c2\", \"\"]}",
            (Action)delegate { P<ArmySendPort>().Access(new Army(1, 3, "t", new[] { "c1", "c2" }, null, 0)); } },
        new object[] { "{request, 'BeastHallowsLevelCommand', [4]}", (Action)delegate { P<BeastHallowsPort>().AccessLevel(4, null); } },
        new object[] { "{request, 'BeastSummonCommand', [\"s1\"]}", (Action)delegate { P<BeastSummonPort>().Access("s1", null); } },
        new object[] { "{request, 'BeastSummonCountCommand', [9]}", (Action)delegate { P<BeastSummonCountPort>().Access(9, null); } },
        new object[] { "{request, 'CardTrainingTimeCommand', [1, \"c1\", 1, 4]}", (Action)delegate { P<CardTrainingTimePort>().Access(null, 1, "c1", 2, 3); } },
        new object[] { "{request, 'UsePropCommand', [71001, 2]}", (Action)delegate { P<UsePropPort>().Access(71001, 2, null); } },
        new object[] { "{request, 'ArenaAuditionConfirmCommand', [\"12\"]}", (Action)delegate { P<ArenaAuditionConfirmPort>().Access(12, null); } },
        new object[] { "{request, 'ArenaAuditionPickCommand', [\"3\"]}", (Action)delegate { P<ArenaAuditionPickPort>().Access(3, null); } },
        new object[] { "{request, 'ArenaAuditionCheckCommand', []}", (Action)delegate { P<ArenaAuditionCheckPort>().Access(null); } },
        new object[] { "{request, 'FriendAnswerCommand', [\"r1\", 1]}", (Action)delegate { P<FriendPort>().AccessAccept(new FriendInfo("r1", "", "", 0, 0, "", 0), null); } },
        new object[] { "{request, 'FriendAnswerCommand', [\"r2\", 2]}", (Action)delegate { P<FriendPort>().AccessRefuse("r2", null); } },
        new object[] { "{request, 'FriendAddCommand', [\"u1\"]}", (Action)delegate { P<FriendPort>().AccessAdd("u1", null); } },
        new object[] { "{request, 'MailDeleteCommand', [\"m1\"]}", (Action)delegate { P<MailDeletePort>().Access("m1", null); } },
        new object[] { "{request, 'MailReadCommand', [\"m2\"]}", (Action)delegate { P<MailReadPort>().Access("m2", null); } },
        new object[] { "{request, 'GiftBoxOpenCommand', [\"g7\"]}", (Action)delegate { P<GiftBoxOpenPort>().Access(null, "g7"); } },
        new object[] { "{request, 'AstrolabeLightCommand', [12]}", (Action)delegate { P<AstrolabePort>().Access(12, null); } },
        new object[] { "{request, 'LadderFightCommand', [\"o1\", 2, 3]}", (Action)delegate { P<LadderFightPort>().Access(null, "o1", 2, 3); } },
        new object[] { "{request, 'LadderChestCommand', [2]}", (Action)delegate { P<LadderChestClaimPort>().Access(2, null); } },
        new object[] { "{request, 'LadderTargetCommand', [4]}", (Action)delegate { P<LadderTargetPort>().Access(4, null); } },
        new object[] { "{request, 'LadderBuyCommand', [3]}", (Action)delegate { P<LadderBuyTimesPort>().Access(3, null); } },
        new object[] { "{request, 'LadderToggleOnCommand', []}", (Action)delegate { P<LadderTogglePort>().Access(null, true); } },
        new object[] { "{request, 'LadderSeasonCommand', [0]}", (Action)delegate { P<LadderSeasonPort>().Access(0, null); } },
        new object[] { "{request, 'MineOpenCommand', [\"m8\"]}", (Action)delegate { P<MineOpenPort>().Access("m8", null, null); } },
    };

    [Test]
    public void EveryRequestCarriesItsKeysInOrder()
    {
        StringBuilder steps = new StringBuilder();
        foreach (object[] r in Requests) steps.Append((string)r[0]).Append(".\n");
        SidListHelper.kinds = new[] { 7 };
        try
        {
            PortSession.Run(steps.ToString(), delegate(NetHarness net)
            {
                foreach (object[] r in Requests) ((Action)r[1])();
                net.PumpUntil(delegate { return false; }, 300);
            });
        }
        finally
        {
            SidListHelper.kinds = null;
        }
    }
}
