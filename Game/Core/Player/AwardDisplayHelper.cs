// Award replies and the windows that show them meet in mailboxes keyed by
// the award's source name: a reply may arrive before its window opens, or
// while another window is on top. Whichever side comes second hands the
// records over, and both sides are then cleared, so each delivery is shown
// once.
using System;
using System.Collections.Generic;

public class AwardMailbox
{
    public Action<AwardRecord[]> handler;
    public List<AwardRecord> pending;

    public void SetHandler(Action<AwardRecord[]> handler)
    {
        this.handler = handler;
        TryDeliver();
    }

    // What waits is replaced.
    public void Put(AwardRecord[] records)
    {
        pending = new List<AwardRecord>();
        pending.InsertRange(0, records);
        TryDeliver();
    }

    // The records join what waits, before the last waiting record; nothing
    // is delivered.
    public void Append(AwardRecord[] records)
    {
        if (pending == null)
        {
            Put(records);
            return;
        }
        pending.InsertRange(pending.Count == 0 ? 0 : pending.Count - 1, records);
    }

    public void Reset()
    {
        handler = null;
        pending = null;
    }

    public AwardRecord PopFirst()
    {
        if (pending == null || pending.Count == 0) return null;
        AwardRecord first = pending[0];
        pending.RemoveAt(0);
        return first;
    }

    public AwardRecord[] PeekAll()
    {
        return pending == null || pending.Count == 0 ? null : pending.ToArray();
    }

    public void TryDeliver()
    {
        if (handler == null || pending == null || pending.Count == 0) return;
        Action<AwardRecord[]> h = handler;
        AwardRecord[] records = pending.ToArray();
        handler = null;
        pending = null;
        h(records);
    }
}

public static class AwardMailboxes
{
    private static Dictionary<string, AwardMailbox> boxes = new Dictionary<string, AwardMailbox>();

    public static AwardMailbox GetMailbox(string key)
    {
        AwardMailbox box;
        if (!boxes.TryGetValue(key, out box))
        {
            box = new AwardMailbox();
            boxes[key] = box;
        }
        return box;
    }

    public static void Put(string key, AwardRecord[] records) { GetMailbox(key).Put(records); }

    public static void Append(string key, AwardRecord[] records) { GetMailbox(key).Append(records); }

    // At logout: no award of one login is shown after the next.
    public static void ResetAll() { boxes = new Dictionary<string, AwardMailbox>(); }
}

public class AwardDisplayHelper
{
    // Sources whose awards replace what waits.
    public static readonly string[] ReplacingSources =
    {
        "battle", "sweep", "win", "pvp", "arena", "ladder", "mission", "activity",
        "notice", "lucky_draw", "gift_box", "guild", "mine", "expedition",
    };
    // The source whose awards accumulate.
    public const string AccumulatingSource = "task";
    // Cards won on the hero road join its collection instead of a mailbox.
    public const string HeroRoadSource = "hero_road";
    public const string HeroRoadCardTextId = "hero_road_card_gained";
    public const int MessagePanelDepth = 20001;

    public static AwardDisplayHelper GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("AwardDisplayHelper") as AwardDisplayHelper;
    }

    public void AttachAwards(string key, Action<AwardRecord[]> handler)
    {
        AwardMailboxes.GetMailbox(key).SetHandler(handler);
    }

    public void ClearMailbox(string key) { AwardMailboxes.GetMailbox(key).Reset(); }

    // The records of one reply under the source name it carries; a name of
    // no known source drops them.
    public void Deliver(string key, AwardRecord[] records)
    {
        if (records == null) records = new AwardRecord[0];
        if (Array.IndexOf(ReplacingSources, key) >= 0)
        {
            AwardMailboxes.Put(key, records);
            return;
        }
        if (key == AccumulatingSource)
        {
            AwardMailboxes.Append(key, records);
            return;
        }
        if (key == HeroRoadSource)
        {
            bool counted = false;
            foreach (AwardRecord r in records)
            {
                if (r == null) continue;
                foreach (CardAward c in r.cards)
                    if (HeroRoadManager.GetInstance().AddCard(CardManager.GetInstance().CreateCardBySid(c.sid))) counted = true;
            }
            if (counted) ShowHeroRoadLine();
            return;
        }
        Log.Debug("awards of unknown source " + key + " dropped");
    }

    private static void ShowHeroRoadLine()
    {
        string text = TextTableManager.GetInstance().GetText(HeroRoadCardTextId);
        WindowManager.get_Instance().OpenPopupWithCallback<MessageLineWindow>(delegate(MessageLineWindow w)
        {
            if (w.panel == null) w.panel = w.GetComponent<UIPanel>();
            if (w.panel != null) w.panel.depth = MessagePanelDepth;
            w.AddMessage(text);
        });
    }
}
