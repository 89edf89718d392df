// The start-up snapshot against the serve mode: its elements that stand for
// another command's reply say what that command says of the role now (the
// guild he is in, his friends), read by the same ports' reading steps.
using System;
using NUnit.Framework;

[TestFixture]
public class ServeLoginSnapshotTests
{
    // Ann and Bea are plain members of the wardens, and Ann's friend is
    // Bea: the snapshot gives Ann's guild as the guild's own reply does (its
    // name, its members with its own leader, her post) and counts her
    // friend.
    [Test]
    public void TheSnapshotGivesTheGuildAndTheFriendsTheRoleHasNow()
    {
        const string Member = "guild => #{id => <<\"g1\">>, job => 4, contribution => 0, contribution_total => 0, funds_given => 0, joined => 0}, "
                              + "friends => [<<\"p1001\">>]";
        using (ServeGuildTests.TwoPlayers p = new ServeGuildTests.TwoPlayers(20, 1000, Member))
        {
            GuildManager guilds = GuildManager.GetInstance();
            guilds.guild = null;
            FriendsManager.GetInstance().data = null;
            p.Ask("the snapshot", delegate(Action done) { ServeSession.Port<LoginSnapshotPort>().Access(done); });
            Assert.IsNotNull(guilds.guild, "the snapshot names the guild the role is in");
            object[] fromSnapshot = { guilds.guild.name, guilds.guild.memberCount, guilds.guild.position };
            Assert.AreEqual(new object[] { "Forest Wardens", 3, 4 }, fromSnapshot, "its name, its two players and its own leader, her post");
            p.Ask("the guild", delegate(Action done) { ServeSession.Port<GuildInfoPort>().Access(done); });
            Assert.AreEqual(new object[] { guilds.guild.name, guilds.guild.memberCount, guilds.guild.position }, fromSnapshot, "as the guild's own reply");
            Assert.AreEqual(1, FriendsManager.GetInstance().data.friendCount, "her friend counted");
        }
    }
}
