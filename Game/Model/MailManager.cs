// The player's mailbox: mails newest first, their states, the uids queued for
// removal, and the check that a mail's attachments still fit the player's
// caps and storages before they are claimed.
using System.Collections.Generic;

public class Mail
{
    public const int Unread = 0;
    public const int Read = 1;
    public const int Done = 2;

    public string id;
    public string title;
    public string text;
    public PortRecordA[] attachments;
    public int value1;
    public int value2;
    public int time;
    public int expiryTime;
    public int state;
    public bool done;

    public Mail(string id, int value1, int value2, int time, int secondsLeft, string title, string text,
        PortRecordA[] attachments, int state)
    {
        this.id = id;
        this.value1 = value1;
        this.value2 = value2;
        this.time = time;
        expiryTime = (int)System.Math.Min(int.MaxValue, (long)GameUtil.GetServerTimeSeconds() + secondsLeft);
        this.title = title;
        this.text = text;
        this.attachments = attachments;
        this.state = state;
    }

    // An empty attachment list holds nothing to take, as no list does.
    public bool HasAttachments() { return attachments != null && attachments.Length > 0; }

    public bool IsClaimable() { return state != Done && HasAttachments(); }
}

public class MailManager
{
    public const long CurrencyCap = 2100000000;

    // Attachment slots of an award record.
    private const int ExpSlot = 0;
    private const int CurrencySlot = 1;
    private const int MoneySlot = 2;
    private const int StaminaSlot = 3;
    private const int Resource2Slot = 4;
    private const int ItemSlot = 5;

    public static bool MailListChanged;

    public readonly List<Mail> mails = new List<Mail>();
    public readonly List<string> removals = new List<string>();
    public string lastError;

    public static MailManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("MailManager") as MailManager;
    }

    public MailManager()
    {
        lastError = TextTableManager.GetInstance().GetText(ModelTexts.MailDefaultErrorTextId);
    }

    public void AddMail(string id, int value1, int value2, int time, int secondsLeft, string title, string text,
        PortRecordA[] attachments, int state)
    {
        mails.Add(new Mail(id, value1, value2, time, secondsLeft, title, text, attachments, state));
    }

    public List<Mail> GetMails() { return mails; }
    public void ClearMails() { mails.Clear(); }
    public Mail FindMail(string id) { return mails.Find(m => m.id == id); }

    public bool HasAttachments(string id)
    {
        Mail m = FindMail(id);
        return m != null && m.HasAttachments();
    }

    public int CountUnread() { return mails.FindAll(m => m.state == Mail.Unread).Count; }

    private void SetState(string id, int state)
    {
        foreach (Mail m in mails)
            if (m.id == id) m.state = state;
    }

    public void MarkRead(string id) { SetState(id, Mail.Read); }

    public void MarkMailRead(Mail mail)
    {
        if (mail.state != Mail.Read) SetState(mail.id, Mail.Read);
    }

    public void MarkDone(string id) { SetState(id, Mail.Done); }

    public void RemoveMail(string id) { mails.RemoveAll(m => m.id == id); }

    public void RemoveMails(string[] ids)
    {
        foreach (string id in ids) RemoveMail(id);
    }

    public void QueueRemoval(string id) { removals.Add(id); }

    public void ApplyPendingRemovals()
    {
        foreach (string id in removals) RemoveMail(id);
    }

    public void ClearPendingRemovals() { removals.Clear(); }

    // Drops the handled mails: done ones, and finished ones without attachments.
    public void CleanUp(bool all)
    {
        if (all)
        {
            mails.Clear();
            return;
        }
        for (int i = mails.Count - 1; i >= 0; i--)
            if (mails[i].state == Mail.Done || (mails[i].done && !mails[i].HasAttachments())) mails.RemoveAt(i);
    }

    // Newest first; equal times keep their order.
    public List<Mail> SortBySendTime()
    {
        for (int i = 0; i < mails.Count - 1; i++)
            for (int j = 0; j < mails.Count - i - 1; j++)
                if (mails[j].time < mails[j + 1].time)
                {
                    Mail t = mails[j];
                    mails[j] = mails[j + 1];
                    mails[j + 1] = t;
                }
        return mails;
    }

    public string GetLastError() { return lastError; }

    // Sums are taken in 64 bits, so a large attachment cannot wrap below a cap.
    public bool CheckAttachmentsFit(Mail mail)
    {
        if (mail.attachments == null) return true;
        Player p = PlayerManager.GetInstance().player;
        foreach (PortRecordA r in mail.attachments)
        {
            if (r == null) continue;
            if (Over(r, ExpSlot, p.exp, CurrencyCap, ModelTexts.MailExpFullTextId)) return false;
            if (Over(r, MoneySlot, p.currency1, CurrencyCap, ModelTexts.MailMoneyFullTextId)) return false;
            if (Over(r, CurrencySlot, p.currency2, CurrencyCap, ModelTexts.MailCurrencyFullTextId)) return false;
            if (Over(r, StaminaSlot, p.GetStamina(), p.staminaMax, ModelTexts.MailStaminaFullTextId)) return false;
            if (Over(r, Resource2Slot, p.resource2, p.resource2Max, ModelTexts.MailResource2FullTextId)) return false;
            PrizeSample item = r.prizes[ItemSlot];
            if (item != null && !CheckItemRoom(item)) return false;
        }
        return true;
    }

    private bool Over(PortRecordA r, int slot, long held, long cap, string textId)
    {
        PrizeSample part = r.prizes[slot];
        if (part == null || held + part.num <= cap) return false;
        lastError = TextTableManager.GetInstance().GetText(textId);
        return true;
    }

    public bool CheckItemRoom(PrizeSample item)
    {
        StorageManager s = StorageManager.GetInstance();
        Storage storage;
        string nameId;
        long needed = item.num;
        switch (item.type)
        {
            case PrizeSample.TypeCard: storage = s.cards; nameId = ModelTexts.CardStorageNameTextId; break;
            case PrizeSample.TypeCard2: storage = s.beasts; nameId = ModelTexts.Card2StorageNameTextId; break;
            case PrizeSample.TypeEquip: storage = s.equips; nameId = ModelTexts.EquipStorageNameTextId; break;
            case PrizeSample.TypeItem:
                if (s.GetPropCount(item.sid) > 0) return true;
                storage = s.props;
                nameId = ModelTexts.PropStorageNameTextId;
                needed = 1;
                break;
            default: return true;
        }
        if ((long)storage.Count + needed <= storage.Capacity) return true;
        TextTableManager t = TextTableManager.GetInstance();
        lastError = t.GetTextWithOneArg(ModelTexts.MailStorageFullTextId, t.GetText(nameId));
        return false;
    }

    public bool CheckFirstClaimableFits()
    {
        Mail m = mails.Find(x => x.IsClaimable());
        return m != null && CheckAttachmentsFit(m);
    }

    public bool HasUnexpiredClaimable()
    {
        int now = GameUtil.GetServerTimeSeconds();
        return mails.Exists(m => m.expiryTime > now && m.IsClaimable());
    }

    public bool HasClaimableItemOfSid(int sid)
    {
        if (!HasUnexpiredClaimable()) return false;
        foreach (Mail m in mails)
        {
            if (!m.IsClaimable()) continue;
            foreach (PortRecordA r in m.attachments)
                if (r != null && r.prizes[ItemSlot] != null && r.prizes[ItemSlot].sid == sid) return true;
        }
        return false;
    }
}
