// Chat from the server into the chat manager: the two fetches of the stored
// chat and the push of each new message. Every record of a reply is read
// before the first one is added.
using System;
using System.Collections.Generic;

public class ChatPort : PortBase
{
    public const int MessageLength = 9;
    public const int SenderLength = 3;

    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.ChatFetchCommand));
    }

    public void AccessMore(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.ChatFetchMoreCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        List<Action> adds = new List<Action>();
        ErlArray one = PushValues.Array(message, ProtocolLiterals.CommonReplyKey);
        if (one != null) adds.Add(ReadRecord(one));
        ErlArray list = PushValues.Array(message, ProtocolLiterals.ChatListKey);
        if (list != null)
        {
            ErlTerm[] e = list.value ?? new ErlTerm[0];
            for (int i = e.Length - 1; i >= 0; i--) adds.Add(ReadRecord(e[i]));
        }
        foreach (Action a in adds) a();
        if (callback != null) callback();
    }

    // The shared card list or equipment record when its shape reads; a
    // damaged one, or a value that is no record at all, is dropped, so the
    // message is kept and shows no link.
    private static ErlArray SharedRecord(int kind, ErlTerm value)
    {
        ErlArray record = value as ErlArray;
        if (record == null || record.value == null || record.value.Length < 1)
        {
            Log.Warn("chat attachment dropped: the shared record is " + ReplyTerms.Kind(value));
            return null;
        }
        try
        {
            if (kind == 2) EquipManager.CheckEquipRecord(record);
            else CardManager.CheckSharedCardList(record);
            return record;
        }
        catch (ReplyFormatException e)
        {
            Log.Warn("chat attachment dropped: " + e.Message);
            return null;
        }
    }

    // {{sender id, name, A, B, time, C, D, text, attachment}, {text2, text3, E}}.
    public static Action ReadRecord(ErlTerm record)
    {
        ErlTerm[] r = PushValues.Tuple(record, 2, "chat record");
        ErlTerm[] s = PushValues.Tuple(r[1], SenderLength, "chat sender");
        ErlTerm[] m = PushValues.Tuple(r[0], MessageLength, "chat message");
        string text2 = s[0].GetValueText(), text3 = s[1].GetValueText();
        int valueE = PushValues.Int(s[2]);
        int kind = 1;
        ErlArray content = null;
        string extra = null, guild = null;
        ErlArray attachment = m[8] as ErlArray;
        if (attachment != null && attachment.value != null && attachment.value.Length >= 2)
        {
            string name = attachment.value[0].GetValueText();
            if (name == ProtocolLiterals.AwardCardName || name == ProtocolLiterals.AwardEquip2Name)
            {
                kind = name == ProtocolLiterals.AwardCardName ? 3 : 2;
                content = SharedRecord(kind, attachment.value[1]);
            }
            else if (name == ProtocolLiterals.ChatExtraKind)
            {
                kind = 4;
                extra = attachment.value[1].GetValueText();
            }
            else if (name == ProtocolLiterals.ChatRecruitmentKind)
            {
                string called = attachment.value[1].GetValueText();
                if (!string.IsNullOrEmpty(called))
                {
                    kind = Chat.RecruitmentKind;
                    guild = called;
                }
                else Log.Warn("chat attachment dropped: a call for recruits names no guild");
            }
        }
        string text = m[7] == null || m[7] is ErlNil ? null : m[7].GetValueText();
        if (text == ProtocolLiterals.ChatNoTextPlaceholder) text = null;
        string id = m[0].GetValueText(), sender = m[1].GetValueText();
        int a = PushValues.Int(m[2]), b = PushValues.Int(m[3]), time = PushValues.Int(m[4]), c = PushValues.Int(m[5]), d = PushValues.Int(m[6]);
        return delegate
        {
            ChatManager chat = ChatManager.GetInstance();
            chat.AddChat(id, sender, a, c, b, time, kind, d, text, content, text2, text3, valueE, extra, guild);
            chat.CountNewMessage();
        };
    }
}
