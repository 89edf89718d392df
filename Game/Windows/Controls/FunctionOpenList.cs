// The award entries of an activity notice as a scrolling list, and the
// notice page that owns it: its title by the notice's kind, and the entries
// of the function-open table that belong to the notice.
using System;
using System.Collections.Generic;
using System.Globalization;
using NuvraEngine;

// One award entry: its text and its prizes.
public class FunctionOpenItemView : MonoBehaviour
{
    public UITextLabel textLabel;
    // Draws the entry's prizes as icons and whether it was taken.
    public AwardRowView awardRow;
    [NonSerialized] public ActivityAwardEntry entry;
    [NonSerialized] public object ownerWindow;
    [NonSerialized] public Action<ActivityAwardEntry> callback;

    public void SetEntry(ActivityAwardEntry entry, object owner, Action<ActivityAwardEntry> onClick)
    {
        callback = onClick;
        SetEntry(entry, owner);
    }

    // A tap hands the entry to the list's callback, when it has one.
    public void OnClick()
    {
        if (callback != null) callback(entry);
        MaskWindow.Unlock();
    }

    public const string NumberedTitleKey = "award_place";

    // The title an entry is listed under: its own text; a numbered award
    // (a claim entry, which has no text of its own) the place its number
    // names, so that each award says what earns it.
    public static string TitleOf(ActivityAwardEntry entry)
    {
        if (entry == null) return "";
        if (!string.IsNullOrEmpty(entry.text) || entry.kind != ActivityAwardEntry.ClaimKind) return entry.text ?? "";
        return TextTableManager.GetInstance().GetTextWithOneArg(NumberedTitleKey, entry.claimValueA.ToString(CultureInfo.InvariantCulture));
    }

    // The plain form: the entry's text, its prizes, and the taken mark.
    public void SetEntry(ActivityAwardEntry entry, object owner)
    {
        this.entry = entry;
        ownerWindow = owner;
        if (textLabel != null) textLabel.text = TitleOf(entry);
        if (awardRow != null) awardRow.ShowEntry(RecordOf(entry), entry == null ? 0 : entry.activityId);
    }

    // The ranked form of a list that knows the player's count: the count
    // the entry needs under its text.
    public void SetRankedEntry(ActivityAwardEntry entry, object owner, Action<ActivityAwardEntry> onClick, int playerCount)
    {
        callback = onClick;
        this.entry = entry;
        ownerWindow = owner;
        if (awardRow == null) { SetEntry(entry, owner); return; }
        if (awardRow.countLabel != null) awardRow.countLabel.transform.parent.gameObject.SetActive(true);
        awardRow.ShowRanked(RecordOf(entry), entry == null ? 0 : entry.activityId, playerCount);
        if (textLabel != null) textLabel.text = TitleOf(entry);
    }

    // The entry as an award row: a tier needs its tier value, a claim its
    // first value; taken is the row's second form.
    public static AwardRowRecord RecordOf(ActivityAwardEntry entry)
    {
        AwardRowRecord r = new AwardRowRecord();
        if (entry == null) return r;
        r.awards = entry.prizes ?? new PrizeSample[0];
        r.text = TitleOf(entry);
        r.state = entry.claimed ? 1 : 0;
        r.flag = (byte)(entry.claimed ? 1 : 0);
        r.count = entry.kind == ActivityAwardEntry.ClaimKind ? entry.claimValueA : entry.tierValue;
        return r;
    }
}

public class FunctionOpenList : ScrollItemContainer
{
    public GameObject itemPrefab;
    [NonSerialized] public ActivityAwardEntry[] entries = new ActivityAwardEntry[0];

    public void SetEntries(ActivityAwardEntry[] entries)
    {
        this.entries = entries ?? new ActivityAwardEntry[0];
        Reload(this.entries.Length);
    }

    public override void FillItem(GameObject item, int i)
    {
        if (item == null || i < 0 || i >= entries.Length) return;
        FunctionOpenItemView view = item.GetComponent<FunctionOpenItemView>();
        if (view != null) view.SetEntry(entries[i], ownerWindow);
    }

    // An item already made keeps what it shows.
    public override void CreateItem(int i)
    {
        if (i >= 0 && i < entries.Length && MakeItem(i, itemPrefab)) FillItem(items[i], i);
    }
}

public class FunctionOpenNoticeView : BehaviourBase
{
    public const string FunctionTitleTextKey = "function_open_title_function";
    public const string OtherTitleTextKey = "function_open_title_other";
    public const int FunctionNoticeKind = 40;

    public FunctionOpenList list;
    public UITextLabel titleLabel;
    public GameObject emptyLabel;
    [NonSerialized] public int noticeSid;

    public void Setup(object owner, int noticeSid)
    {
        if (list != null) list.ownerWindow = owner;
        this.noticeSid = noticeSid;
        Refresh();
    }

    public void Refresh()
    {
        if (titleLabel != null) titleLabel.text = TextTableManager.GetInstance().GetText(TitleKey(noticeSid));
        ActivityAwardEntry[] entries = GetEntries();
        if (list != null) list.SetEntries(entries);
        if (emptyLabel != null) emptyLabel.SetActive(entries.Length == 0);
    }

    public static string TitleKey(int noticeSid)
    {
        NoticeSampleManager notices = NoticeSampleManager.GetInstance();
        bool function = !notices.IsRowMissing(noticeSid) && notices.GetSample(noticeSid).noticeType == FunctionNoticeKind;
        return function ? FunctionTitleTextKey : OtherTitleTextKey;
    }

    public ActivityAwardEntry[] GetEntries() { return EntriesOf(noticeSid); }

    // The tier and claim entries of the notice, in the table's order.
    public static ActivityAwardEntry[] EntriesOf(int noticeSid)
    {
        FunctionOpenManager m = FunctionOpenManager.GetInstance();
        List<ActivityAwardEntry> found = new List<ActivityAwardEntry>();
        foreach (ActivityAwardEntry e in m.tierEntries) if (e.activityId == noticeSid) found.Add(e);
        foreach (ActivityAwardEntry e in m.claimEntries) if (e.activityId == noticeSid) found.Add(e);
        return found.ToArray();
    }
}
