// The server's guild between two live players, through the game's own
// ports on one connection and the other player's requests on a second:
// the room left is counted inside the change that takes an applicant, a
// member takes the lead of the guild no player leads, and the leader's
// commands change the other member's record, the guild's shared record and
// the next replies; an expelled member's live session is told at once.
using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeGuildTests
{
    private const string Ann = "p1002";
    private const string Bea = "p1001";
    // Bea's live session, by the development login on a connection of its own.
    private const string Other = "localhost";

    internal static string Record(ServeServer server, string uid) { return Regex.Replace(server.RecordText(uid) ?? "", @"\s", ""); }

    private static string SharedGuild(ServeServer server)
    {
        string f = Path.Combine(server.runDir, "shared", "guild-g1.terms");
        return File.Exists(f) ? Regex.Replace(File.ReadAllText(f), @"\s", "") : "";
    }

    // A server whose guild g1 has the given room and funds, whose new roles
    // start with the given fields; Bea's role is made first, then Ann plays
    // on the game's connection and Bea on her own.
    internal sealed class TwoPlayers : IDisposable
    {
        public readonly ServeServer server;
        public readonly ServeSession ann;
        // The pushes that came on Bea's connection, which this process's
        // managers (Ann's) do not take.
        public readonly List<ErlKVMessage> beaPushes = new List<ErlKVMessage>();
        private readonly string rules;
        private readonly ReplyCallback dispatch;

        public TwoPlayers(int room, int funds, string roleFields)
            : this("{guilds, [#{id => \"g1\", name => \"Forest Wardens\", level => 1, limit => " + room + ", funds => " + funds
                   + ", notice => \"Welcome.\", declaration => \"We guard.\", leader => \"Old Warden\"}]}.\n"
                   + (roleFields == null ? "" : "{new_role_with, #{" + roleFields + "}}.\n"))
        {
        }

        // A server answering these rules before its own.
        public TwoPlayers(string rulesText) : this(rulesText, null) { }

        // The same on a run folder the caller keeps (null: one of its own),
        // so that a later server finds the roles this one left.
        public TwoPlayers(string rulesText, string runDir)
        {
            rules = Path.Combine(Path.GetTempPath(), "serve-rules-" + Guid.NewGuid().ToString("N") + ".terms");
            File.WriteAllText(rules, rulesText);
            server = new ServeServer(runDir, rules);
            // A failure before the constructor returns is no using block's
            // to clean up: the server is stopped here.
            try
            {
                using (ServeSession first = ServeSession.Enter(server, "bea")) { }
                ann = new ServeSession(server);
                ann.LogIn("ann", "Ann");
                ann.LoadPlayer();
                dispatch = RequestDispatcher.Instance.defaultCallback;
                RequestDispatcher.Instance.defaultCallback = delegate(Connect c, ErlKVMessage m)
                {
                    if (c.Host == Other) beaPushes.Add(m);
                    else dispatch(c, m);
                };
                bool ready = false;
                ConnectManager.get_Instance().Open(Other, server.port, delegate { ready = true; });
                ann.Pump(delegate { return ready; }, "Bea's connection");
                Assert.AreEqual(ProtocolLiterals.LoginStatus1, ReplyTerms.Status(AsBea(ServeSession.ChannelLogin(server, "bea"))));
            }
            catch
            {
                Dispose();
                throw;
            }
        }

        // Bea's request and its reply.
        public ErlKVMessage AsBea(ErlKVMessage m)
        {
            ErlKVMessage reply = null;
            ConnectManager.get_Instance().Send(Other, server.port, m, delegate(Connect c, ErlKVMessage r) { reply = r; }, null);
            ann.Pump(delegate { return reply != null; }, "Bea's reply to " + m.Command);
            return reply;
        }

        public string BeaStatus(string command, string key, string text)
        {
            ErlKVMessage m = new ErlKVMessage(command);
            if (key != null) m.Put(key, new ErlString(text));
            return ReplyTerms.Need(AsBea(m), ProtocolLiterals.CommonReplyKey).GetValueText();
        }

        // Ann's port request, answered once its callback ran.
        public void Ask(string what, Action<Action> request)
        {
            bool done = false;
            request(delegate { done = true; });
            ann.Pump(delegate { return done; }, what);
        }

        // Ann's request that the server refuses: answered, logged as refused,
        // and neither record nor the guild's shared record changed.
        public void Refused(string command, Action request)
        {
            string before = Record(server, Ann) + Record(server, Bea) + SharedGuild(server);
            int refused = server.LinesStartingWith("REFUSED " + command).Count;
            int served = ann.Served;
            request();
            ann.PumpServed(served, 1, "a refused " + command);
            server.WaitForLine("REFUSED " + command, 60000);
            Assert.AreEqual(refused + 1, server.CountOnceAtLeast("REFUSED " + command, refused + 1), server.Output);
            Assert.AreEqual(before, Record(server, Ann) + Record(server, Bea) + SharedGuild(server), "a refusal changes nothing");
        }

        public void Dispose()
        {
            if (dispatch != null) RequestDispatcher.Instance.defaultCallback = dispatch;
            if (ann != null) ann.Dispose();
            server.Dispose();
            File.Delete(rules);
        }
    }

    // The guild has one place left and both players ask for it at the same
    // moment: one joins, the other is told the guild is full, and only one
    // record holds the guild.
    [Test]
    public void TwoApplicantsAtTheSameMomentForTheLastPlaceLeaveOneOutside()
    {
        // Its own leader holds the other place.
        using (TwoPlayers p = new TwoPlayers(2, 1000, null))
        {
            string annStatus = null, beaStatus = null;
            ErlKVMessage apply = new ErlKVMessage(ProtocolLiterals.GuildApplyCommand);
            apply.Put(ProtocolLiterals.GuildIdKey, new ErlString("g1"));
            ConnectManager.get_Instance().Send(Other, p.server.port, apply,
                delegate(Connect c, ErlKVMessage r) { beaStatus = ReplyTerms.Need(r, ProtocolLiterals.CommonReplyKey).GetValueText(); }, null);
            ErlKVMessage own = new ErlKVMessage(ProtocolLiterals.GuildApplyCommand);
            own.Put(ProtocolLiterals.GuildIdKey, new ErlString("g1"));
            ConnectManager.get_Instance().Send(p.ann.net.Host, p.server.port, own,
                delegate(Connect c, ErlKVMessage r) { annStatus = ReplyTerms.Need(r, ProtocolLiterals.CommonReplyKey).GetValueText(); }, null);
            p.ann.Pump(delegate { return annStatus != null && beaStatus != null; }, "both applications");

            CollectionAssert.AreEquivalent(new[] { ProtocolLiterals.SuccessStatus, ProtocolLiterals.GuildApplyStatus }, new[] { annStatus, beaStatus });
            int inGuild = (Record(p.server, Ann).Contains("guild=>#{") ? 1 : 0) + (Record(p.server, Bea).Contains("guild=>#{") ? 1 : 0);
            Assert.AreEqual(1, inGuild, "one record holds the guild");
            Assert.AreEqual(1, p.server.LinesOnceOneCame("GUILD joined g1").Count, p.server.Output);
        }
    }

    // Both players of level 20 start as plain members of g1 with 500
    // contribution; the guild has 2000 funds. Ann takes the lead the guild's
    // own leader held, names Bea elder, then vice leader, and makes her a
    // plain member again; sets the notice; raises the skill hall (800 funds
    // at level 0) and learns a guild skill for its 100 contribution; expels
    // Bea, invites her back and hands her the lead. What a plain member may
    // not do, and what the funds or the tables do not allow, is refused.
    [Test]
    public void AMemberTakesTheLeadAndTheLeadersCommandsChangeTheGuild()
    {
        const string Member = "guild => #{id => <<\"g1\">>, job => 4, contribution => 500, contribution_total => 500, funds_given => 0, joined => 0}";
        using (TwoPlayers p = new TwoPlayers(20, 2000, "exp => 19000, " + Member))
        {
            GuildManager guilds = GuildManager.GetInstance();
            Assert.AreEqual("guild_no_right", p.BeaStatus(ProtocolLiterals.GuildNoticeCommand, ProtocolLiterals.GuildNoticeKey, "Mine now"));
            p.Refused(ProtocolLiterals.GuildKickCommand, delegate { ServeSession.Port<GuildKickPort>().Access(Bea, null); });

            p.Ask("the lead", delegate(Action done) { ServeSession.Port<GuildTakeLeadPort>().Access(done); });
            StringAssert.Contains("leader=><<\"p1002\">>", SharedGuild(p.server));
            Assert.AreEqual(ProtocolLiterals.GuildStatusA, p.BeaStatus(ProtocolLiterals.GuildTakeLeadCommand, null, null), "a player leads now");
            p.Ask("the guild", delegate(Action done) { ServeSession.Port<GuildInfoPort>().Access(done); });
            Assert.AreEqual(new object[] { 1, "Ann", 2 }, new object[] { guilds.guild.position, guilds.guild.leaderName, guilds.guild.memberCount });
            p.Ask("the members", delegate(Action done) { ServeSession.Port<GuildMemberListPort>().Access(done); });
            Assert.AreEqual(new[] { Ann, Bea }, guilds.members.ConvertAll(m => m.playerId).ToArray(), "no one else leads: the leader first");
            // The board: the guild's level, its funds, its two members with the
            // contribution each gained, the most first (an equal one by uid).
            p.Ask("the board", delegate(Action done) { ServeSession.Port<GuildBoardPort>().Access(done); });
            Assert.AreEqual(new object[] { 1, 2000L, 2 }, new object[] { guilds.board.value1, guilds.board.value2, guilds.board.value3 });
            Assert.AreEqual(new[] { Bea + ":Tess:500", Ann + ":Ann:500" }, guilds.board.entries.Select(e => e.text1 + ":" + e.text2 + ":" + e.value).ToArray());

            p.Ask("an elder", delegate(Action done) { ServeSession.Port<GuildAppointElderPort>().Access(Bea, done); });
            StringAssert.Contains("job=>3", Record(p.server, Bea));
            p.Ask("the vice leader", delegate(Action done) { ServeSession.Port<GuildAppointViceLeaderPort>().Access(Bea, done); });
            StringAssert.Contains("job=>2", Record(p.server, Bea));
            Assert.AreEqual(2, guilds.FindMember(Bea).position);
            p.Ask("a plain member again", delegate(Action done) { ServeSession.Port<GuildMemberDemotePort>().Access(Bea, done); });
            StringAssert.Contains("job=>4", Record(p.server, Bea));

            p.Ask("the notice", delegate(Action done) { ServeSession.Port<GuildNoticePort>().Access("Muster at dawn.", done); });
            p.Ask("the guild", delegate(Action done) { ServeSession.Port<GuildInfoPort>().Access(done); });
            Assert.AreEqual("Muster at dawn.", guilds.guild.notice);

            p.Refused(ProtocolLiterals.GuildDevelopCommand, delegate { ServeSession.Port<GuildDevelopPort>().Access("301", null); });
            p.Ask("the skill hall", delegate(Action done) { ServeSession.Port<GuildBuildUpgradePort>().Access("3", 800, done, null); });
            Assert.AreEqual(1, guilds.GetBuildingLevel("3"));
            p.Ask("the guild", delegate(Action done) { ServeSession.Port<GuildInfoPort>().Access(done); });
            Assert.AreEqual(1200, guilds.guild.funds);
            p.Refused(ProtocolLiterals.GuildBuildUpgradeCommand, delegate { ServeSession.Port<GuildBuildUpgradePort>().Access("1", 2000, null, null); });
            p.Refused(ProtocolLiterals.GuildBuildUpCommand, delegate { ServeSession.Port<GuildBuildUpPort>().Access("9", 0, null, null); });
            guilds.buildings.Clear();
            p.Ask("the buildings", delegate(Action done) { ServeSession.Port<GuildBuildingListPort>().Access(done); });
            Assert.AreEqual(new[] { 1, 0, 1 }, new[] { guilds.GetBuildingLevel("1"), guilds.GetBuildingLevel("2"), guilds.GetBuildingLevel("3") });

            p.Ask("the inside ranking", delegate(Action done) { ServeSession.Port<GuildInsideRankPort>().Access(done); });
            Assert.AreEqual(new[] { 1, 500, 2, 500 }, guilds.insideRanks.ConvertAll(r => new[] { r.value1, r.value2 }).SelectMany(v => v).ToArray(),
                            "the members ranked by the contribution they gave");
            p.Ask("a guild skill", delegate(Action done) { ServeSession.Port<GuildDevelopPort>().Access("301", done); });
            StringAssert.IsMatch("contribution=>400[,}]", Record(p.server, Ann));
            p.Ask("the skills", delegate(Action done) { ServeSession.Port<GuildDevelopListPort>().Access(done); });
            Assert.AreEqual(1, guilds.FindSkill("301").level);

            p.Ask("the expulsion", delegate(Action done) { ServeSession.Port<GuildKickPort>().Access(Bea, done); });
            StringAssert.DoesNotContain("guild=>#{", Record(p.server, Bea));
            p.ann.Pump(delegate { return p.beaPushes.Exists(m => m.Command == ProtocolLiterals.GuildPush && m.Get(ProtocolLiterals.GuildExpelKey) != null); },
                       "the expulsion at Bea's");
            p.Refused(ProtocolLiterals.GuildInviteCommand, delegate { ServeSession.Port<GuildInvitePort>().Access("p9999", null); });
            p.Ask("the invitation", delegate(Action done) { ServeSession.Port<GuildInvitePort>().Access(Bea, done); });
            StringAssert.Contains("guild_invitations=>[<<\"g1\">>]", Record(p.server, Bea));
            Assert.AreEqual(ProtocolLiterals.SuccessStatus, p.BeaStatus(ProtocolLiterals.GuildInvitationAnswerCommand, ProtocolLiterals.GuildIdKey, "g1"));
            StringAssert.Contains("guild=>#{", Record(p.server, Bea));
            Assert.AreEqual(ProtocolLiterals.GuildStatusC, p.BeaStatus(ProtocolLiterals.GuildInvitationAnswerCommand, ProtocolLiterals.GuildIdKey, "g1"));

            p.Ask("the lead handed on", delegate(Action done) { ServeSession.Port<GuildTransferLeaderPort>().Access(Bea, done); });
            StringAssert.Contains("leader=><<\"p1001\">>", SharedGuild(p.server));
            Assert.AreEqual(4, guilds.guild.position);
            p.Ask("the members", delegate(Action done) { ServeSession.Port<GuildMemberListPort>().Access(done); });
            Assert.AreEqual(new[] { 1, 4 }, new[] { guilds.FindMember(Bea).position, guilds.FindMember(Ann).position }, "Bea leads, Ann is a plain member");
            p.Refused(ProtocolLiterals.GuildNoticeCommand, delegate { ServeSession.Port<GuildNoticePort>().Access("Ann again", null); });
            CollectionAssert.IsEmpty(p.ann.Errors);
        }
    }

    // A run folder whose guild record names its leader and notice, beside a
    // shared record that does not read: the first is served as it stands,
    // the second is reported at start and set aside, and the server goes on.
    [Test]
    public void TheGuildsSharedRecordIsReadAtStartAndADamagedOneSetAside()
    {
        string run = Path.Combine(Path.GetTempPath(), "serve-guild-" + Guid.NewGuid().ToString("N"));
        Directory.CreateDirectory(Path.Combine(run, "shared"));
        string rules = Path.Combine(run, "member.terms");
        try
        {
            File.WriteAllText(rules, "{new_role_with, #{guild => #{id => <<\"g1\">>, job => 4, contribution => 0, contribution_total => 0, funds_given => 0, joined => 0}}}.\n");
            File.WriteAllText(Path.Combine(run, "shared", "guild-g1.terms"),
                              "{shared_record, 1, #{leader => <<\"p1001\">>, notice => <<\"Kept.\">>, spent => 300}}.\n");
            File.WriteAllText(Path.Combine(run, "shared", "guild-g2.terms"), "{shared_record, 1, #{leader => ");
            using (ServeServer server = new ServeServer(run, rules))
            {
                string line = server.WaitForLine("DAMAGED guild-g2.terms", 60000);
                Assert.IsNotNull(line, server.Output);
                StringAssert.Contains("set aside as guild-g2.terms.damaged-", line);
                Assert.AreEqual(1, Directory.GetFiles(Path.Combine(run, "shared"), "guild-g2.terms.damaged-*").Length, "kept aside");
                using (ServeSession s = ServeSession.Enter(server, "keeper"))
                {
                    bool done = false;
                    ServeSession.Port<GuildInfoPort>().Access(delegate { done = true; });
                    s.Pump(delegate { return done; }, "the guild");
                    Guild g = GuildManager.GetInstance().guild;
                    Assert.AreEqual(new object[] { "Kept.", ServeSession.DefaultRoleName, 700 }, new object[] { g.notice, g.leaderName, g.funds },
                                    "the notice, the leader and the funds less what was spent");
                }
            }
        }
        finally
        {
            Directory.Delete(run, true);
        }
    }

    // A leader who left while the server was killed before it gave the lead
    // back (the guild's record still names him): he leads nothing, the
    // guild's own leader shows, and a member may take the lead.
    [Test]
    public void ALeaderWhoIsNoLongerAMemberLeadsNothing()
    {
        string run = Path.Combine(Path.GetTempPath(), "serve-guild-" + Guid.NewGuid().ToString("N"));
        Directory.CreateDirectory(Path.Combine(run, "shared"));
        string rules = Path.Combine(run, "member.terms");
        try
        {
            File.WriteAllText(rules, "{new_role_with, #{guild => #{id => <<\"g1\">>, job => 4, contribution => 0, contribution_total => 0, funds_given => 0, joined => 0}}}.\n");
            File.WriteAllText(Path.Combine(run, "shared", "guild-g1.terms"), "{shared_record, 1, #{leader => <<\"p1009\">>}}.\n");
            using (ServeServer server = new ServeServer(run, rules))
            using (ServeSession s = ServeSession.Enter(server, "heir"))
            {
                GuildManager guilds = GuildManager.GetInstance();
                bool done = false;
                ServeSession.Port<GuildInfoPort>().Access(delegate { done = true; });
                s.Pump(delegate { return done; }, "the guild");
                Assert.AreEqual(new object[] { "Old Warden", 4 }, new object[] { guilds.guild.leaderName, guilds.guild.position });
                done = false;
                ServeSession.Port<GuildTakeLeadPort>().Access(delegate { done = true; });
                s.Pump(delegate { return done; }, "the lead");
                Assert.AreEqual(1, guilds.guild.position);
                StringAssert.Contains("leader=><<\"p1001\">>", Regex.Replace(File.ReadAllText(Path.Combine(run, "shared", "guild-g1.terms")), @"\s", ""));
            }
        }
        finally
        {
            Directory.Delete(run, true);
        }
    }

    // The ranking's guild page lists the guilds by level, then funds; a
    // ranked guild's lookup answers the profile of the player who leads it,
    // a member's uid his own, and a guild its own leader leads, or an id the
    // server does not know, is not found.
    [Test]
    public void TheGuildRankingListsTheGuildsAndALookupFindsTheirPlayerLeaders()
    {
        const string Member = "guild => #{id => <<\"g1\">>, job => 4, contribution => 0, contribution_total => 0, funds_given => 0, joined => 0}";
        string guilds = "{guilds, [#{id => \"g1\", name => \"Forest Wardens\", level => 1, limit => 20, funds => 2000, notice => \"\", declaration => \"\", leader => \"Old Warden\"},\n"
                        + "          #{id => \"g2\", name => \"Hill Guard\", level => 3, limit => 20, funds => 10, notice => \"\", declaration => \"\", leader => \"Old Guard\"},\n"
                        + "          #{id => \"g3\", name => \"Reed Folk\", level => 1, limit => 20, funds => 500, notice => \"\", declaration => \"\", leader => \"Old Reed\"}]}.\n"
                        + "{new_role_with, #{" + Member + "}}.\n";
        using (TwoPlayers p = new TwoPlayers(guilds))
        {
            p.Ask("the ranking", delegate(Action done) { ServeSession.Port<RankListPort>().Access(RankManager.GuildKind, done); });
            Assert.AreEqual(new[] { "g2:Hill Guard:3", "g1:Forest Wardens:1", "g3:Reed Folk:1" },
                            RankManager.GetInstance().guildRows.Select(r => r.guildId + ":" + r.name + ":" + r.value1).ToArray());

            Func<string, PvpOppInfo> lookUp = delegate(string id)
            {
                bool answered = false;
                PvpOppInfo found = null;
                ServeSession.Port<GuildMemberQueryPort>().Access(id, delegate(bool isFound, PvpOppInfo data)
                {
                    answered = true;
                    found = isFound ? data : null;
                });
                p.ann.Pump(delegate { return answered; }, "the lookup of " + id);
                return found;
            };
            Assert.IsNull(lookUp("g1"), "led by its own leader, no player");
            Assert.IsNull(lookUp("g9"), "no such guild");
            p.Ask("the lead", delegate(Action done) { ServeSession.Port<GuildTakeLeadPort>().Access(done); });
            PvpOppInfo leader = lookUp("g1");
            Assert.IsNotNull(leader, "a player leads g1 now");
            Assert.AreEqual(new[] { Ann, "Ann" }, new[] { leader.uid, leader.name });
            PvpOppInfo member = lookUp(Bea);
            Assert.IsNotNull(member, "a member by his uid");
            Assert.AreEqual(Bea, member.uid);
        }
    }

    // Another role's profile carries his team's cards by their own uids, and
    // the card view answers such a card from that role's record; a card he
    // does not hold, or an owner the server does not know, is gone. The
    // ladder's ranking lists every role with his leading card's name and
    // his honour joined by "+", and that card's uid.
    [Test]
    public void AnotherRolesProfileShowsHisTeamWhoseCardsTheCardViewFindsAndTheLadderRanksTheRoles()
    {
        using (TwoPlayers p = new TwoPlayers(20, 1000, null))
        {
            bool answered = false;
            PvpOppInfo bea = null;
            ServeSession.Port<GuildMemberQueryPort>().Access(Bea, delegate(bool found, PvpOppInfo data) { answered = true; bea = found ? data : null; });
            p.ann.Pump(delegate { return answered; }, "Bea's profile");
            Assert.IsNotNull(bea, "Bea is a role of the server");
            PvpOppInfoEntry[] team = bea.entries.Where(e => e != null && e.sid > 0).ToArray();
            Assert.AreEqual(new[] { "101:1" }, team.Select(e => e.sid + ":" + e.text).ToArray(), "her team of the new player's record");

            Card card = null;
            p.Ask("the card view", delegate(Action done) { ServeSession.Port<CardViewPort>().Access(Bea, "1", delegate(Card c) { card = c; done(); }); });
            Assert.AreEqual(new object[] { "1", 101 }, new object[] { card.uid, card.sid });

            foreach (string[] ask in new[] { new[] { Bea, "99" }, new[] { "p9999", "1" } })
            {
                ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.CardViewCommand);
                m.Put(ProtocolLiterals.CardUidKey, new ErlString(ask[1]));
                m.Put(ProtocolLiterals.PlayerKey, new ErlString(ask[0]));
                Assert.AreEqual("card_gone", ReplyTerms.Need(p.AsBea(m), ProtocolLiterals.CommonReplyKey).GetValueText(), ask[0] + "'s " + ask[1]);
            }

            p.Ask("the ranking", delegate(Action done) { ServeSession.Port<RankListPort>().Access(4, done); });
            string leader = CardSampleManager.GetInstance().GetSample(101).name;
            Assert.AreEqual(new[] { Bea + ":" + leader + "+90:1", Ann + ":" + leader + "+90:1" },
                            RankManager.GetInstance().kind4Rows.Select(r => r.id + ":" + r.text3 + ":" + r.text4).ToArray(),
                            "both roles at the ladder's start, by uid");
        }
    }

    // The recruiting call: a plain member may not call; the leader's call
    // is kept as the guild's last, and a second inside the cooldown (the
    // guild parameter 5) is answered with the time the guild may call again,
    // from which the client takes the same last call; the guild's record
    // sends that time as well. A full guild is refused and nothing written.
    [Test]
    public void TheRecruitingCallWaitsItsCooldownAndAFullGuildIsRefused()
    {
        const string Member = "guild => #{id => <<\"g1\">>, job => 4, contribution => 0, contribution_total => 0, funds_given => 0, joined => 0}";
        using (TwoPlayers p = new TwoPlayers(20, 1000, Member))
        {
            int cooldown = GuildParamManager.GetInstance().GetInt(5);
            Assert.Greater(cooldown, 0, "the table gives the call a cooldown");
            GuildManager guilds = GuildManager.GetInstance();
            Assert.AreEqual("guild_no_right", p.BeaStatus(ProtocolLiterals.GuildTimeCommand, null, null));
            p.Ask("the lead", delegate(Action done) { ServeSession.Port<GuildTakeLeadPort>().Access(done); });
            p.Ask("the guild", delegate(Action done) { ServeSession.Port<GuildInfoPort>().Access(done); });
            Assert.Less(GuildMainWindow.CooldownLeft(cooldown, guilds.guild.value15, GameUtil.GetServerTimeSeconds()), 0,
                "a guild that never called may call");

            // The client takes an accepted call's time from its own clock as
            // the reply comes; the server's moment of the call lies between
            // the request and the reply.
            int sent = GameUtil.GetServerTimeSeconds();
            p.Ask("the call", delegate(Action done) { ServeSession.Port<GuildTimePort>().Access(done); });
            int replied = GameUtil.GetServerTimeSeconds();
            Match kept = Regex.Match(SharedGuild(p.server), @"recruited=>(\d+)");
            Assert.IsTrue(kept.Success, "the accepted call is kept: " + SharedGuild(p.server));
            Assert.That(guilds.guild.value15, Is.InRange(sent, replied), "an accepted call's time is the client's clock at the reply");

            // The call reaches Bea's world chat as Ann's line carrying the
            // guild, which the chat's reader takes as a call for recruits.
            ErlKVMessage line = null;
            p.ann.Pump(delegate { return (line = p.beaPushes.Find(m => m.Command == ProtocolLiterals.ChatListPush)) != null; }, "the call on Bea's chat");
            ChatManager chats = ChatManager.GetInstance();
            int before = chats.chats.Count;
            ChatPort.ReadRecord(ReplyTerms.Need(line, ProtocolLiterals.CommonReplyKey))();
            Chat call = chats.chats[chats.chats.Count - 1];
            Assert.AreEqual(before + 1, chats.chats.Count);
            Assert.AreEqual(new object[] { Chat.RecruitmentKind, "g1", 1, Ann }, new object[] { call.kind, call.guildId, call.channel, call.senderUid });
            StringAssert.Contains("Forest Wardens", call.content);

            // The answer's time is on the client's clock as the server keeps
            // it from the player's data: less the cooldown, it is the moment
            // the server took the last call, which the call's chat line
            // stamps on the same clock for each reader it reaches (within a
            // second of the call, each rounded down to its second on its
            // own). The test world's own clock stands still while the
            // server's runs on, so the moment is not held against it.
            int calledAt = call.sendTime;
            p.Ask("a call too soon", delegate(Action done) { ServeSession.Port<GuildTimePort>().Access(done); });
            Assert.That(guilds.guild.value15, Is.InRange(calledAt - 1, calledAt + 1), "the answer's time less the cooldown is the last call");
            Assert.AreEqual(1, p.server.CountOnceAtLeast("GUILD recruit too soon", 1), p.server.Output);
            Assert.AreEqual(kept.Value, Regex.Match(SharedGuild(p.server), @"recruited=>(\d+)").Value, "the refused call wrote nothing");
            int answered = guilds.guild.value15;
            guilds.guild.value15 = 0;
            p.Ask("the guild", delegate(Action done) { ServeSession.Port<GuildInfoPort>().Access(done); });
            Assert.AreEqual(answered, guilds.guild.value15, "the guild's record gives the same last call");
        }
        using (TwoPlayers p = new TwoPlayers(2, 1000, Member))
        {
            p.Ask("the lead", delegate(Action done) { ServeSession.Port<GuildTakeLeadPort>().Access(done); });
            p.Refused(ProtocolLiterals.GuildTimeCommand, delegate { ServeSession.Port<GuildTimePort>().Access(null); });
        }
    }

    // An application withdrawn leaves the role's applications; a second
    // withdrawal of it is refused and changes nothing.
    [Test]
    public void AnApplicationWithdrawnLeavesTheRolesApplicationsOnce()
    {
        using (TwoPlayers p = new TwoPlayers(20, 1000, "guild_applications => [<<\"g1\">>]"))
        {
            StringAssert.Contains("guild_applications=>[<<\"g1\">>]", Record(p.server, Ann));
            p.Ask("the withdrawal", delegate(Action done) { ServeSession.Port<GuildApplyCancelPort>().Access("g1", done); });
            StringAssert.Contains("guild_applications=>[]", Record(p.server, Ann));
            Assert.AreEqual(1, p.server.CountOnceAtLeast("GUILD application withdrawn g1", 1), p.server.Output);
            p.Refused(ProtocolLiterals.GuildApplyCancelCommand, delegate { ServeSession.Port<GuildApplyCancelPort>().Access("g1", null); });
        }
    }

    // The guild shop's goods and the guild's exchanges cost guild
    // contribution: Ann, a member with 500, buys two tonics at 100 and has
    // 300 left; more tonics than their limit of five leaves, or coins past
    // her contribution, are refused and change nothing; so are exchanges
    // past their limits, one that is no guild exchange, and both for a
    // player in no guild.
    [Test]
    public void GuildGoodsAndExchangesAreTakenForTheMembersContribution()
    {
        const string Member = "guild => #{id => <<\"g1\">>, job => 4, contribution => 500, contribution_total => 500, funds_given => 0, joined => 0}";
        using (TwoPlayers p = new TwoPlayers(20, 1000, Member))
        {
            p.Ask("two tonics", delegate(Action done) { ServeSession.Port<BuyCountPort>().Access(301, 2, delegate { done(); }); });
            StringAssert.IsMatch("contribution=>300[,}]", Record(p.server, Ann));
            p.Refused(ProtocolLiterals.BuyCountCommand, delegate { ServeSession.Port<BuyCountPort>().Access(301, 4, null); });
            p.Refused(ProtocolLiterals.BuyCountCommand, delegate { ServeSession.Port<BuyCountPort>().Access(302, 7, null); });

            // The guild's exchanges: two of the stamina exchange at 30, whose
            // limit of three then leaves one; the times come back as the
            // exchange counts.
            GuildManager guilds = GuildManager.GetInstance();
            p.Ask("two exchanges", delegate(Action done) { ServeSession.Port<GuildExchangePort>().Access(801, 2, delegate { done(); }); });
            StringAssert.IsMatch("contribution=>240[,}]", Record(p.server, Ann));
            p.Ask("the exchange counts", delegate(Action done) { ServeSession.Port<GuildExchangeCountsPort>().Access(done); });
            Assert.AreEqual(2, guilds.ExchangedTimes(801));
            Assert.AreEqual(0, guilds.ExchangedTimes(802));
            p.Refused(ProtocolLiterals.GuildExchangeCommand, delegate { ServeSession.Port<GuildExchangePort>().Access(801, 2, null); });
            p.Refused(ProtocolLiterals.GuildExchangeCommand, delegate { ServeSession.Port<GuildExchangePort>().Access(802, 4, null); });
            p.Refused(ProtocolLiterals.GuildExchangeCommand, delegate { ServeSession.Port<GuildExchangePort>().Access(1, 1, null); });

            p.Ask("the leave", delegate(Action done) { ServeSession.Port<GuildQuitPort>().Access(done); });
            p.Refused(ProtocolLiterals.BuyCountCommand, delegate { ServeSession.Port<BuyCountPort>().Access(302, 1, null); });
            p.Refused(ProtocolLiterals.GuildExchangeCommand, delegate { ServeSession.Port<GuildExchangePort>().Access(801, 1, null); });
        }
    }

    // A building order from the building window raises the building its
    // building key names as the upgrade does: a plain member may not give
    // one, the leader raises the skill hall for its 800 funds, and the skill
    // hall's next level (the main hall too low) and the shop (500 funds of
    // the 200 left) are refused with the order's reasons.
    [Test]
    public void ABuildingOrderRaisesTheBuildingAsTheUpgradeDoes()
    {
        const string Member = "guild => #{id => <<\"g1\">>, job => 4, contribution => 0, contribution_total => 0, funds_given => 0, joined => 0}";
        using (TwoPlayers p = new TwoPlayers(20, 1000, "exp => 19000, " + Member))
        {
            p.Refused(ProtocolLiterals.GuildBuildOrderCommand, delegate { ServeSession.Port<GuildBuildOrderPort>().Access("", "3", null); });
            p.Ask("the lead", delegate(Action done) { ServeSession.Port<GuildTakeLeadPort>().Access(done); });

            int served = p.ann.Served;
            ServeSession.Port<GuildBuildOrderPort>().Access("", "3", null);
            p.ann.PumpServed(served, 1, "the order");
            StringAssert.Contains("buildings=>#{<<\"3\">>=>1}", SharedGuild(p.server));

            p.Refused(ProtocolLiterals.GuildBuildOrderCommand, delegate { ServeSession.Port<GuildBuildOrderPort>().Access("", "3", null); });
            p.Refused(ProtocolLiterals.GuildBuildOrderCommand, delegate { ServeSession.Port<GuildBuildOrderPort>().Access("", "2", null); });
            Assert.IsNotEmpty(p.server.LinesStartingWith("REFUSED " + ProtocolLiterals.GuildBuildOrderCommand + " the main hall is below"), p.server.Output);
            Assert.IsNotEmpty(p.server.LinesStartingWith("REFUSED " + ProtocolLiterals.GuildBuildOrderCommand + " funds 300 short"), p.server.Output);
        }
    }

    // A guild named by its id is found among the server's guilds; another id
    // is told gone and calls nothing back.
    [Test]
    public void AGuildIdNamesAGuildOfTheServer()
    {
        using (TwoPlayers p = new TwoPlayers(20, 1000, null))
        {
            p.Ask("the guild g1", delegate(Action done) { ServeSession.Port<GuildIdCommandPort>().Access("g1", done); });
            int served = p.ann.Served;
            ServeSession.Port<GuildIdCommandPort>().Access("g9", delegate { Assert.Fail("a gone guild called back"); });
            p.ann.PumpServed(served, 1, "the gone guild");
            Assert.IsNotEmpty(p.server.LinesStartingWith("REFUSED " + ProtocolLiterals.GuildIdCommand + " no such guild"), p.server.Output);
        }
    }

    // The guild count names the team the member joined the guild battle
    // with, which the team window opens on: none before he joined (read as
    // the first), his second team after.
    [Test]
    public void TheGuildCountNamesTheTeamTheMemberJoinedTheBattleWith()
    {
        const string Member = "guild => #{id => <<\"g1\">>, job => 4, contribution => 0, contribution_total => 0, funds_given => 0, joined => 0}";
        using (TwoPlayers p = new TwoPlayers(20, 1000, Member))
        {
            GuildManager guilds = GuildManager.GetInstance();
            guilds.initialOne = 0;
            p.Ask("the count", delegate(Action done) { ServeSession.Port<GuildCountPort>().Access(done); });
            Assert.AreEqual(1, guilds.initialOne, "no team joined yet");
            p.Ask("the battle joined", delegate(Action done) { ServeSession.Port<GuildBattleJoinPort>().Access(2, done); });
            p.Ask("the count again", delegate(Action done) { ServeSession.Port<GuildCountPort>().Access(done); });
            Assert.AreEqual(2, guilds.initialOne);
        }
    }

    // The join list's count of members follows each join and each leave,
    // and the guild's own record and member list say the same: while no
    // player leads, the guild's own leader is one of the members listed and
    // counted. Once a player takes the lead, its own leader is neither.
    [Test]
    public void TheGuildsCountOfMembersFollowsAJoinAndALeave()
    {
        using (TwoPlayers p = new TwoPlayers(20, 1000, null))
        {
            GuildManager guilds = GuildManager.GetInstance();
            Func<int> listed = delegate
            {
                p.Ask("the guild list", delegate(Action done) { ServeSession.Port<GuildListPort>().Access(done); });
                return guilds.guildList.Find(g => g.guildId == "g1").value4;
            };
            Func<object[]> own = delegate
            {
                p.Ask("the guild", delegate(Action done) { ServeSession.Port<GuildInfoPort>().Access(done); });
                p.Ask("the members", delegate(Action done) { ServeSession.Port<GuildMemberListPort>().Access(done); });
                return new object[] { guilds.guild.memberCount, guilds.members.Count };
            };
            Assert.AreEqual(1, listed(), "only its own leader in the guild yet");
            p.Ask("Ann's application", delegate(Action done) { ServeSession.Port<GuildApplyPort>().Access("g1", done, null); });
            Assert.AreEqual(2, listed(), "Ann joined");
            Assert.AreEqual(ProtocolLiterals.SuccessStatus, p.BeaStatus(ProtocolLiterals.GuildApplyCommand, ProtocolLiterals.GuildIdKey, "g1"));
            Assert.AreEqual(3, listed(), "Bea joined");
            Assert.AreEqual(new object[] { 3, 3 }, own(), "the guild's count and its members listed, its own leader among them");
            p.Ask("the lead", delegate(Action done) { ServeSession.Port<GuildTakeLeadPort>().Access(done); });
            Assert.AreEqual(new object[] { 2, 2 }, own(), "Ann leads: the two players");
            Assert.AreEqual(2, listed());
            p.Ask("Ann's leave", delegate(Action done) { ServeSession.Port<GuildQuitPort>().Access(done); });
            Assert.AreEqual(2, listed(), "Ann left and gave the lead back: Bea and its own leader");
        }
    }

    // The guild's own leader holds a place of its room: a guild of room 2
    // that it leads takes one player, and the next is told it is full.
    [Test]
    public void TheGuildsOwnLeaderHoldsAPlaceOfItsRoom()
    {
        using (TwoPlayers p = new TwoPlayers(2, 1000, null))
        {
            p.Ask("Ann's application", delegate(Action done) { ServeSession.Port<GuildApplyPort>().Access("g1", done, null); });
            Assert.AreEqual(ProtocolLiterals.GuildApplyStatus, p.BeaStatus(ProtocolLiterals.GuildApplyCommand, ProtocolLiterals.GuildIdKey, "g1"));
            StringAssert.DoesNotContain("guild=>#{", Record(p.server, Bea));
        }
    }

    // A role whose clock stands hours away from the server's own: the
    // guild's message of his joining reads the hour and minute his chat line
    // of the same moment reads, and the kept line fetched again reads it too,
    // the game's day in UTC+8 on his clock (not the server's own clock).
    [Test]
    public void TheGuildsMessagesAndTheChatReadTheRolesClock()
    {
        long moved = (long)(DateTime.UtcNow - new DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind.Utc)).TotalMilliseconds + (5 * 3600 + 17 * 60) * 1000L;
        using (TwoPlayers p = new TwoPlayers(20, 1000, "clock_ms => " + moved))
        {
            p.Ask("Ann's application", delegate(Action done) { ServeSession.Port<GuildApplyPort>().Access("g1", done, null); });
            ChatManager chats = ChatManager.GetInstance();
            chats.chats.Clear();
            p.Ask("the world line", delegate(Action done) { ServeSession.Port<ChatSendPort>().Access(1, "Hello, wardens", "0", "0", done); });
            Chat own = null;
            p.ann.Pump(delegate { return (own = chats.chats.Find(c => c.content == "Hello, wardens")) != null; }, "Ann's own line back to her");
            p.Ask("the guild", delegate(Action done) { ServeSession.Port<GuildInfoPort>().Access(done); });
            GuildMsg joined = GuildManager.GetInstance().guild.messages.Find(m => m.text.EndsWith(" joined", StringComparison.Ordinal));
            Assert.IsNotNull(joined, "the guild's message of the join");

            // The two happened within a minute of each other on one clock.
            int logged = Minutes(joined.text.Substring(0, 5));
            Func<long, int> minuteOf = delegate(long seconds) { DateTime t = TimeKit.FromSeconds(seconds); return t.Hour * 60 + t.Minute; };
            int now = minuteOf(GameUtil.GetServerTimeSeconds());
            Assert.That((now - logged + 1440) % 1440, Is.InRange(0, 1), "the message " + joined.text + " on Ann's clock, now " + now / 60 + ":" + now % 60);
            Assert.That((minuteOf(own.sendTime) - logged + 1440) % 1440, Is.InRange(0, 1), "the chat line's minute beside the message " + joined.text);

            chats.chats.Clear();
            p.Ask("the fetch", delegate(Action done) { ServeSession.Port<ChatPort>().Access(done); });
            Chat kept = chats.chats.Find(c => c.content == "Hello, wardens");
            Assert.IsNotNull(kept, "the kept line");
            Assert.AreEqual(own.sendTime, kept.sendTime, "the kept line on Ann's clock as the pushed one");
        }
    }

    private static int Minutes(string hhmm)
    {
        StringAssert.IsMatch("^[0-2][0-9]:[0-5][0-9]$", hhmm, "a message's time");
        return int.Parse(hhmm.Substring(0, 2)) * 60 + int.Parse(hhmm.Substring(3, 2));
    }
}
