// One chat message: who sent it, when and on which channel, its text and
// what it shows off (equipment, a card or a fixed-text attachment), and on
// the private channel the other party.
public class Chat
{
    public string senderUid;
    public string senderName;
    public string content;
    public ErlArray attachment;
    public string targetUid;
    public string targetName;
    public string attachmentText;
    public int senderVipExp;
    // 1 to 5: 2 the guild's, 3 the private one; 1, 4 and 5 show together.
    public int channel;
    // 2 a system message, 3 a special sender.
    public int senderType;
    public int sendTime;
    // 1 text, 2 shared equipment, 3 a shared card, 4 a fixed-text attachment,
    // 5 a guild's call for recruits (its guild in guildId).
    public int kind;
    public const int RecruitmentKind = 5;
    // A fixed-text attachment: the text names a mine to join.
    public const int JoinTargetKind = 4;
    public string guildId;
    public int guildPost;
    public int targetVipExp;

    public Chat(string senderUid, string senderName, int senderVipExp, int channel, int senderType, int sendTime, int kind,
        int guildPost, string content, ErlArray attachment, string targetUid, string targetName, int targetVipExp, string attachmentText)
    {
        this.senderUid = senderUid;
        this.senderName = senderName;
        this.senderVipExp = senderVipExp;
        this.channel = channel;
        this.senderType = senderType;
        this.sendTime = sendTime;
        this.kind = kind;
        this.guildPost = guildPost;
        this.content = content;
        this.attachment = attachment;
        this.targetUid = targetUid;
        this.targetName = targetName;
        this.targetVipExp = targetVipExp;
        this.attachmentText = attachmentText;
    }
}
