// The arena and its opponent's information.
using System.Collections.Generic;
using NuvraEngine;

// The arena: its opponents' page view, and the prefabs the view builds an
// opponent's squad from (a card portrait, and the look of an empty place).
// From the cup's bracket it offers the players of the player's own half of
// the draw, those he meets before the final: an entry for each in a row
// (its tap opens the opponent's information) and a page of each with its
// beast and its squad, the first page shown as the window opens.
public class PvpWindow : WindowBase
{
    public const string CloseName = "close";
    public const string PagesName = "Pages";
    public const string FirstPageName = "1";
    // A page button's caption: the game's words for an opponent, with the
    // number of its page.
    public const string PageCaptionKey = "pvp_page_opponent";
    // The draw's first entry is the player; the next three are his half.
    public const int HalfOfTheDraw = 3;

    public GameObject cardPrefab;
    public GameObject placeholderPrefab;
    public PvpOpponentView opponentView;
    // The row of the offered opponents and the entry it is made of.
    public UIChildLayout opponentRow;
    public GameObject opponentPrefab;

    // The opponents of the player's half of the cup's draw, in draw order.
    public static List<PvpOppInfo> HalfOfTheCup(PvpCupInfo cup)
    {
        List<PvpOppInfo> half = new List<PvpOppInfo>();
        if (cup == null || cup.contestants == null) return half;
        for (int i = 1; i <= HalfOfTheDraw && i < cup.contestants.Length; i++)
            if (cup.contestants[i] != null) half.Add(cup.contestants[i]);
        return half;
    }

    // The arena on the cup's opponents, over the window that opens it.
    public static void OpenOnTheCup()
    {
        PvpInfoManager pvp = PvpInfoManager.GetInstance();
        pvp.SetOpponents(HalfOfTheCup(pvp.GetCupInfo()));
        WindowManager.get_Instance().OpenWindowHidePrevious<PvpWindow>();
    }

    protected override void Awake()
    {
        base.Awake();
        CaptionPages();
    }

    // Each page button reads the opponent it shows, by its page's number.
    public void CaptionPages()
    {
        Transform pages = transform.Find("Content/" + PagesName);
        if (pages == null) return;
        for (int i = 0; i < pages.childCount; i++)
        {
            Transform page = pages.GetChild(i);
            int number;
            if (!int.TryParse(page.name, out number)) continue;
            Transform caption = page.Find("Label");
            UITextLabel label = caption == null ? null : caption.GetComponent<UITextLabel>();
            if (label != null) label.text = TextTableManager.GetInstance().GetTextWithOneArg(PageCaptionKey, page.name);
        }
    }

    public override void OnBegin()
    {
        BuildOpponentRow();
        ShowFirstPage();
        MaskWindow.Unlock();
    }

    // An entry for each offered opponent, named by its place from 1; made
    // once, the row is kept while the window lives.
    public void BuildOpponentRow()
    {
        if (opponentRow == null || opponentPrefab == null || opponentRow.transform.childCount > 0) return;
        List<PvpOppInfo> offered = PvpInfoManager.GetInstance().opponents;
        for (int i = 0; i < offered.Count; i++)
        {
            GameObject made = UIToolkitUtil.AddChild(opponentRow.gameObject, opponentPrefab);
            made.SetActive(true);
            made.name = (i + 1).ToString(System.Globalization.CultureInfo.InvariantCulture);
            PvpOpponentButton entry = made.GetComponent<PvpOpponentButton>();
            if (entry == null) continue;
            entry.SetOwnerWindow(this);
            entry.SetOpponent(offered[i]);
        }
        opponentRow.Reposition();
        Log.Debug("pvp window: " + offered.Count + " opponents offered");
    }

    // The first opponent's page, once, when there is one to show.
    public void ShowFirstPage()
    {
        if (opponentView == null || opponentView.shown > 0 || PvpInfoManager.GetInstance().opponents.Count == 0) return;
        Transform first = transform.Find("Content/" + PagesName + "/" + FirstPageName);
        if (first == null) return;
        opponentView.SelectPage(first.gameObject);
        opponentView.ShowOpponent(first.gameObject);
    }

    public override void ButtonClicked(GameObject button)
    {
        if (button != null && button.name == CloseName) { CloseWindow(); return; }
        // The page buttons are named by their page.
        int page;
        if (button != null && opponentView != null && button.transform.parent != null && button.transform.parent.name == PagesName
            && int.TryParse(button.name, out page))
        {
            opponentView.SelectPage(button);
            opponentView.ShowOpponent(button);
        }
        MaskWindow.Unlock();
    }
}

// One opponent's information, opened from its entry in the list: his
// head, name and level, his power, his team's cards and the card that leads it.
public class PvpOpponentInfoWindow : WindowBase
{
    public const string CloseName = "close";
    public const string TeamTextKey = "pvp_opponent_team";
    public const string NoTeamTextKey = "pvp_opponent_no_team";
    public const string LeaderTextKey = "pvp_opponent_leader";
    public const string NoLeaderTextKey = "pvp_opponent_no_leader";
    public const string CardSeparator = ", ";

    [System.NonSerialized] public PvpOppInfo opponent;
    [System.NonSerialized] public WindowBase opener;
    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    public UITextureImage headTexture;
    public UITextLabel powerLabel;
    public UITextLabel teamLabel;
    public UITextLabel leaderLabel;

    // Shows the opponent in the window, then runs the completion.
    public static void ShowOpponentInfo(PvpOpponentInfoWindow window, PvpOppInfo opponent, System.Action done)
    {
        if (window == null) return;
        window.opponent = opponent;
        if (window.nameLabel != null) window.nameLabel.text = opponent == null ? "" : opponent.name;
        if (window.levelLabel != null)
            window.levelLabel.text = opponent == null ? "" : RoleView.LevelPrefix + PvpInfoManager.PvpOpponentLevel(opponent.value4);
        if (window.powerLabel != null) window.powerLabel.text = opponent == null ? "" : PvpCupFightWindow.PowerText(opponent.value7);
        if (window.teamLabel != null) window.teamLabel.text = opponent == null ? "" : TeamText(opponent);
        if (window.leaderLabel != null) window.leaderLabel.text = opponent == null ? "" : LeaderText(opponent);
        if (opponent != null && window.headTexture != null) PvpOpponentView.LoadHead(opponent, window.headTexture);
        if (done != null) done();
    }

    // The team's cards by name and level, in their places' order; a card
    // the tables lack, or whose place lies outside the formation's ten, is
    // left out, as the arena's page leaves it.
    public static string TeamText(PvpOppInfo opponent)
    {
        System.Collections.Generic.List<PvpOppInfoEntry> entries = new System.Collections.Generic.List<PvpOppInfoEntry>();
        foreach (PvpOppInfoEntry e in opponent.entries ?? new PvpOppInfoEntry[0])
            if (e != null && e.index >= 0 && e.index < PvpOpponentView.Places) entries.Add(e);
        entries.Sort((x, y) => x.index.CompareTo(y.index));
        System.Text.StringBuilder cards = new System.Text.StringBuilder();
        foreach (PvpOppInfoEntry e in entries)
        {
            string card;
            try
            {
                CardSample sample = CardSampleManager.GetInstance().GetSample(e.sid);
                if (sample == null || string.IsNullOrEmpty(sample.name)) continue;
                card = sample.name + " " + RoleView.LevelPrefix + LevelExpSampleManager.GetInstance().GetLevelForExp(sample.expCurveSid, e.value);
            }
            catch (ConfigException x)
            {
                Log.Warn("pvp opponent info: card " + e.sid + " not shown: " + x.Message);
                continue;
            }
            if (cards.Length > 0) cards.Append(CardSeparator);
            cards.Append(card);
        }
        TextTableManager texts = TextTableManager.GetInstance();
        return cards.Length == 0 ? texts.GetText(NoTeamTextKey) : texts.GetTextWithOneArg(TeamTextKey, cards.ToString());
    }

    public static string LeaderText(PvpOppInfo opponent)
    {
        CardSample leader = null;
        try { leader = opponent.value9 > 0 ? CardSampleManager.GetInstance().GetSample(opponent.value9) : null; }
        catch (ConfigException x) { Log.Warn("pvp opponent info: leader card " + opponent.value9 + " not shown: " + x.Message); }
        TextTableManager texts = TextTableManager.GetInstance();
        return leader == null ? texts.GetText(NoLeaderTextKey) : texts.GetTextWithOneArg(LeaderTextKey, leader.name);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
