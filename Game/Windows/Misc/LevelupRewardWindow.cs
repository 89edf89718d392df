// The level-up reward window: the next unclaimed entry of the reward table
// with its required level, the player's level and experience against it, its
// prizes and description lines, and a claim button usable once the level is
// reached. Entries are claimed in table order; after the last one the window
// closes and runs its opener's callback. Each prize is a preview button that
// opens the prize's detail.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class LevelupRewardWindow : WindowBase
{
    public const string ClaimName = "claim";
    public const string CloseName = "close";
    public const string CaptionTextKey = "levelup_caption";
    public const string ProgressTextKey = "levelup_progress";
    public const string HeroRoadTextKey = "levelup_hero_road_card";
    public const string PictureName = "Textures/levelup_back";
    public const string Separator = "/";
    public const int ExpTableKind = 1;
    public const float HeroRoadDelay = 1.5f;
    public const float RepositionDelay = 0.1f;

    public GameObject prizeItemPrefab;
    public UITextLabel expLabel;
    public UITextLabel captionLabel;
    public UITextLabel requiredLevelLabel;
    public UITextLabel playerLevelLabel;
    public UITextLabel levelProgressLabel;
    public UIProgressMeter expBar;
    public UIChildLayout prizeGrid;
    public ButtonBase claimButton;
    public UIChildLayout textGrid;
    public GameObject textLinePrefab;
    public UITextureImage[] images = new UITextureImage[0];
    [NonSerialized] public Action closeCallback;
    [NonSerialized] public LevelupReward entry;
    [NonSerialized] public int entryIndex;
    [NonSerialized] public bool claimUsable;
    // The prizes and lines shown, also without bound grids.
    [NonSerialized] public readonly List<PrizeSample> shownPrizes = new List<PrizeSample>();
    [NonSerialized] public readonly List<string> shownTexts = new List<string>();

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    // The entry after the last claimed one, the table's first while none was
    // claimed; null when every entry is claimed.
    public static LevelupReward NextEntry(int lastClaimed)
    {
        return LevelupRewardManager.GetInstance().GetByStep(lastClaimed > 0 ? lastClaimed + 1 : 0);
    }

    public void Init(Action onClose)
    {
        closeCallback = onClose;
        RefreshView();
    }

    public override void OnInit()
    {
        GameController controller = GameController.instance;
        if (controller != null)
        {
            controller.SetAlternateView(false);
            controller.SetSceneObjectActive(false);
        }
        if (images.Length == 0 || images[0] == null) return;
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.LoadBundle(PictureName, images[0]);
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        SetClaimUsable(false);
    }

    public override void OnBegin()
    {
        MaskWindow.Unlock();
        ShowTexts();
    }

    private void SetClaimUsable(bool usable)
    {
        claimUsable = usable;
        if (claimButton != null) claimButton.SetDisabled(!usable);
    }

    private void RunCloseCallback()
    {
        Action c = closeCallback;
        closeCallback = null;
        if (c != null) c();
    }

    public void RefreshView()
    {
        MaskWindow.Unlock();
        entry = NextEntry(LevelupClaimManager.GetInstance().lastClaimedId);
        if (entry == null)
        {
            RunCloseCallback();
            CloseWindow();
            return;
        }
        Player player = PlayerManager.GetInstance().player;
        int required = entry.requiredLevel;
        long needed = LevelExpSampleManager.GetInstance().GetLevelStartExp(ExpTableKind, required);
        SetText(playerLevelLabel, player.level.ToString());
        SetText(captionLabel, Texts.GetText(CaptionTextKey));
        SetText(requiredLevelLabel, required.ToString());
        SetText(levelProgressLabel, Texts.GetTextWithOneArg(ProgressTextKey, player.level + Separator + required));
        SetText(expLabel, player.exp + Separator + needed);
        if (expBar != null) expBar.value = needed <= 0 ? 1f : (float)player.exp / needed;
        entryIndex = entry.stepId;
        SetClaimUsable(player.level >= required);

        shownPrizes.Clear();
        ClearChildren(prizeGrid);
        foreach (PrizeSample prize in entry.prizes)
        {
            shownPrizes.Add(prize);
            if (prizeGrid == null || prizeItemPrefab == null) continue;
            GameObject item = UIToolkitUtil.AddChild(prizeGrid.gameObject, prizeItemPrefab);
            item.SetActive(true);
            PrizePreviewButton preview = item.GetComponent<PrizePreviewButton>();
            if (preview != null) preview.Init(prize, this, null, 0);
        }
        ClearChildren(textGrid);
        shownTexts.Clear();
    }

    private static void SetText(UITextLabel label, string text)
    {
        if (label != null) label.text = text;
    }

    // The templates stay: they are inactive children of the window.
    private void ClearChildren(UIChildLayout grid)
    {
        if (grid == null) return;
        Transform t = grid.transform;
        for (int i = t.childCount - 1; i >= 0; i--)
        {
            GameObject child = t.GetChild(i).gameObject;
            if (child != prizeItemPrefab && child != textLinePrefab) Destroy(child);
        }
    }

    public void ShowTexts()
    {
        if (entry == null) return;
        shownTexts.Clear();
        foreach (string text in entry.texts)
        {
            shownTexts.Add(text);
            if (textGrid == null || textLinePrefab == null) continue;
            GameObject line = UIToolkitUtil.AddChild(textGrid.gameObject, textLinePrefab);
            line.SetActive(true);
            UITextLabel label = line.GetComponent<UITextLabel>() ?? line.GetComponentInChildren<UITextLabel>();
            if (label != null) label.text = text;
        }
        // The lines stand in their column from the frame they come in: made
        // from the template they would all stand on its place, one over the
        // other, until the grids are laid out again below.
        if (textGrid != null) textGrid.Reposition();
        if (HasObject) StartCoroutine(SceneLoader.DelayCall(RepositionGrids, RepositionDelay));
    }

    private void RepositionGrids()
    {
        if (isDestroyed || !HasObject) return;
        if (prizeGrid != null) prizeGrid.RequestReposition(true);
        if (textGrid != null) textGrid.RequestReposition(true);
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName)
        {
            RunCloseCallback();
            CloseWindow();
        }
        else if (buttonName == ClaimName)
        {
            PortRegistry.get_Instance().GetPort<LevelupRewardPort>().Access(OnClaimReply, entryIndex);
        }
    }

    // The port has kept the claim when it calls back: the entry just claimed
    // is the last claimed, whose cards the hero road counts below.
    public void OnClaimReply(bool ok)
    {
        if (!ok) return;
        PortRegistry.get_Instance().GetPort<LevelupRewardPort>().Access(OnRefreshReply);
        List<float> delays = HeroRoadDelays(LevelupRewardManager.GetInstance().GetByStep(LevelupClaimManager.GetInstance().lastClaimedId));
        // On the controller, so the lines still come when this claim closed
        // the window.
        MonoBehaviour host = GameController.instance != null ? (MonoBehaviour)GameController.instance : HasObject ? this : null;
        if (delays.Count > 0 && host != null) host.StartCoroutine(PostHeroRoadLines(delays.Count));
        // The menu below shows the money and gems the entry paid.
        MainMenuWindow main = previousWindow as MainMenuWindow;
        if (main != null && !main.isDestroyed) main.RefreshCurrency();
    }

    public void OnRefreshReply()
    {
        if (isDestroyed) return;
        RefreshView();
        ShowTexts();
    }

    // The hero road counts every unit of the entry's card prizes; each new
    // record gets a line, 1.5 s after the one before.
    public static List<float> HeroRoadDelays(LevelupReward claimed)
    {
        List<float> delays = new List<float>();
        if (claimed == null) return delays;
        HeroRoadManager road = HeroRoadManager.GetInstance();
        foreach (PrizeSample prize in claimed.prizes)
        {
            if (prize == null || prize.type != PrizeSample.TypeCard) continue;
            Card card = CardManager.GetInstance().CreateCardBySid(prize.sid);
            for (int i = 0; i < prize.num; i++)
                if (road.AddCard(card)) delays.Add(HeroRoadDelay);
        }
        return delays;
    }

    private static IEnumerator PostHeroRoadLines(int count)
    {
        for (int i = 0; i < count; i++)
        {
            yield return new WaitForSeconds(HeroRoadDelay);
            WindowManager.get_Instance().ShowMessageLine(Texts.GetText(HeroRoadTextKey));
        }
    }
}
