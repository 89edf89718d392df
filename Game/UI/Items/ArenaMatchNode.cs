// One place of the finals bracket: the player who stands there, and, for a
// place a match leads to, that match between its two feeder places. A tap
// on such a place opens the guess while the match is open for guessing and
// the match's fights once it was fought.
using System;
using NuvraEngine;

public class ArenaMatchNode : ButtonBase
{
    // A match's guessing opens this long after its start.
    public const int GuessDelaySeconds = 60;

    public UITextLabel nameLabel;
    public GameObject liveMarker;
    public GameObject guessedMarker;
    [NonSerialized] public ArenaFinalsWindow finals;
    [NonSerialized] public ArenaBracketEntry entry;
    [NonSerialized] public ArenaMatchNode firstFeeder;
    [NonSerialized] public ArenaMatchNode secondFeeder;

    public void Init(ArenaFinalsWindow window, ArenaBracketEntry entry)
    {
        finals = window;
        ownerWindow = window;
        this.entry = entry;
        Refresh();
    }

    public void LinkFeeders(ArenaMatchNode first, ArenaMatchNode second)
    {
        firstFeeder = first;
        secondFeeder = second;
        Refresh();
    }

    public bool IsMatch { get { return firstFeeder != null && secondFeeder != null; } }

    private bool BothFilled { get { return IsMatch && firstFeeder.entry.IsFilled && secondFeeder.entry.IsFilled; } }

    // The match's times are the first feeder's unless that place is empty.
    public ArenaBracketEntry LeadingEntry
    {
        get
        {
            if (!IsMatch) return entry;
            return firstFeeder.entry.IsFilled ? firstFeeder.entry : secondFeeder.entry;
        }
    }

    // The side whose entry stands for the match's guess: the first feeder's
    // unless it names no player, else the second's.
    public ArenaBracketEntry GuessSideEntry
    {
        get
        {
            if (!IsMatch) return entry;
            return string.IsNullOrEmpty(firstFeeder.entry.Id) ? secondFeeder.entry : firstFeeder.entry;
        }
    }

    // The match as the server numbers it: the pair of places 2M and 2M + 1,
    // played in its places' round.
    public int MatchId { get { return IsMatch ? firstFeeder.entry.slot / 2 : -1; } }

    public int MatchRound { get { return IsMatch ? firstFeeder.entry.round : 0; } }

    public bool IsGuessed { get { return IsMatch && (firstFeeder.entry.flag1 || secondFeeder.entry.flag1); } }

    // Open for guessing: two players, from a minute after the guessing
    // starts to its end.
    public bool IsLiveAt(int now)
    {
        if (!BothFilled) return false;
        ArenaBracketEntry lead = LeadingEntry;
        return now >= lead.value3 + GuessDelaySeconds && lead.value4 >= now;
    }

    // Fought: two players met and one of them went on to this place.
    public bool IsFought { get { return BothFilled && entry != null && entry.IsFilled; } }

    public void Refresh()
    {
        if (entry == null) return;
        if (nameLabel != null) nameLabel.text = entry.ShownName;
        bool live = IsLiveAt(GameUtil.GetServerTimeSeconds());
        if (liveMarker != null) liveMarker.SetActive(live);
        if (guessedMarker != null) guessedMarker.SetActive(live && IsGuessed);
    }

    // A fight played again is no mission's: its battle comes back to the
    // main scene and its menu, not to a mission's road.
    public static void KeepTheArenaForTheReplay()
    {
        if (GameController.instance != null) GameController.instance.KeepBattleWindow(null, null, null, null, null);
    }

    public override void DoClickCallback()
    {
        if (entry == null || !IsMatch)
        {
            MaskWindow.Unlock();
            return;
        }
        if (IsLiveAt(GameUtil.GetServerTimeSeconds()))
        {
            ArenaMatchNode item = this;
            WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<ArenaGuessWindow>(delegate(ArenaGuessWindow w)
            {
                w.Init(item);
                w.onDestroyCallbacks.Add(item.Refresh);
            });
            return;
        }
        if (IsFought)
        {
            ArenaMatchNode item = this;
            PortRegistry.get_Instance().GetPort<ArenaReplayInfoPort>().Access(MatchRound, MatchId, delegate(ArenaReplayInfo info)
            {
                WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<ArenaReplayWindow>(delegate(ArenaReplayWindow w) { w.Init(info, item, KeepTheArenaForTheReplay); });
            });
            return;
        }
        MaskWindow.Unlock();
    }
}
