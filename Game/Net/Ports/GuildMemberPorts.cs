// The guild master's member commands, the buildings, the declaration,
// donation, leaving the guild, two small guild commands and the secret
// realm's award allotment and allocation list.
using System;
using System.Collections.Generic;

// A member's application for a prize of the secret realm, or his withdrawal
// from its queue: s the apply or withdraw flag, n the prize's leading
// number. Every answer goes to the debug log; a refusal is told as a line.
public class GuildMijingAllotPort : GuildCommandPort
{
    private const string LogPrefix = "guild allot ";

    public void Access(int n, string s, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.GuildAllotCommand);
        m.Put(ProtocolLiterals.GuildAllotKey, new ErlString(s ?? ""));
        m.Put(ProtocolLiterals.GuildCountKey, new ErlString(n.ToString()));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = GuildReplies.Status(message);
        Log.Debug(LogPrefix + status);
        if (Gone(status, false)) return;
        if (status == ProtocolLiterals.SuccessStatus) Call();
        else WindowManager.get_Instance().ShowMessageLine(status);
    }
}

public class GuildAppointElderPort : GuildCommandPort
{
    public const int ElderPosition = 3;

    public void Access(string memberId, Action callback)
    {
        SendText(ProtocolLiterals.GuildAppointElderCommand, ProtocolLiterals.GuildMemberKeyA, memberId, callback);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = GuildReplies.Status(message);
        if (Gone(status, false)) return;
        if (status == ProtocolLiterals.SuccessStatus) SetRoleAndCall(ElderPosition);
        else if (status == ProtocolLiterals.GuildElderFullStatus) GuildReplies.ShowMessage(ProtocolLiterals.GuildElderFullTextId);
        else if (status == ProtocolLiterals.GuildElderRankStatus) GuildReplies.ShowMessage(ProtocolLiterals.GuildElderRankTextId);
        else WindowManager.get_Instance().ShowMessageLine(status);
    }
}

public class GuildTransferLeaderPort : GuildCommandPort
{
    public const int MemberPosition = 4;

    public void Access(string memberId, Action callback)
    {
        SendText(ProtocolLiterals.GuildTransferLeaderCommand, ProtocolLiterals.GuildMemberKeyB, memberId, callback);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = GuildReplies.Status(message);
        if (status == ProtocolLiterals.SuccessStatus)
        {
            GuildManager m = GuildManager.GetInstance();
            m.SetMemberRole(target, 1);
            if (m.guild != null) m.guild.position = MemberPosition;
            Call();
        }
        else GuildReplies.Gone(status, false);
    }
}

public class GuildAppointViceLeaderPort : GuildCommandPort
{
    public const int VicePosition = 2;

    public void Access(string memberId, Action callback)
    {
        SendText(ProtocolLiterals.GuildAppointViceCommand, ProtocolLiterals.GuildMemberKeyC, memberId, callback);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = GuildReplies.Status(message);
        if (status == ProtocolLiterals.SuccessStatus) SetRoleAndCall(VicePosition);
        else if (status == ProtocolLiterals.GuildMemberKeyC) GuildReplies.ShowMessage(ProtocolLiterals.GuildViceTakenTextId);
        else GuildReplies.Gone(status, false);
    }
}

public class GuildPendingAcceptPort : GuildCommandPort
{
    public void Access(string entryId, Action callback)
    {
        SendText(ProtocolLiterals.GuildPendingAcceptCommand, ProtocolLiterals.GuildEntryKey, entryId, callback);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = GuildReplies.Status(message);
        GuildManager m = GuildManager.GetInstance();
        if (GuildReplies.Gone(status, true)) { /* the notice is shown; the callback still runs */ }
        else if (status == ProtocolLiterals.SuccessStatus)
        {
            GuildApplicant entry = m.RemovePendingEntry(target);
            if (m.guild != null) m.guild.memberCount++;
            if (entry != null) WindowManager.get_Instance().ShowMessageLine(GuildReplies.Text(ProtocolLiterals.GuildJoinedTextId, entry.name));
        }
        else if (status == ProtocolLiterals.GuildFullStatus) GuildReplies.ShowMessage(ProtocolLiterals.GuildFullTextId);
        else if (status == ProtocolLiterals.GuildPendingStatus)
        {
            m.RemovePendingEntry(target);
            GuildReplies.ShowMessage(ProtocolLiterals.GuildPendingGoneTextId);
        }
        Call();
    }
}

public class GuildBuildingListPort : GuildCommandPort
{
    public void Access(Action callback) { SendText(ProtocolLiterals.GuildBuildingListCommand, null, null, callback); }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = GuildReplies.Value(message);
        if (!GuildReplies.Gone(value) && ReplyTerms.IsSequence(value))
        {
            List<KeyValuePair<string, int>> levels = GuildReplies.Records(value, delegate(ErlTerm t)
            {
                ErlTerm[] e = ReplyTerms.Tuple(t, 2, "building");
                return new KeyValuePair<string, int>(ReplyTerms.Text(e[0], "building"), ReplyTerms.Int(e[1], "building level"));
            });
            foreach (KeyValuePair<string, int> l in levels) GuildManager.GetInstance().SetBuildingLevel(l.Key, l.Value);
        }
        Call();
    }
}

// The guild battle's two requests: the check whether the member may join,
// and the join with the team he fights with, which the server keeps and
// which sets the battle-accepted flag. A refusal of either shows the
// server's text and frees the screen.
public class GuildBattleCheckPort : GuildCommandPort
{
    public void Access(Action callback) { SendText(ProtocolLiterals.GuildBattleCheckCommand, null, null, callback); }

    public override void ReadReply(ErlKVMessage message)
    {
        if (Accepted(message)) Call();
    }
}

public class GuildBattleJoinPort : GuildCommandPort
{
    public void Access(int teamId, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.GuildIntCommand);
        m.Put(ProtocolLiterals.IntKey, new ErlInt(teamId));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        if (!Accepted(message)) return;
        GuildManager.GetInstance().battleAccepted = true;
        Call();
    }
}

public class GuildIdCommandPort : GuildCommandPort
{
    public void Access(string guildId, Action callback)
    {
        SendText(ProtocolLiterals.GuildIdCommand, ProtocolLiterals.GuildIdKey, guildId, callback);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        if (!GuildReplies.Gone(GuildReplies.Status(message), false)) Call();
    }
}

public class GuildCountPort : GuildCommandPort
{
    public void Access(Action callback) { SendText(ProtocolLiterals.GuildCountCommand, null, null, callback); }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = GuildReplies.Value(message);
        if (GuildReplies.Gone(value)) return;
        int n = ReplyTerms.Int(value, "guild count");
        GuildManager.GetInstance().initialOne = n == 0 ? 1 : n;
        Call();
    }
}

public class GuildKickPort : GuildCommandPort
{
    public void Access(string memberId, Action callback)
    {
        SendText(ProtocolLiterals.GuildKickCommand, ProtocolLiterals.GuildKickKey, memberId, callback);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = GuildReplies.Status(message);
        if (Gone(status, false)) return;
        if (status == ProtocolLiterals.SuccessStatus)
        {
            GuildManager m = GuildManager.GetInstance();
            m.RemoveMember(target);
            if (m.guild != null) m.guild.memberCount--;
            Call();
        }
        else if (status == ProtocolLiterals.GuildKickStatus) MessageWindow.Show(GuildReplies.Text(ProtocolLiterals.GuildKickRefusedTextId));
    }
}

public class GuildBuildUpPort : GuildBuildingPort
{
    public void Access(string sid, int cost, Action first, Action second)
    {
        SendBuilding(ProtocolLiterals.GuildBuildUpCommand, sid, cost, first, second);
    }

    protected override void OnStatusE() { MessageWindow.Show(GuildReplies.Text(ProtocolLiterals.GuildBuildingLimitTextId)); }
}

public class GuildBuildOrderPort : GuildCommandPort
{
    public void Access(string a, string b, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.GuildBuildOrderCommand);
        m.Put(ProtocolLiterals.GuildOrderKeyA, new ErlString(b ?? ""));
        m.Put(ProtocolLiterals.GuildOrderKeyB, new ErlString(a ?? ""));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = GuildReplies.Status(message);
        if (status == ProtocolLiterals.SuccessStatus)
        {
            Action done = callback;
            PortRegistry.get_Instance().GetPort<GuildInfoPort>().Access(delegate
            {
                GuildReplies.Open(GuildReplies.Text(ProtocolLiterals.GuildOrderDoneTextId), delegate { if (done != null) done(); });
            });
        }
        else if (status == ProtocolLiterals.GuildOrderStatusA) GuildReplies.ShowMessage(ProtocolLiterals.GuildOrderATextId);
        else if (status == ProtocolLiterals.GuildOrderStatusB) GuildReplies.ShowMessage(ProtocolLiterals.GuildOrderBTextId);
        else if (GuildReplies.Gone(status, false)) return;
        else if (status == ProtocolLiterals.ShownTextStatus) MessageWindow.Show(GuildReplies.Text(ProtocolLiterals.GuildOrderShownTextId));
    }
}

public class GuildDeclarationPort : GuildTextPort
{
    public void Access(string text, Action callback)
    {
        SendGuildText(ProtocolLiterals.GuildDeclarationCommand, ProtocolLiterals.GuildDeclarationKey, text, callback);
    }

    protected override void Store(GuildManager m, string text) { m.SetDeclaration(text); }
}

public class GuildDonatePort : GuildCommandPort
{
    public const int DonationSound = 600053;

    public void Access(string text, Action callback)
    {
        SendText(ProtocolLiterals.GuildDonateCommand, ProtocolLiterals.GuildDonationKey, text, callback);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = GuildReplies.Value(message);
        if (GuildReplies.Gone(value)) return;
        if (value is ErlArray)
        {
            GuildManager m = GuildManager.GetInstance();
            if (m.guild == null) throw new ReplyFormatException("donation without a guild");
            SoundManager sound = SoundManager.GetInstance();
            if (sound != null) sound.PlaySound(DonationSound);
            m.OnDonation(value);
            Call();
        }
        else if (value.GetValueText() == ProtocolLiterals.GuildDonateStatus)
            WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
            {
                w.Init(2, GuildReplies.Text(ProtocolLiterals.CommonConfirmTextId), null,
                    GuildReplies.Text(ProtocolLiterals.GuildDonateLimitTextId), null);
            });
    }
}

public class GuildQuitPort : GuildCommandPort
{
    public void Access(Action callback) { SendText(ProtocolLiterals.GuildQuitCommand, null, null, callback); }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = GuildReplies.Status(message);
        if (Gone(status, false)) return;
        if (status != ProtocolLiterals.SuccessStatus) return;
        GuildManager.GetInstance().ResetGuild();
        GuildReplies.ShowMessage(ProtocolLiterals.GuildQuitTextId);
        Call();
    }
}

public class GuildMijingAllocationListPort : PortBase
{
    private Action<List<GuildMijingAllocationData>> callback;

    public void Access(Action<List<GuildMijingAllocationData>> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.GuildAllocationListCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = GuildReplies.Value(message);
        if (GuildReplies.Gone(value)) return;
        if (!(value is ErlList || value is ErlNil))
        {
            WindowManager.get_Instance().ShowMessageLine(GuildReplies.Text(value.GetValueText()));
            return;
        }
        List<GuildMijingAllocationData> list = GuildReplies.Records(value, delegate(ErlTerm t)
        {
            ErlTerm[] e = ReplyTerms.Tuple(t, 3, "allocation");
            return new GuildMijingAllocationData
            {
                value1 = ReplyTerms.Int(e[0], "allocation value"), name = ReplyTerms.Text(e[1], "allocation name"),
                value2 = ReplyTerms.Int(e[2], "allocation value"),
            };
        });
        if (callback != null) callback(list);
    }
}

// An enter of the guild activity, using one of the member's attempts; a
// refusal is shown and frees the screen.
public class GuildActivityEnterPort : GuildCommandPort
{
    public void Access(Action callback) { SendText(ProtocolLiterals.GuildActivityEnterCommand, null, null, callback); }

    public override void ReadReply(ErlKVMessage message)
    {
        if (Accepted(message)) Call();
    }
}
