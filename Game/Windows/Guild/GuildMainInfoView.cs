// The guild home's information panel: the guild's line (name, level and
// members), its notice and declaration, and the message board with the
// guild's messages.
using System.Collections.Generic;
using NuvraEngine;

public class GuildMainInfoView : MonoBehaviour
{
    public GuildLinesView infoView;
    public GuildMessageListView messageBoard;
    public UITextLabel noticeLabel;
    public UITextLabel declarationLabel;
    [System.NonSerialized] public Guild guild;

    // Fills the panel from the guild record (none leaves it empty); true
    // when the panel has a board to take new messages.
    public bool Init(Guild g, object owner)
    {
        guild = g;
        List<string> lines = new List<string>();
        if (g != null)
        {
            lines.Add(TextTableManager.GetInstance().GetTextWithThreeArgs(GuildMainJoinWindow.GuildLineTextKey, g.name, g.level.ToString(),
                                                                        g.memberCount + "/" + g.memberLimit));
            GuildText.ShowPlain(noticeLabel, GuildMainJoinWindow.ShownNotice(g.notice, g.position));
            GuildText.ShowPlain(declarationLabel, GuildMainJoinWindow.ShownNotice(g.declaration, g.position));
        }
        if (infoView != null) infoView.ShowLines(lines);
        if (messageBoard == null) return false;
        messageBoard.Init(g == null ? null : g.messages, owner);
        return true;
    }

    public void AddMessage(GuildMsg m) { if (messageBoard != null) messageBoard.Add(m); }
}
