// One place of the finals bracket: the player who stands there, and, for a
// place a match leads to, that match between its two feeder places, with
// its state: still to come (its start hour shown), open for guessing (the
// guess button, and a hint while the player has not guessed it), or over.
// A tap on such a place opens the guess while the match is open for
// guessing and the match's fights once it was fought; a tap on a first
// round's place with a player opens his details.
using System;
using NuvraEngine;

public class ArenaMatchNode : ButtonBase
{
    // A match's guessing opens this long after its start.
    public const int GuessDelaySeconds = 60;

    // A match's states.
    public const int StateNone = 0;
    public const int StateUndecided = 1;
    public const int StateGuessing = 2;
    public const int StateComing = 3;
    public const string GuessKey = "arena_match_guess";
    public const string UndecidedKey = "arena_match_undecided";
    public const string TimeTodayKey = "arena_match_today";
    public const string TimeTomorrowKey = "arena_match_tomorrow";
    public const string TimeLaterKey = "arena_match_later";

    public UITextLabel nameLabel;
    // Shown while the match is open for guessing: its guess button, and a
    // hint while neither side carries the player's guess.
    public GameObject liveMarker;
    public GameObject guessedMarker;
    public GameObject hintObject;
    // The start hour of a match still to come, in an object of its own.
    public UITextLabel timeLabel;
    // Shown for a match neither of whose sides has a player yet.
    public GameObject placeholder;
    [NonSerialized] public int state;
    private float sinceCheck;
    // The place's 3D objects on the bracket's stage: its marker, its
    // player's figure, and the connectors from its two feeder places.
    [NonSerialized] public GameObject marker;
    [NonSerialized] public GameObject avatar;
    [NonSerialized] public GameObject firstLine;
    [NonSerialized] public GameObject secondLine;
    // No bracket place names a figure's equipment grade: each wears the first.
    public const int AvatarGrade = 1;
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
        ArenaStageView stage = Stage;
        if (stage == null || entry == null) return;
        ArenaMatchNode self = this;
        stage.PlaceMarker(gameObject, false, delegate(GameObject m) { self.marker = m; });
        if (!string.IsNullOrEmpty(entry.Id)) avatar = stage.CreateAvatar(entry.value1, AvatarGrade, gameObject);
    }

    private ArenaStageView Stage { get { return finals == null || finals.isDestroyed ? null : finals.stageView; } }

    public void LinkFeeders(ArenaMatchNode first, ArenaMatchNode second)
    {
        firstFeeder = first;
        secondFeeder = second;
        Refresh();
        ArenaStageView stage = Stage;
        if (stage == null) return;
        firstLine = stage.DrawLine(first.gameObject, gameObject, !WentOn(first), WentOn(first) ? 0 : 1);
        secondLine = stage.DrawLine(second.gameObject, gameObject, !WentOn(second), WentOn(second) ? 0 : 1);
    }

    // A feeder whose player went on to this place: its connector is the
    // winner's.
    public bool WentOn(ArenaMatchNode feeder)
    {
        return feeder != null && feeder.entry != null && entry != null && !string.IsNullOrEmpty(entry.Id) && feeder.entry.Id == entry.Id;
    }

    // The 3D objects follow the place as the bracket moves, and show only
    // while the bracket's view shows the place; a connector shows the part of
    // it the view shows, so that one whose other end lies beyond the view
    // still leaves its place, and none stands over the buttons above the view.
    private void KeepStageObjectsInPlace()
    {
        ArenaStageView stage = Stage;
        if (stage == null) return;
        Vector3 at = transform.position;
        bool seen = InView(this);
        if (marker != null) { marker.transform.position = stage.StagePoint(at, ArenaStageView.MarkerDepth); Show(marker, seen); }
        if (avatar != null) { stage.PlaceAvatar(avatar, at); Show(avatar, seen); }
        PlaceConnector(stage, firstLine, firstFeeder, at, seen);
        PlaceConnector(stage, secondLine, secondFeeder, at, seen);
    }

    private void PlaceConnector(ArenaStageView stage, GameObject line, ArenaMatchNode feeder, Vector3 at, bool seen)
    {
        if (line == null || feeder == null) return;
        Vector3 from = feeder.transform.position;
        bool feederSeen = InView(feeder);
        if (!seen && !feederSeen)
        {
            Show(line, false);
            return;
        }
        if (!feederSeen) from = LastSeenPoint(at, from);
        if (!seen) at = LastSeenPoint(from, at);
        stage.PlaceLine(line, from, at, !WentOn(feeder));
        Show(line, true);
    }

    // The farthest point toward `toward` that the view still shows, going
    // from `seen`, which it shows: the view is a rectangle, so the points it
    // shows along the way are one stretch from `seen`.
    private Vector3 LastSeenPoint(Vector3 seen, Vector3 toward)
    {
        float inside = 0f, outside = 1f;
        for (int i = 0; i < 20; ++i)
        {
            float mid = (inside + outside) * 0.5f;
            if (InView(Vector3.Lerp(seen, toward, mid))) inside = mid;
            else outside = mid;
        }
        return Vector3.Lerp(seen, toward, inside);
    }

    private bool InView(ArenaMatchNode place)
    {
        return place == null || InView(place.transform.position);
    }

    private bool InView(Vector3 point)
    {
        UIPanel view = finals == null ? null : finals.BracketView;
        return view == null || view.IsPointVisible(point);
    }

    private static void Show(GameObject o, bool shown)
    {
        if (o.activeSelf != shown) o.SetActive(shown);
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

    // The server fights a round's matches as the round ends, which is the
    // end of their guessing: that is the match's start.
    public static int MatchStart(ArenaBracketEntry lead) { return lead.value4; }

    // A match's state at now. Once its start is a minute past, or a player
    // went on from it, it is over: undecided while a side has no player.
    // Else it is still to come until a minute into its guessing and after
    // the guessing's end, and open for guessing in between when a side has
    // a player.
    public static int StateAt(bool decided, bool firstFilled, bool secondFilled, int start, int guessStart, int guessEnd, int now)
    {
        if (start + GuessDelaySeconds < now || decided)
            return firstFilled && secondFilled ? StateNone : StateUndecided;
        if (guessStart + GuessDelaySeconds > now || now > guessEnd) return StateComing;
        return firstFilled || secondFilled ? StateGuessing : StateNone;
    }

    public int StateNow(int now)
    {
        if (!IsMatch || entry == null) return StateNone;
        ArenaBracketEntry lead = LeadingEntry;
        return StateAt(entry.IsFilled, firstFeeder.entry.IsFilled, secondFeeder.entry.IsFilled, MatchStart(lead), lead.value3, lead.value4, now);
    }

    // Open for guessing now.
    public bool IsLiveAt(int now) { return StateNow(now) == StateGuessing; }

    // Fought: two players met and one of them went on to this place.
    public bool IsFought { get { return BothFilled && entry != null && entry.IsFilled; } }

    public void Refresh()
    {
        if (entry == null) return;
        UpdateState();
    }

    // A place's words: its player's name; a match's place with no player
    // yet says what stands there: the guess while the match is open for
    // guessing, undecided once it was played, and nothing while
    // it is still to come (its start hour says so) or neither side has a
    // player (its placeholder says so).
    public string NameNow()
    {
        if (entry == null) return "";
        string name = entry.ShownName;
        if (!string.IsNullOrEmpty(name) || !IsMatch) return name ?? "";
        if (state == StateComing || (placeholder != null && placeholder.activeSelf)) return "";
        return TextTableManager.GetInstance().GetText(state == StateGuessing ? GuessKey : UndecidedKey);
    }

    public void UpdateState()
    {
        int now = GameUtil.GetServerTimeSeconds();
        state = StateNow(now);
        bool live = state == StateGuessing;
        if (liveMarker != null) liveMarker.SetActive(live);
        if (guessedMarker != null) guessedMarker.SetActive(live && IsGuessed);
        if (hintObject != null) hintObject.SetActive(live && !IsGuessed);
        if (placeholder != null) placeholder.SetActive(IsMatch && state == StateUndecided && !firstFeeder.entry.IsFilled && !secondFeeder.entry.IsFilled);
        if (nameLabel != null) nameLabel.text = NameNow();
        bool coming = state == StateComing;
        if (timeLabel != null)
        {
            GameObject holder = timeLabel.transform.parent == null ? timeLabel.gameObject : timeLabel.transform.parent.gameObject;
            holder.SetActive(coming);
            if (coming) timeLabel.text = StartText(MatchStart(LeadingEntry), now);
        }
    }

    // The start hour by its day: today's, tomorrow's, or another day's with
    // its date.
    public static string StartText(int start, int now)
    {
        DateTime at = TimeKit.FromSeconds(start);
        DateTime today = TimeKit.FromSeconds(now).Date;
        string hour = at.ToString("HH:mm", System.Globalization.CultureInfo.InvariantCulture);
        TextTableManager texts = TextTableManager.GetInstance();
        int days = (int)(at.Date - today).TotalDays;
        if (days == 0) return texts.GetTextWithOneArg(TimeTodayKey, hour);
        if (days == 1) return texts.GetTextWithOneArg(TimeTomorrowKey, hour);
        return texts.GetTextWithTwoArgs(TimeLaterKey, at.ToString("M/d", System.Globalization.CultureInfo.InvariantCulture), hour);
    }

    // Once a second: a match still to come is checked again once its start
    // is a minute past, and the window counts its open matches again; so is
    // one whose guessing has opened meanwhile (a match drawn before its
    // guessing would else pass it by); one open for guessing once its
    // guessing has ended.
    public override void Update()
    {
        base.Update();
        KeepStageObjectsInPlace();
        if (!IsMatch || entry == null || (state != StateComing && state != StateGuessing)) return;
        sinceCheck += Time.deltaTime;
        if (sinceCheck < 1f) return;
        sinceCheck = 0f;
        int now = GameUtil.GetServerTimeSeconds();
        ArenaBracketEntry lead = LeadingEntry;
        if (state == StateComing && MatchStart(lead) + GuessDelaySeconds < now)
        {
            UpdateState();
            if (finals != null && !finals.isDestroyed) finals.CountOpenMatches();
            return;
        }
        if (state == StateComing && StateNow(now) == StateGuessing)
        {
            UpdateState();
            if (finals != null && !finals.isDestroyed) finals.CountOpenMatches();
            return;
        }
        if (state == StateGuessing && now > lead.value4) UpdateState();
    }

    // A first-round place with a player: his details.
    public void ShowPlayer()
    {
        PortRegistry.get_Instance().GetPort<PlayerQueryPort>().AccessClosing(entry.Id, 0, PlayerViewMode, finals);
    }

    // A fight played again is no mission's: its battle comes back to the
    // main scene and its menu, not to a mission's road.
    public static void KeepTheArenaForTheReplay()
    {
        if (GameController.instance != null) GameController.instance.KeepBattleWindow(null, null, null, null, null);
    }

    // The view of another player's details a place opens.
    public const int PlayerViewMode = 4;

    public override void DoClickCallback()
    {
        if (entry != null && !IsMatch && !string.IsNullOrEmpty(entry.Id))
        {
            ShowPlayer();
            return;
        }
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
