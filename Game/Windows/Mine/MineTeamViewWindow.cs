// The defending team of one occupant of a mine: up to five cards, the
// team's beast, its power and the occupant's name and level. Opened from a
// mine page's place it only shows the team; opened for a raid it also
// carries the fight and give-up buttons.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class MineTeamViewWindow : WindowBase
{
    public const string NoBeastTextKey = "mine_team_no_beast";
    public const string CloseName = "close";
    public const string FightName = "fight";
    public const string GiveUpName = "giveUp";
    public const string NoSearchesTextId = MineWindow.NoSearchesTextId;

    public ButtonBase fightButton;
    public ButtonBase giveUpButton;
    public UITextLabel powerLabel;
    public RoleView[] cardViews = new RoleView[0];
    public GameObject[] emptyPlaces = new GameObject[0];
    public UITextureImage beastPicture;
    public UITextLabel beastNameLabel;
    public UITextureImage beastEmpty;
    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    public GameObject extraObject;
    // The gems the n-th bought raid attempt costs.
    [NonSerialized] public int[] attemptPrices = { 10, 20, 30, 40, 50, 60 };
    [NonSerialized] public bool raidMode;

    public void Init(List<MineTeam> teams, int beastSampleId, int power, bool raid, string name, int level)
    {
        raidMode = raid;
        foreach (ButtonBase b in new[] { fightButton, giveUpButton })
            if (b != null)
            {
                b.SetOwnerWindow(this);
                b.gameObject.SetActive(raid);
            }
        MineTexts.Show(extraObject, false);
        MineTexts.Set(nameLabel, name);
        MineTexts.Set(levelLabel, level.ToString());
        ShowTeams(teams);
        MineTexts.Set(powerLabel, power.ToString());
        ShowBeast(beastSampleId);
    }

    // The team's entries in the card views by place; a missing entry shows
    // the place empty, and entries past the last view are not shown.
    public void ShowTeams(List<MineTeam> teams)
    {
        for (int i = 0; i < cardViews.Length; i++)
        {
            MineTeam t = teams != null && i < teams.Count ? teams[i] : null;
            RoleView view = cardViews[i];
            GameObject empty = emptyPlaces != null && i < emptyPlaces.Length ? emptyPlaces[i] : null;
            Card card = t == null ? null : CardManager.GetInstance().CreateCardBySidWithValues(t.cardSampleId, t.cardValue, t.cardValue);
            if (card != null)
            {
                card.level = t.level;
                if (view != null)
                {
                    view.gameObject.SetActive(true);
                    view.Init(card, this, null);
                    if (view.selectionMark != null) view.selectionMark.SetActive(true);
                }
                MineTexts.Show(empty, false);
            }
            else
            {
                if (view != null) view.gameObject.SetActive(false);
                MineTexts.Show(empty, true);
            }
        }
    }

    public void ShowBeast(int sampleId)
    {
        Card beast = sampleId == 0 ? null : CardManager.GetInstance().CreateCardBySidWithValues(sampleId, 0, 0);
        bool shown = beast != null;
        if (beastPicture != null) beastPicture.gameObject.SetActive(shown);
        // The name line says the team has no beast where it has none.
        if (beastNameLabel != null) beastNameLabel.gameObject.SetActive(true);
        if (!shown) MineTexts.Set(beastNameLabel, WindowManager.Text(NoBeastTextKey));
        if (beastEmpty != null) beastEmpty.gameObject.SetActive(!shown);
        if (shown)
        {
            if (beastPicture != null) ResourcesManager.get_Instance().LoadBundle(RoleView.IconPrefixBeside(beastNameLabel) + beast.GetIconId(), beastPicture);
            MineTexts.Set(beastNameLabel, beast.GetName());
        }
        else if (beastEmpty != null) ResourcesManager.get_Instance().LoadBundle(TeamEditWindow.EmptyBeastPicture, beastEmpty);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    private static MineManager Mines { get { return MineManager.get_Instance(); } }

    public override void ButtonClicked(string name)
    {
        switch (name)
        {
            case CloseName:
                CloseWindow();
                return;
            case GiveUpName:
                CloseWindow();
                GiveUpSearchedMine(previousWindow as MineWindow);
                return;
            case FightName:
                CloseWindow();
                Fight();
                return;
            default:
                MaskWindow.Unlock();
                return;
        }
    }

    private static void GiveUpSearchedMine(MineWindow hub)
    {
        if (hub != null && Mines.searchedMine != null) hub.RemovePage(Mines.searchedMine);
        Mines.searchedMine = null;
    }

    // A raid under way goes on without an attempt; a new one needs one.
    private void Fight()
    {
        Mine searched = Mines.searchedMine;
        if (searched == null)
        {
            MaskWindow.Unlock();
            return;
        }
        bool underWay = false;
        foreach (MineOccupant o in searched.occupants) if (o != null && o.beaten != 0) underWay = true;
        MineWindow hub = previousWindow as MineWindow;
        // A new raid without an attempt left offers to buy one.
        if (!underWay && Mines.searchCount < 1)
        {
            BuyAttempt(Mines.attemptsBought, hub);
            return;
        }
        StartRaid(hub, searched, underWay);
    }

    private static void StartRaid(MineWindow hub, Mine searched, bool underWay)
    {
        MineSearchPort raid = PortRegistry.get_Instance().GetPort<MineSearchPort>();
        // The fight's way back is the hub, which weighs the raid; a raid the
        // server refuses brings no fight, and the way back is dropped.
        GameController game = GameController.instance;
        if (game != null && hub != null) game.KeepBattleWindow(hub, GameController.MineRaidTarget, null, null, null);
        Action refused = delegate
        {
            GameController.ForgetBattleWindow(hub);
            GiveUpSearchedMine(hub);
        };
        if (underWay) raid.Access(refused);
        else raid.Access(refused, searched.uid);
    }

    // The gems the n-th bought attempt costs, from the first: one price,
    // the server's, for each of them.
    public static readonly int[] AttemptPrices = { 10, 10, 10, 10, 10, 10 };
    public const string BuyAttemptTextId = "mine_buy_attempt";
    public const string AttemptLimitTextId = "mine_attempt_limit";
    public const string BuyAttemptLine = "mine: an attempt bought for the raid";

    public void BuyAttempt(int bought) { BuyAttempt(bought, previousWindow as MineWindow); }

    // Within the purchases the player's VIP level allows, a box asks for
    // the attempt's price; its confirm buys one attempt and the raid starts.
    private static void BuyAttempt(int bought, MineWindow hub)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        MineAttemptSampleManager table = MineAttemptSampleManager.GetInstance();
        MineAttemptSample row = table == null ? null : table.GetSample(MineAttemptSampleManager.PurchaseRow);
        Player me = PlayerManager.GetInstance().player;
        int limit = row == null ? 0 : row.LimitFor(me == null ? 0 : me.vipLevel);
        if (bought >= limit)
        {
            MessageWindow.Show(texts.GetText(AttemptLimitTextId));
            return;
        }
        int price = AttemptPrices[Math.Min(bought, AttemptPrices.Length - 1)];
        MessageWindow.ShowConfirm(texts.GetTextWithOneArg(BuyAttemptTextId, price), delegate(MessageHandle h)
        {
            if (h == null || h.dismissed != 0 || h.resultCode == 0)
            {
                MaskWindow.Unlock();
                return;
            }
            Log.Debug(BuyAttemptLine);
            PortRegistry.get_Instance().GetPort<MineQueryPort>().Access((Action)delegate
            {
                Mines.searchCount += 1;
                Mines.attemptsBought += 1;
                Mine searched = Mines.searchedMine;
                if (searched != null) StartRaid(hub, searched, false);
                else MaskWindow.Unlock();
            });
        });
    }
}
