// The ports that carry the guild's commands: applications and invitations,
// answers to them, demotions, the lead, the notice, development, building
// upgrades and the exchange. Each reader turns the server's status into a
// change of the guild manager and a message for the player.
using System;
using System.Collections.Generic;

public abstract class GuildCommandPort : PortBase
{
    protected Action callback;
    protected string target;

    protected void SendText(string command, string key, string text, Action callback)
    {
        this.callback = callback;
        target = text;
        ErlKVMessage m = new ErlKVMessage(command);
        if (key != null) m.Put(key, new ErlString(text ?? ""));
        Send(m);
    }

    protected void Call()
    {
        if (callback != null) callback();
    }

    // The member of the last request takes the position.
    protected void SetRoleAndCall(int position)
    {
        GuildManager.GetInstance().SetMemberRole(target, position);
        Call();
    }

    // The guild-gone notice, then the callback when the port's row says so.
    protected bool Gone(string status, bool thenCall)
    {
        if (!GuildReplies.Gone(status, true)) return false;
        if (thenCall) Call();
        return true;
    }

    // The reading of a command that either succeeds or is refused with a
    // text of the server's: the guild-gone notice, or the refusal told and
    // the screen freed; true only on success.
    protected bool Accepted(ErlKVMessage message)
    {
        string status = GuildReplies.Status(message);
        if (Gone(status, false)) return false;
        if (status == ProtocolLiterals.SuccessStatus) return true;
        GuildReplies.Refused(status);
        return false;
    }
}

public class GuildTakeLeadPort : GuildCommandPort
{
    public void Access(Action callback) { SendText(ProtocolLiterals.GuildTakeLeadCommand, null, null, callback); }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = GuildReplies.Status(message);
        if (Gone(status, true)) return;
        if (status == ProtocolLiterals.SuccessStatus)
        {
            Guild g = GuildManager.GetInstance().guild;
            if (g != null) g.position = 1;
            GuildReplies.ShowMessage(ProtocolLiterals.GuildTakeLeadTextId);
        }
        else if (status == ProtocolLiterals.GuildStatusA) GuildReplies.ShowMessage(ProtocolLiterals.GuildTakeLeadLaterTextId);
        Call();
    }
}

public class GuildInvitationAnswerPort : GuildCommandPort
{
    public void Access(string guildId, Action callback)
    {
        SendText(ProtocolLiterals.GuildInvitationAnswerCommand, ProtocolLiterals.GuildIdKey, guildId, callback);
    }

    // Only the answer has a refusal status of its own.
    protected virtual bool HasOwnStatus { get { return true; } }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = GuildReplies.Status(message);
        if (Gone(status, false)) return;
        if (status == ProtocolLiterals.SuccessStatus)
        {
            GuildManager.GetInstance().RemoveInvitation(target);
            Call();
        }
        else if (HasOwnStatus && status == ProtocolLiterals.GuildAnswerStatus) GuildReplies.ShowMessage(ProtocolLiterals.GuildAnswerRefusedTextId);
        else if (status == ProtocolLiterals.GuildStatusC) GuildReplies.ShowMessage(ProtocolLiterals.GuildInvitationOverTextId);
    }
}

public class GuildInvitationDropPort : GuildInvitationAnswerPort
{
    public new void Access(string guildId, Action callback)
    {
        SendText(ProtocolLiterals.GuildInvitationDropCommand, ProtocolLiterals.GuildIdKey, guildId, callback);
    }

    protected override bool HasOwnStatus { get { return false; } }
}

public class GuildInvitePort : GuildCommandPort
{
    public const int InviteLevel = 18;

    public void Access(string player, Action callback)
    {
        SendText(ProtocolLiterals.GuildInviteCommand, ProtocolLiterals.GuildPlayerKey, player, callback);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = GuildReplies.Status(message);
        if (Gone(status, false)) return;
        if (status == ProtocolLiterals.SuccessStatus)
        {
            GuildReplies.ShowMessage(ProtocolLiterals.GuildInviteSentTextId);
            Call();
        }
        else if (status == ProtocolLiterals.GuildStatusA) GuildReplies.ShowMessage(ProtocolLiterals.GuildInviteLaterTextId);
        else if (status == ProtocolLiterals.GuildStatusB) GuildReplies.ShowMessage(ProtocolLiterals.GuildInviteInGuildTextId);
        else if (status == ProtocolLiterals.GuildStatusD) GuildReplies.ShowMessage(ProtocolLiterals.GuildInviteNoPlayerTextId, target);
        else if (status == ProtocolLiterals.GuildInviteStatus) GuildReplies.ShowMessage(ProtocolLiterals.GuildInviteLevelTextId, InviteLevel.ToString());
    }
}

public class GuildApplyPort : GuildCommandPort
{
    public const int SecondsPerHour = 3600;

    private WindowBase window;

    public void Access(string guildId, Action callback, WindowBase window)
    {
        this.window = window is GuildListWindow ? window : null;
        SendText(ProtocolLiterals.GuildApplyCommand, ProtocolLiterals.GuildIdKey, guildId, callback);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = GuildReplies.Status(message);
        if (Gone(status, false)) return;
        if (status == ProtocolLiterals.GuildStatusA)
        {
            ErlTerm time = ReplyTerms.Optional(message, ProtocolLiterals.TimeKey);
            if (time != null)
                WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(MessageBoxCallback.ForWaitingTime(time.GetValueText()).Apply);
            else GuildReplies.ShowMessage(ProtocolLiterals.GuildApplyLaterTextId);
        }
        else if (status == ProtocolLiterals.SuccessStatus) Call();
        else if (status == ProtocolLiterals.GuildStatusB)
        {
            WindowBase kept = window;
            GuildReplies.Open(GuildReplies.Text(ProtocolLiterals.GuildApplyInGuildTextId), delegate
            {
                GuildManager.GetInstance().OpenGuildWindow();
                if (kept != null && !kept.isDestroyed && WindowManager.get_Instance().StackedWindows().Contains(kept)) kept.CloseWindow();
            });
        }
        else if (status == ProtocolLiterals.GuildApplyStatus)
            MessageWindow.Show(GuildReplies.Text(ProtocolLiterals.GuildApplyFullTextId));
        else MessageWindow.Show(GuildReplies.Text(ProtocolLiterals.GuildFailedTextId));
    }
}

// The withdrawal of an application to a guild; the callback runs only once
// the server took it back.
public class GuildApplyCancelPort : GuildCommandPort
{
    public void Access(string guildId, Action callback)
    {
        SendText(ProtocolLiterals.GuildApplyCancelCommand, ProtocolLiterals.GuildIdKey, guildId, callback);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        if (Accepted(message)) Call();
    }
}

public class GuildDevelopPort : GuildCommandPort
{
    public void Access(string entryId, Action callback)
    {
        SendText(ProtocolLiterals.GuildDevelopCommand, ProtocolLiterals.GuildDevelopKey, entryId, callback);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = GuildReplies.Status(message);
        if (Gone(status, true)) return;
        if (status == ProtocolLiterals.SuccessStatus) GuildManager.GetInstance().OnSkillLearned(target);
        Call();
    }
}

// Sets one of the guild's texts; an empty text travels as the placeholder
// the server uses for it and is stored back as empty.
public abstract class GuildTextPort : GuildCommandPort
{
    protected void SendGuildText(string command, string key, string text, Action callback)
    {
        SendText(command, key, string.IsNullOrEmpty(text) ? GuildTerms.NoneMarker : text, callback);
    }

    protected abstract void Store(GuildManager m, string text);

    public override void ReadReply(ErlKVMessage message)
    {
        string status = GuildReplies.Status(message);
        if (Gone(status, true)) return;
        if (status == ProtocolLiterals.SuccessStatus && GuildManager.GetInstance().guild != null)
            Store(GuildManager.GetInstance(), target);
        Call();
    }
}

public class GuildNoticePort : GuildTextPort
{
    public void Access(string notice, Action callback)
    {
        SendGuildText(ProtocolLiterals.GuildNoticeCommand, ProtocolLiterals.GuildNoticeKey, notice, callback);
    }

    protected override void Store(GuildManager m, string text) { m.SetNotice(text); }
}

public class GuildPendingAnswerPort : GuildCommandPort
{
    public void Access(string entryId, Action callback)
    {
        SendText(ProtocolLiterals.GuildPendingAnswerCommand, ProtocolLiterals.GuildEntryKey, entryId, callback);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = GuildReplies.Status(message);
        if (Gone(status, true)) return;
        if (status == ProtocolLiterals.SuccessStatus) GuildManager.GetInstance().RemovePendingEntry(target);
        else if (status == ProtocolLiterals.GuildPendingStatus) GuildReplies.ShowMessage(ProtocolLiterals.GuildPendingGoneTextId);
        Call();
    }
}

public class GuildMemberDemotePort : GuildCommandPort
{
    public const int MemberPosition = 4;

    public void Access(string memberId, Action callback)
    {
        SendText(ProtocolLiterals.GuildMemberDemoteCommand, ProtocolLiterals.GuildMemberKeyA, memberId, callback);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = GuildReplies.Status(message);
        if (status == ProtocolLiterals.SuccessStatus) SetRoleAndCall(MemberPosition);
        else if (!Gone(status, false)) OnOtherStatus(status);
    }

    protected virtual void OnOtherStatus(string status) { WindowManager.get_Instance().ShowMessageLine(status); }
}

public class GuildMemberDemote2Port : GuildMemberDemotePort
{
    public new void Access(string memberId, Action callback)
    {
        SendText(ProtocolLiterals.GuildMemberDemote2Command, ProtocolLiterals.GuildMemberKeyC, memberId, callback);
    }

    protected override void OnOtherStatus(string status) { }
}

public class GuildExchangePort : PortBase
{
    private Action<int, int> callback;
    private int first;
    private int second;

    public void Access(int first, int second, Action<int, int> callback)
    {
        this.first = first;
        this.second = second;
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.GuildExchangeCommand);
        m.Put(ProtocolLiterals.IdKey, new ErlInt(first));
        m.Put(ProtocolLiterals.GuildCountKey, new ErlInt(second));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = GuildReplies.Value(message);
        Action<int, int> call = callback;
        callback = null;
        if (GuildReplies.Gone(value)) return;
        if (value is ErlArray)
        {
            StorageManager.GetInstance().AddItemsFromReply((ErlArray)value);
            if (call != null) call(first, second);
        }
        else WindowManager.get_Instance().ShowMessageLine(GuildReplies.Text(ProtocolLiterals.GuildExchangeFailedTextId));
    }
}

// Shared by the building upgrade of the guild main window and the build-up
// of the build window: the new level, the funds spent only once the server
// answered with it, and both callbacks in every case.
public abstract class GuildBuildingPort : PortBase
{
    private Action first;
    private Action second;
    private string sid;
    private int cost;

    protected void SendBuilding(string command, string sid, int cost, Action first, Action second)
    {
        this.sid = sid;
        this.cost = cost;
        this.first = first;
        this.second = second;
        ErlKVMessage m = new ErlKVMessage(command);
        m.Put(ProtocolLiterals.GuildBuildingKey, new ErlString(sid ?? ""));
        Send(m);
    }

    protected abstract void OnStatusE();

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = GuildReplies.Value(message);
        if (GuildReplies.Gone(value)) { /* the notice is shown; both callbacks still run */ }
        else if (!(value is ErlArray) && value.GetValueText() == ProtocolLiterals.GuildStatusE) OnStatusE();
        else if (value is ErlArray)
        {
            ErlTerm[] v = ReplyTerms.Tuple(value, 2, "building level");
            string building = ReplyTerms.Text(v[0], "building");
            int level = ReplyTerms.Int(v[1], "building level");
            GuildManager m = GuildManager.GetInstance();
            m.SetBuildingLevel(building, level);
            if (m.guild != null) m.SpendFunds(cost);
            GuildReplies.ShowMessage(ProtocolLiterals.GuildBuildingUpTextId, BuildingName(building));
        }
        if (first != null) first();
        if (second != null) second();
    }

    // The building's name in the guild table; a building the table does not
    // know is shown by its id.
    public static string BuildingName(string building)
    {
        GuildSampleManager table = GuildSampleManager.GetInstance();
        int id;
        if (!GameUtil.TryParseInt(building, out id)) return building;
        if (table.IsRowMissing(id) && !table.IsSampleCreated(id)) return building;
        return table.GetSample(id).name;
    }
}

public class GuildBuildUpgradePort : GuildBuildingPort
{
    public void Access(string sid, int cost, Action first, Action second)
    {
        SendBuilding(ProtocolLiterals.GuildBuildUpgradeCommand, sid, cost, first, second);
    }

    protected override void OnStatusE() { MessageWindow.Show(GuildReplies.Text(ProtocolLiterals.GuildBuildingLimitTextId)); }
}

// The founding of a guild under a name for one of the two prices. Only the
// success calls back; a refusal is told and the window stays as it was.
public class GuildCreatePort : GuildCommandPort
{
    public void Access(string name, string priceCode, Action callback)
    {
        this.callback = callback;
        target = name;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.GuildCreateCommand);
        m.Put(ProtocolLiterals.GuildPriceKey, new ErlString(priceCode ?? ""));
        m.Put(ProtocolLiterals.GuildNameKey, new ErlString(name ?? ""));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = GuildReplies.Status(message);
        if (status == ProtocolLiterals.SuccessStatus) Call();
        else if (status == ProtocolLiterals.GuildStatusB) GuildReplies.ShowMessage(GuildManager.InGuildTextKey);
        else if (status == ProtocolLiterals.GuildNameStatus) GuildReplies.ShowMessage(ProtocolLiterals.GuildNameTakenTextId);
        else if (status == ProtocolLiterals.GuildLevelStatus)
            GuildReplies.ShowMessage(GuildManager.LevelLowTextKey, GuildManager.FoundLevel.ToString());
        else GuildReplies.ShowMessage(ProtocolLiterals.GuildFailedTextId);
    }
}
