// The guild home's information panel: the guild's line, its name, its
// leader, level, the player's post and the members, its notice and
// declaration, the newest message on a line of its own and the message
// board with all of them. The managing button is the leader's and the vice
// leader's.
using System.Collections.Generic;
using NuvraEngine;

public class GuildMainInfoView : MonoBehaviour
{
    // The leader, the player's post and the members each say what they
    // are, as the guild's other windows caption them.
    public const string LeaderTextKey = GuildWindow.LeaderTextKey;
    public const string GuildLevelTextKey = "guild_home_level";
    public const string PostTextKey = GuildBrifeInfoWindow.JobTextKey;
    public const string MembersTextKey = GuildInfoWindow.MembersTextKey;
    public const string TextLinePrefix = "\u00b7  ";
    public const string TextLineFirst = " ";
    public const string TextLineSecond = ": ";

    public GuildLinesView infoView;
    public GuildMessageListView messageBoard;
    public UITextLabel noticeLabel;
    public UITextLabel declarationLabel;
    // Shown to the posts that manage the guild only.
    public GameObject postButton;
    public UITextLabel nameLabel;
    public UITextLabel secondNameLabel;
    public UITextLabel levelLabel;
    public UITextLabel postLabel;
    public UITextLabel membersLabel;
    // The newest message, made from the line template under its root.
    public GameObject messageLinePrefab;
    public GameObject messageLineRoot;
    [System.NonSerialized] public Guild guild;
    [System.NonSerialized] public GuildMessageLine newestLine;
    // Each message as one text line, oldest first.
    [System.NonSerialized] public readonly List<string> texts = new List<string>();

    public static bool ShowsPostButton(int position) { return position != 3 && position != 4; }

    // Fills the panel from the guild record (none leaves it empty); true
    // when the panel has a board to take new messages.
    public bool Init(Guild g, object owner)
    {
        guild = g;
        List<string> lines = new List<string>();
        texts.Clear();
        if (g != null)
        {
            lines.Add(TextTableManager.GetInstance().GetTextWithThreeArgs(GuildMainJoinWindow.GuildLineTextKey, g.name, g.level.ToString(),
                                                                        g.memberCount + "/" + g.memberLimit));
            if (postButton != null) postButton.SetActive(ShowsPostButton(g.position));
            GuildText.ShowPlain(nameLabel, g.name);
            TextTableManager words = TextTableManager.GetInstance();
            GuildText.ShowPlain(secondNameLabel, words.GetTextWithOneArg(LeaderTextKey, g.leaderName));
            // The level is the guild's, said so beside its leader's name.
            GuildText.ShowPlain(levelLabel, words.GetTextWithOneArg(GuildLevelTextKey, g.level));
            GuildText.ShowPlain(postLabel, words.GetTextWithOneArg(PostTextKey, KindLabel.Get(g.position)));
            GuildText.ShowPlain(membersLabel, words.GetTextWithTwoArgs(MembersTextKey, g.memberCount.ToString(), g.memberLimit.ToString()));
            GuildText.ShowPlain(noticeLabel, GuildMainJoinWindow.ShownNotice(g.notice, g.position));
            GuildText.ShowPlain(declarationLabel, GuildMainJoinWindow.ShownNotice(g.declaration, g.position));
            foreach (GuildMsg m in g.messages) texts.Add(TextLine(m));
        }
        ShowNewest(g == null || g.messages.Count == 0 ? null : g.messages[g.messages.Count - 1]);
        if (infoView != null) infoView.ShowLines(lines);
        if (messageBoard == null) return false;
        messageBoard.Init(g == null ? null : g.messages, owner);
        return true;
    }

    public void AddMessage(GuildMsg m)
    {
        if (m == null) return;
        texts.Add(TextLine(m));
        ShowNewest(m);
        if (messageBoard != null) messageBoard.Add(m);
    }

    public static string TextLine(GuildMsg m)
    {
        string[] p = GuildMessageLine.Parts(m == null ? null : m.text);
        return TextLinePrefix + p[0] + TextLineFirst + p[1] + TextLineSecond + p[2];
    }

    private void ShowNewest(GuildMsg m)
    {
        if (messageLinePrefab == null || messageLineRoot == null) return;
        if (newestLine == null)
        {
            GameObject line = UIToolkitUtil.AddChild(messageLineRoot, messageLinePrefab);
            line.name = "Newest";
            newestLine = line.GetComponent<GuildMessageLine>();
            if (newestLine == null) return;
        }
        newestLine.gameObject.SetActive(m != null);
        if (m != null) newestLine.SetData(m);
    }
}
