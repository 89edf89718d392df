// One chapter of a dungeon chapter list: its picture, its challenge times
// left against the day's most, whether it is open (a closed chapter says
// why in its own text) and a button that buys more times. A tap on an open
// chapter with times left leads to its missions; with none left it offers
// times; on a closed one it says the chapter is not open.
using System;
using NuvraEngine;

public class ChapterEntryButton : ItemControl
{
    // A chapter's picture, titled with the chapter, is named by its stage's
    // picture; a stage without one shows the chapter map's background of
    // its picture number.
    public const string IconPrefix = "Textures/chapter_icon_";
    public const string PlainIconPrefix = MissionChapterWindow.BackgroundPrefix;
    public const string ClosedTextPrefix = "chapter_entry_closed_";
    public const string TimesPrefix = "Times left today ";
    public const string TimesSeparator = "/";
    public const string TimesSuffix = "";
    public const string NotOpenKey = "chapter_entry_not_open";
    public const string BuyQuestionKey = "chapter_entry_buy_question";
    public const string ShortOfGemsKey = "chapter_entry_short_of_gems";
    public const string BoughtKey = ChapterChallengeWindow.BoughtKey;
    public const string NoMoreBuysKey = ChapterChallengeWindow.NoMoreBuysKey;
    public const string RaiseVipKey = ChapterChallengeWindow.RaiseVipKey;
    public const string RefusedKey = "chapter_entry_buy_refused";

    public UITextLabel timesLabel;
    public UITextureImage iconTexture;
    [NonSerialized] public ChapterRecord chapter;
    public GameObject openMarker;
    public UITextLabel closedLabel;
    public ButtonBase buyButton;
    // A story chapter counts its challenges mission by mission: its row
    // shows no times and offers none.
    [NonSerialized] public bool counted = true;

    private static string Text(string key) { return TextTableManager.GetInstance().GetText(key); }

    // The record whose times a chapter of the list shows: the dungeon's own
    // record of it, else an uncounted one of its own.
    public static ChapterRecord RecordOf(int sid)
    {
        FuBenManager dungeon = FuBenManager.GetInstance();
        if (dungeon.fuBenInfos != null)
            foreach (ActivityChapterRecord r in dungeon.fuBenInfos)
                if (r != null && r.stageSid == sid) return r;
        StageSample s = StageSampleManager.GetInstance().FindSample(sid);
        ChapterRecord kind = s == null ? null : dungeon.GetChapterRecordOfKind(s.kind);
        if (kind != null && kind.stageSid == sid) return kind;
        return null;
    }

    public void SetChapter(ChapterRecord value)
    {
        chapter = value;
        StageSample stage = value == null ? null : StageSampleManager.GetInstance().FindSample(value.stageSid);
        ShowName(stage == null ? "" : stage.name);
        UpdateTimes();
        int icon = stage == null ? 0 : stage.number8;
        if (iconTexture != null && stage != null)
        {
            ResourcesManager resources = ResourcesManager.get_Instance();
            string picture = stage.picture;
            if (resources != null)
                resources.LoadBundle(string.IsNullOrEmpty(picture) ? PlainIconPrefix + icon : IconPrefix + picture, iconTexture);
        }
        if (closedLabel != null) closedLabel.text = Text(ClosedTextPrefix + icon);
        if (buyButton != null)
        {
            buyButton.ownerWindow = ownerWindow;
            ChapterEntryButton self = this;
            buyButton.clickCallback = delegate(GameObject clicked) { self.OnBuyClicked(clicked); };
        }
        RefreshState();
    }

    // Base, extra and bought times less the used ones, never below 0.
    public int Remaining()
    {
        if (chapter == null) return 0;
        return Math.Max(0, BaseTimes() + chapter.extraTimes + chapter.boughtTimes - chapter.usedTimes);
    }

    public int Maximum() { return chapter == null ? 0 : BaseTimes() + chapter.boughtTimes; }

    private int BaseTimes()
    {
        StageSample s = chapter == null ? null : StageSampleManager.GetInstance().FindSample(chapter.stageSid);
        return s == null ? 0 : s.baseTimes;
    }

    public void UpdateTimes()
    {
        if (timesLabel == null) return;
        timesLabel.gameObject.SetActive(counted && chapter != null);
        timesLabel.text = TimesPrefix + Remaining() + TimesSeparator + Maximum() + TimesSuffix;
    }

    public bool IsOpen()
    {
        ActivityChapterRecord timed = chapter as ActivityChapterRecord;
        if (timed != null) timed.RefreshCountdowns();
        return chapter != null && chapter.IsOpen();
    }

    public void RefreshState()
    {
        bool open = IsOpen();
        if (openMarker != null) openMarker.SetActive(open);
        if (closedLabel != null) closedLabel.gameObject.SetActive(!open);
        if (buyButton != null)
            buyButton.gameObject.SetActive(open && counted && Remaining() < Maximum() && chapter.GetRemainingBuyTimes() > 0);
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        ChapterWindow owner = ownerWindow as ChapterWindow;
        if (chapter == null || owner == null)
        {
            MaskWindow.Unlock();
            return;
        }
        if (!IsOpen())
        {
            MessageWindow.Show(Text(NotOpenKey));
            return;
        }
        // A counted chapter becomes the dungeon's current one; the story's
        // screen keeps its own choice of mission.
        if (counted) FuBenManager.GetInstance().currentMissionId = chapter.stageSid;
        if (counted && Remaining() < 1)
        {
            OnBuyClicked(buyButton == null ? null : buyButton.gameObject);
            return;
        }
        owner.OpenChapter(chapter.stageSid);
    }

    // The buy button's tap: the next purchase's price asked for in gems,
    // the times taken once the server grants them.
    public void OnBuyClicked(GameObject clicked)
    {
        if (buyButton != null && clicked != buyButton.gameObject) return;
        if (chapter == null || !counted || Remaining() >= Maximum())
        {
            MaskWindow.Unlock();
            return;
        }
        TextTableManager texts = TextTableManager.GetInstance();
        if (chapter.GetRemainingBuyTimes() < 1)
        {
            if (chapter.HasHigherVipBuyLimit()) MessageWindow.ShowAltConfirm(Text(RaiseVipKey));
            else MessageWindow.Show(Text(NoMoreBuysKey));
            return;
        }
        int price = chapter.GetBuyPrice(chapter.boughtTimes + 1);
        long gems = PlayerManager.GetInstance().player.currency2;
        if (gems < price)
        {
            MessageWindow.ShowAltConfirm(texts.GetTextWithTwoArgs(ShortOfGemsKey, price, price - gems));
            return;
        }
        ChapterEntryButton self = this;
        MessageWindow.ShowConfirm(texts.GetTextWithOneArg(BuyQuestionKey, price), delegate(MessageHandle h)
        {
            if (h.resultCode != 1)
            {
                MaskWindow.Unlock();
                return;
            }
            PortRegistry.get_Instance().GetPort<ChallengeTimesBuyPort>().Access(delegate(int n) { self.OnTimesBought(n); },
                self.chapter.GetKind(), 1);
        });
    }

    public void OnTimesBought(int n)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        if (n < 1)
        {
            MessageWindow.Show(texts.GetText(RefusedKey));
            return;
        }
        if (chapter != null) chapter.boughtTimes += n;
        MessageWindow.Show(texts.GetTextWithOneArg(BoughtKey, n));
        UpdateTimes();
        RefreshState();
    }
}
