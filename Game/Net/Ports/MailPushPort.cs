// A mail that arrived and mails the server removed; the main menu's mail
// mark or the open mail window follow.
using System;
using System.Collections.Generic;

public class MailPushPort : PortBase
{
    public const int MailPairs = 9;

    public override void ReadReply(ErlKVMessage message)
    {
        ErlArray mail = PushValues.Array(message, ProtocolLiterals.MailArrivalKey);
        ErlList removed = PushValues.List(message, ProtocolLiterals.MailRemovalKey);
        MailManager m = MailManager.GetInstance();
        if (mail != null)
        {
            ReadMail(mail)(m);
            MainMenuWindow main = WindowManager.get_Instance().FindWindow<MainMenuWindow>();
            MailWindow window = WindowManager.get_Instance().FindWindow<MailWindow>();
            if (main != null) main.RefreshMailMark();
            else if (window != null && window == WindowManager.get_Instance().GetTopWindow())
            {
                window.SelectTab(0);
                window.RefillMailList();
                window.UpdateButtons(true);
            }
        }
        if (removed != null)
        {
            foreach (ErlTerm id in removed.value ?? new ErlTerm[0]) m.QueueRemoval(id.GetValueText());
            m.ApplyPendingRemovals();
            m.ClearPendingRemovals();
            MainMenuWindow main = WindowManager.get_Instance().FindWindow<MainMenuWindow>();
            if (main != null) main.RefreshMailMark();
        }
    }

    // One mail of nine [name, value] pairs (a tuple or a list), read whole;
    // the returned step adds it. Attachments that are not a list are a mail
    // without attachments, so the mailbox still lists it.
    public static Action<MailManager> ReadMail(ErlTerm mail)
    {
        ErlTerm[] p = ReplyTerms.Tuple(mail, MailPairs, "mail");
        ErlTerm[] v = new ErlTerm[MailPairs];
        for (int i = 0; i < MailPairs; i++) v[i] = ReplyTerms.Tuple(p[i], 2, "mail pair " + i)[1];
        ErlTerm[] attachments = PushValues.Elements(v[7]);
        PortRecordA[] records = attachments == null ? null : ParseAttachments(attachments);
        string id = v[0].GetValueText(), title = v[5].GetValueText(), text = v[6].GetValueText();
        int n1 = PushValues.Int(v[1]), n2 = PushValues.Int(v[2]), n3 = PushValues.Int(v[3]), n4 = PushValues.Int(v[4]), n5 = PushValues.Int(v[8]);
        return delegate(MailManager m) { m.AddMail(id, n1, n2, n3, n4, title, text, records, n5); };
    }

    // Attachment kind and the slot and award code it fills; the prop kind
    // carries its own type, sid and amount.
    private static readonly Dictionary<string, int[]> Kinds = new Dictionary<string, int[]>
    {
        { ProtocolLiterals.ExpKey, new[] { 1, 7 } },
        { ProtocolLiterals.AwardGemName, new[] { 2, 2 } },
        { ProtocolLiterals.AwardMoneyName, new[] { 3, 1 } },
        { ProtocolLiterals.Resource1AmountKey, new[] { 4, 9 } },
        { ProtocolLiterals.Resource2AmountKey, new[] { 5, 8 } },
        { ProtocolLiterals.AwardProp2Name, new[] { 6, 3 } },
        { ProtocolLiterals.AwardHonorName, new[] { 7, 14 } },
        { ProtocolLiterals.MailKind20, new[] { 8, 20 } },
        { ProtocolLiterals.MailKind11, new[] { 9, 11 } },
        { ProtocolLiterals.AwardContributionName, new[] { 10, 18 } },
    };

    // One record per element, in list order; an element of an unknown kind
    // gives a record without a prize.
    public static PortRecordA[] ParseAttachments(ErlTerm[] elements)
    {
        PortRecordA[] records = new PortRecordA[elements.Length];
        for (int i = 0; i < elements.Length; i++)
        {
            ErlTerm[] e = PushValues.Tuple(elements[i], 2, "mail attachment");
            records[i] = new PortRecordA();
            int[] slot;
            if (!Kinds.TryGetValue(e[0].GetValueText(), out slot)) continue;
            // Built from the values, not from a joined award text, so a
            // separator inside a value cannot shift the fields.
            if (slot[1] == PrizeSample.TypeItem)
            {
                ErlTerm[] item = PushValues.Tuple(e[1], 3, "mail item");
                records[i].prizes[slot[0] - 1] =
                    PrizeSample.ConstructFromTypeName(item[0].GetValueText(), PushValues.Int(item[1]), PushValues.Int(item[2]));
            }
            else
            {
                records[i].prizes[slot[0] - 1] = PrizeSample.ConstructFromValues(slot[1], 0, PushValues.Int(e[1]));
            }
        }
        return records;
    }
}
