// The arena's awards of one kind: 1 the final standings (with the claim of
// the player's own), 2 the tallies, 3 the awards by score (with the
// player's score and the next award). Awards already taken are left out;
// each row claims its own award. Two tabs switch between kinds 1 and 2.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class ArenaAwardWindow : WindowBase
{
    public const string CloseName = "close";
    public const string ClaimName = "claim";
    public const string Kind1TabName = "tabFinal";
    public const string Kind2TabName = "tabTally";
    public const float RowSpacing = 82f;
    public static readonly Vector3 EmptyTextPlace = new Vector3(-206f, -95f, 0f);
    public static readonly string[] TitleKeys = { "arena_award_title_1", "arena_award_title_2", "arena_award_title_3" };
    public const string EmptyKey = "arena_award_empty";
    public const string NextKey = "arena_award_next";
    public const string NoFinalPlaceKey = "arena_award_no_place";
    public const string ClaimedKey = "arena_award_claimed";
    public const string ClaimFailedKey = "arena_award_claim_failed";

    public UITextLabel titleText;
    public GameObject[] awardLists;
    public GameObject rowTemplate;
    public GameObject notKind3Panel;
    public GameObject kind1Panel;
    public UITextLabel finalPlaceLabel;
    public ButtonBase claimButton;
    public UITextLabel scoreLabel;
    public UITextLabel nextAwardLabel;
    public GameObject nextAwardFrame;
    // The rows' prize icons: a card prize's, any other prize's.
    public GameObject cardIconPrefab;
    public GameObject goodsIconPrefab;
    // The two tabs' relays: a tab's press reaches the window as its toggle.
    public ArenaGuessEventRelay[] tabRelays = new ArenaGuessEventRelay[0];
    // The row whose score award is being claimed.
    [NonSerialized] public ArenaAwardItem claimingItem;
    [NonSerialized] public List<ArenaAwardInfo> awards = new List<ArenaAwardInfo>();
    [NonSerialized] public int kind = 3;
    [NonSerialized] public bool requested;

    public override void PlayOpenSound() { }

    public void Init(int kind)
    {
        this.kind = kind;
        ListenToTabs();
        if (awardLists != null)
            for (int k = 0; k < awardLists.Length; k++)
                if (awardLists[k] != null) awardLists[k].SetActive(k + 1 == kind);
        if (kind1Panel != null) kind1Panel.SetActive(kind == 1);
        if (notKind3Panel != null) notKind3Panel.SetActive(kind != 3);
        if (scoreLabel != null && scoreLabel.transform.parent != null) scoreLabel.transform.parent.gameObject.SetActive(false);
        if (nextAwardFrame != null) nextAwardFrame.SetActive(false);
        if (nextAwardLabel != null) nextAwardLabel.gameObject.SetActive(false);
        TextTableManager texts = TextTableManager.GetInstance();
        if (titleText != null) titleText.text = texts.GetText(TitleKeys[Math.Max(1, Math.Min(3, kind)) - 1]);
        if (kind == 1)
        {
            // The final place is the finals window's, when it stands behind;
            // it is claimed once the finals have ended.
            ArenaFinalsWindow finals = previousWindow as ArenaFinalsWindow;
            if (finalPlaceLabel != null)
                finalPlaceLabel.text = finals != null ? ArenaFinalsWindow.FinalPlaceText(finals.GetFinalPlace()) : texts.GetText(NoFinalPlaceKey);
            bool claimable = finals != null && finals.GetFinalPlace() != 0 && ArenaManager.GetInstance().state == ArenaFinalsWindow.EndPhase;
            if (claimButton != null)
            {
                // Shut, its tap says why: the place is told, and paid, once
                // the finals are over.
                claimButton.offText = claimable ? null : texts.GetText(NoFinalPlaceKey);
                claimButton.SetDisabled(!claimable);
            }
        }
        MarkChosenTab();
    }

    public const string ChosenTabSprite = "tab_on";
    public const string OtherTabSprite = "tab_off";

    // The tab of the kind shown stands lit, the other dim, so the two read
    // as a choice with one made.
    private void MarkChosenTab()
    {
        if (tabRelays == null) return;
        foreach (ArenaGuessEventRelay relay in tabRelays)
        {
            if (relay == null) continue;
            UIAtlasSprite plate = relay.GetComponent<UIAtlasSprite>();
            if (plate == null) continue;
            bool chosen = relay.gameObject.name == (kind == 1 ? Kind1TabName : Kind2TabName);
            plate.spriteName = chosen ? ChosenTabSprite : OtherTabSprite;
        }
    }

    // Each tab's toolkit press event goes through its relay to the toggle
    // hook, which shows the tab's kind and asks for its awards.
    public void ListenToTabs()
    {
        if (tabRelays == null) return;
        foreach (ArenaGuessEventRelay relay in tabRelays)
        {
            if (relay == null) continue;
            relay.window = this;
            GameObject tab = relay.gameObject;
            if (tab != null) UIEventRelay.Get(tab).onPressChanged = relay.OnEvent;
        }
    }

    public override void OnBegin()
    {
        if (!requested)
        {
            requested = true;
            RequestAwards();
        }
        MaskWindow.Unlock();
    }

    public void RequestAwards()
    {
        PortRegistry ports = PortRegistry.get_Instance();
        switch (kind)
        {
            case 3: ports.GetPort<ArenaScoreAwardPort>().Access(OnAwards); break;
            case 2: ports.GetPort<ArenaTallyAwardPort>().Access(OnAwards); break;
            default: ports.GetPort<ArenaFinalAwardPort>().Access(OnFinalAwards); break;
        }
    }

    public void OnAwards(List<ArenaAwardInfo> list)
    {
        if (isDestroyed) return;
        awards = list == null ? new List<ArenaAwardInfo>() : list;
        awards.RemoveAll(a => a.isReceived);
        GameObject holder = awardLists != null && kind >= 1 && kind <= awardLists.Length ? awardLists[kind - 1] : null;
        ClearRows(holder);
        TextTableManager texts = TextTableManager.GetInstance();
        if (awards.Count > 0)
        {
            for (int i = 0; i < awards.Count; i++) AddRow(holder, i, awards[i]);
        }
        else if (nextAwardLabel != null)
        {
            nextAwardLabel.text = texts.GetText(EmptyKey);
            nextAwardLabel.gameObject.SetActive(true);
            nextAwardLabel.transform.localPosition = EmptyTextPlace;
        }
        if (kind != 3) return;
        if (scoreLabel != null)
        {
            if (scoreLabel.transform.parent != null) scoreLabel.transform.parent.gameObject.SetActive(true);
            scoreLabel.text = OwnScore().ToString();
        }
        ArenaAwardInfo next = NextAward(awards, OwnScore());
        if (next != null)
        {
            if (nextAwardFrame != null) nextAwardFrame.SetActive(true);
            if (nextAwardLabel != null)
            {
                nextAwardLabel.gameObject.SetActive(true);
                nextAwardLabel.text = NextAwardText(next);
            }
        }
    }

    // The award the score goes on to: the first left whose score is above
    // the player's. Awards his score has reached stand in the list with
    // their claims; with none above it, there is no next award to tell.
    public static ArenaAwardInfo NextAward(List<ArenaAwardInfo> left, int score)
    {
        if (left == null) return null;
        foreach (ArenaAwardInfo a in left)
            if (a != null && a.sample != null && a.sample.key > score) return a;
        return null;
    }

    // The next award's score and first prize.
    public static string NextAwardText(ArenaAwardInfo next)
    {
        PrizeSample prize = next.sample.prizes != null && next.sample.prizes.Length > 0 ? next.sample.prizes[0] : null;
        return TextTableManager.GetInstance().GetText(NextKey).Replace("%1", next.sample.key.ToString())
            .Replace("%2", prize == null ? "" : prize.GetName()).Replace("%3", prize == null ? "0" : prize.num.ToString());
    }

    // The score of the player's audition entry, or the one the award reply
    // carried when he has none.
    public static int OwnScore()
    {
        ArenaManager arena = ArenaManager.GetInstance();
        return arena.ownFighter != null ? arena.ownFighter.value5 : arena.ownAwardValue;
    }

    public void OnFinalAwards(List<ArenaAwardInfo> list, bool claimed)
    {
        if (isDestroyed) return;
        if (claimed && claimButton != null) claimButton.SetDisabled(true);
        OnAwards(list);
        if (claimButton != null) claimButton.gameObject.SetActive(true);
    }

    private void ClearRows(GameObject holder)
    {
        if (holder == null) return;
        for (int i = holder.transform.childCount - 1; i >= 0; i--)
        {
            Transform child = holder.transform.GetChild(i);
            if (child.gameObject == rowTemplate) continue;
            NuvraEngine.Object.Destroy(child.gameObject);
        }
    }

    private void AddRow(GameObject holder, int index, ArenaAwardInfo award)
    {
        if (holder == null || rowTemplate == null) return;
        GameObject row = UIToolkitUtil.AddChild(holder, rowTemplate);
        row.name = "Award" + (index + 1);
        row.SetActive(true);
        row.transform.localScale = Vector3.one;
        row.transform.localPosition = new Vector3(0, -RowSpacing * index, 0);
        ArenaAwardItem item = row.GetComponent<ArenaAwardItem>();
        if (item != null) item.Init(this, award);
    }

    public static string PrizeText(ArenaAwardSample sample) { return PrizeWords.List(sample.prizes); }

    public override void ToggleChanged(GameObject toggle, bool on)
    {
        if (!on || toggle == null) return;
        Init(toggle.name == Kind1TabName ? 1 : 2);
        Log.Debug("arena awards: the tab " + toggle.name + " shows kind " + kind + ", \"" + (titleText == null ? "" : titleText.text) + "\"");
        RequestAwards();
    }

    public override void ButtonClicked(GameObject button)
    {
        string n = button == null ? null : button.name;
        if (n == CloseName)
        {
            CloseWindow();
            return;
        }
        // The tab's press has shown its kind already (its relay).
        if (n == Kind1TabName || n == Kind2TabName)
        {
            MaskWindow.Unlock();
            return;
        }
        if (n == ClaimName)
        {
            PortRegistry.get_Instance().GetPort<ArenaFinalAwardTakePort>().Access(OnClaimed);
            return;
        }
        MaskWindow.Unlock();
    }

    public void OnClaimed(bool ok)
    {
        WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(ok ? ClaimedKey : ClaimFailedKey), true);
        if (ok && claimButton != null) claimButton.SetDisabled(true);
    }
}
