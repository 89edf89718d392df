// The VIP window: the player's VIP level and experience towards the next
// level, the privileges of each shown level one page at a time with the
// claim of that level's gift, the count of gifts still to claim, and the
// way to the list of every level's gift.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class VipWindow : WindowBase
{
    public const string CloseName = "close";
    public const string GiftListName = "giftList";
    public const string ExchangeName = "exchange";
    public const string LeftName = "left";
    public const string RightName = "right";
    public const string ClaimName = "claim";
    public const string PrivilegesTabName = "privileges";
    public const int PAGE_PRIVILEGES = 1;
    public const int NumberedLevels = 12;
    public const string LevelNameKeyPrefix = VipGiftPackageList.HighLevelNamePrefix;
    public const string LevelTooLowKey = VipGiftPackageList.LowVipTextKey;
    public const string GiftClaimedKey = "vip_gift_claimed";
    public const string ExpSeparator = "/";

    // The page the next opened VIP window shows.
    public static int selectedTab;
    public int tab;
    public int levelRefreshes;
    public int pageButtonRefreshes;
    public readonly List<string> markedIds = new List<string>();
    public VipGiftPackageList giftList;

    public UITextureImage portrait;
    public UITextLabel expLabel;
    public UIProgressMeter expBar;
    // The next-level hint: its lead, the experience still needed, the tail
    // set right after the number, then the next level.
    public UITextLabel hintLabel;
    public UITextLabel nextAmountLabel;
    public GameObject nextAmountTail;
    public UITextLabel nextLevelLow;
    public UITextLabel nextLevelHigh;
    public GameObject topLevelObject;
    public GameObject nextLevelGroup;
    public GameObject giftBadgeRoot;
    public UITextLabel giftCountLabel;
    public GameObject noGiftObject;
    public GameObject leftArrow;
    public GameObject rightArrow;
    public UITextLabel pageTitleLabel;
    // The privilege pages, one a shown level, laid side by side in the
    // paged grid and made from the page template.
    public ChildGridLayout pageGrid;
    public GameObject pageContainer;
    public GameObject pagePrefab;
    public GameObject privilegesRoot;
    // The centred page's gift claim: shut under "Claimed" once taken, and
    // under the level it needs while out of reach.
    public ButtonBase pageClaimButton;
    public UITextLabel pageClaimLabel;
    public UITextLabel pageSubtitleLabel;
    public GameObject pageMarker;
    // The row of page dots the marker stands over, one a shown page.
    public PageDots pageDots;
    // The strip's ends named by their levels ("VIP 1" ... "VIP 12"), so
    // that a stranger reads the dots as the levels, the star as the one shown.
    public UITextLabel firstDotLabel;
    public UITextLabel lastDotLabel;
    public const float DotEndGap = 8f;
    public UITextLabel titleLevelLabel;
    public UITextLabel titleTextLabel;
    // The marker over the page dots moves this far a level.
    public int markerSpacing = 25;

    public const string PageTitleKey = "vip_page_title";
    public const string PageSuffixKey = "vip_page_suffix";
    public const string PlayerTitleKey = "vip_player_title";
    public const string HintKey = "vip_next_hint";
    public const string HintZeroKey = "vip_next_hint_zero";
    public const string HintSuffix = ":";
    // The gap between the amount still needed and its tail.
    public const int TailGap = 24;
    // The amount stands this far after the hint's words, whichever hint.
    public const int AmountGap = 8;

    [NonSerialized] public VipSample[] samples = new VipSample[0];
    [NonSerialized] public int currentIndex;
    [NonSerialized] public VipPrivilegePage currentPage;
    [NonSerialized] public VipSample currentSample;
    [NonSerialized] public Action closeCallback;
    [NonSerialized] public Action closeCallback2;
    [NonSerialized] public int claimReplies;

    private static Player Me { get { return PlayerManager.GetInstance().player; } }
    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    // --- the rules -------------------------------------------------------------

    // Levels 1 to 12 by number, the levels above by their own name.
    public static string LevelText(int level)
    {
        if (level <= NumberedLevels) return VipManager.LevelTextPrefix + level;
        return Texts.GetText(LevelNameKeyPrefix + level);
    }

    // The pages shown: twelve below VIP 12, then one past the player's
    // level, never more than the table's rows.
    public static int ShownLevelCount(int vipLevel, int rows)
    {
        int shown = vipLevel < NumberedLevels ? NumberedLevels : vipLevel + 1;
        return Math.Max(0, Math.Min(shown, rows));
    }

    // The bar's fill: the experience over the next threshold, as the words
    // beside it say ("100/240"); a span of 0 (the last threshold reached)
    // is full.
    public static float BarFill(long exp, long start, long next)
    {
        if (next - start <= 0 || next <= 0) return 1f;
        return (float)((double)Math.Max(0L, Math.Min(exp, next)) / next);
    }

    public static long ExpStillNeeded(long exp, long next) { return Math.Max(0L, next - exp); }

    // The gifts of the levels reached that are not claimed yet.
    public static int UnclaimedGifts(int vipLevel, int claimed) { return vipLevel - claimed; }

    // The levels up to the player's whose gift is claimed, by the claimed
    // levels the login and every claim keep (the gift ids this session
    // claimed alone would count none of the gifts claimed before it).
    public static int ClaimedUpTo(int vipLevel)
    {
        VipManager vips = VipManager.GetInstance();
        int n = 0;
        for (int level = 1; level <= vipLevel; level++) if (vips.IsGiftClaimed(level)) n++;
        return n;
    }

    // --- showing ---------------------------------------------------------------

    public void RefreshLevel() { levelRefreshes++; RefreshHeader(); }
    public void SelectTab(int page)
    {
        tab = page;
        if (page != PAGE_PRIVILEGES) return;
        if (privilegesRoot != null) privilegesRoot.SetActive(true);
        SetupPrivilegePages();
    }
    public void MarkItem(string id) { markedIds.Add(id); }
    public void RefreshPageButtons() { pageButtonRefreshes++; }
    public void SetCloseCallback(Action callback) { closeCallback = callback; }

    public void ShowGifts()
    {
        if (giftList == null) return;
        giftList.ownerWindow = this;
        giftList.SetPackages(VipManager.GetInstance().GetShownSamples());
    }

    public override void OnBegin()
    {
        EnsurePages();
        SetupPrivilegePages();
        RefreshHeader();
        RefreshGiftBadge();
        ShowGifts();
        MaskWindow.Unlock();
    }

    public override void Refresh() { RefreshHeader(); }

    public void RefreshHeader()
    {
        if (!HasObject) return;
        Player me = Me;
        if (portrait != null) PlayerManager.GetInstance().LoadHeadIcon(portrait, null);
        int vip = me.vipLevel;
        long start = 0, next = 0;
        try
        {
            LevelExpSampleManager levels = LevelExpSampleManager.GetInstance();
            start = levels.GetLevelStartExp(Player.VipCurve, vip);
            next = levels.GetNextLevelExp(Player.VipCurve, vip);
        }
        catch (ConfigException e)
        {
            // A level past the experience table shows a full bar.
            Log.Warn("VIP experience of level " + vip + " not read: " + e.Message);
            start = next = me.vipExp;
        }
        VipManager vips = VipManager.GetInstance();
        currentSample = vips.GetVipSample(Math.Max(vip, 1));
        int max = ShownLevelCount(vip, VipSampleManager.GetInstance().samples.Count);
        bool top = vip >= max;
        if (topLevelObject != null) topLevelObject.SetActive(top);
        if (nextLevelGroup != null) nextLevelGroup.SetActive(!top);
        if (hintLabel != null) hintLabel.text = vip < 1 ? Texts.GetText(HintZeroKey) : Texts.GetText(HintKey) + HintSuffix;
        if (!top) ShowNextLevelHint(ExpStillNeeded(me.vipExp, next), vip + 1);
        if (expBar != null) expBar.value = BarFill(me.vipExp, start, next);
        if (expLabel != null) expLabel.text = me.vipExp + ExpSeparator + next;
        ShowTitleLine(vip);
    }

    // The player's title line: a numbered level beside the title text, or
    // a named level (above 12) leading it.
    private void ShowTitleLine(int vip)
    {
        string title = Texts.GetText(PlayerTitleKey);
        if (vip <= NumberedLevels)
        {
            if (titleTextLabel != null)
            {
                titleTextLabel.text = title;
                titleTextLabel.transform.localPosition = new Vector3(1.6f, 0, 0);
            }
            SetShown(titleLevelLabel, true, VipManager.LevelTextPrefix + vip);
            return;
        }
        if (titleTextLabel != null)
        {
            titleTextLabel.text = LevelText(vip) + " " + title;
            titleTextLabel.transform.localPosition = new Vector3(-24f, 0, 0);
        }
        SetShown(titleLevelLabel, false, "");
    }

    // Where the marker over the page dots stands for a level: the dots are
    // centred, one spacing apart.
    public static float MarkerX(int spacing, int shownLevels, int level)
    {
        return spacing * -(shownLevels - 1) / 2f + spacing * (float)(level - 1);
    }

    private void ShowNextLevelHint(long amount, int nextLevel)
    {
        if (nextAmountLabel != null)
        {
            if (hintLabel != null)
            {
                Vector3 hintAt = hintLabel.transform.localPosition, at = nextAmountLabel.transform.localPosition;
                nextAmountLabel.transform.localPosition = new Vector3(hintAt.x + (float)Math.Ceiling(hintLabel.printedSize.x) + AmountGap, at.y, at.z);
            }
            nextAmountLabel.text = amount.ToString();
            if (nextAmountTail != null)
            {
                Vector3 at = nextAmountTail.transform.localPosition;
                nextAmountTail.transform.localPosition = new Vector3((float)Math.Ceiling(nextAmountLabel.printedSize.x) + TailGap, at.y, at.z);
            }
        }
        SetShown(nextLevelLow, nextLevel <= NumberedLevels, LevelText(nextLevel));
        SetShown(nextLevelHigh, nextLevel > NumberedLevels, LevelText(nextLevel));
    }

    private static void SetShown(UITextLabel label, bool shown, string text)
    {
        if (label == null) return;
        label.gameObject.SetActive(shown);
        if (shown) label.text = text;
    }

    public void RefreshGiftBadge()
    {
        if (giftBadgeRoot == null) return;
        int vip = Me.vipLevel;
        giftBadgeRoot.SetActive(vip >= 1);
        if (vip < 1) return;
        int n = UnclaimedGifts(vip, ClaimedUpTo(vip));
        if (giftCountLabel != null)
        {
            giftCountLabel.gameObject.SetActive(n >= 1);
            giftCountLabel.text = n.ToString();
        }
        if (noGiftObject != null) noGiftObject.SetActive(n < 1);
    }

    // One page object a shown level, made once for the window and kept.
    public void EnsurePages()
    {
        if (pageContainer == null || pagePrefab == null) return;
        int max = ShownLevelCount(Me.vipLevel, VipSampleManager.GetInstance().samples.Count);
        bool added = false;
        while (pageContainer.transform.childCount < max)
        {
            UIToolkitUtil.AddChild(pageContainer, pagePrefab).SetActive(true);
            added = true;
        }
        if (added && pageGrid != null) pageGrid.Reposition();
    }

    public void SetupPrivilegePages()
    {
        samples = VipManager.GetInstance().GetShownSamples();
        currentIndex = Math.Max(Me.vipLevel - 1, 0);
        if (pageGrid == null) return;
        pageGrid.keepsEveryPage = true;
        pageGrid.startPage = currentIndex;
        pageGrid.pageCount = samples.Length;
        pageGrid.fillCallback = OnPageShown;
        pageGrid.pageChangedCallback = OnPageCentred;
        pageGrid.Reposition();
        if (pageDots != null && (!pageDots.built || pageDots.dotCount != samples.Length)) pageDots.Build(samples.Length);
        NameDotEnds();
        ShowPage(currentIndex);
    }

    // The first and the last level beside the strip's ends, a gap off them.
    private void NameDotEnds()
    {
        bool any = samples != null && samples.Length > 0;
        float end = any ? MarkerX(markerSpacing, samples.Length, samples.Length) + markerSpacing / 2f : 0f;
        NameDotEnd(firstDotLabel, any, any ? LevelText(samples[0].level) : "", -end - DotEndGap);
        NameDotEnd(lastDotLabel, any, any ? LevelText(samples[samples.Length - 1].level) : "", end + DotEndGap);
    }

    private static void NameDotEnd(UITextLabel label, bool shown, string text, float x)
    {
        if (label == null) return;
        SetShown(label, shown, text);
        Vector3 at = label.transform.localPosition;
        label.transform.localPosition = new Vector3(x, at.y, at.z);
    }

    // Brings page index (counted from 0) to the centre; the arrows step
    // through the pages this way.
    public void ShowPage(int index)
    {
        if (pageGrid == null || samples == null || samples.Length == 0) return;
        index = Math.Max(0, Math.Min(index, Math.Min(samples.Length, pageGrid.transform.childCount) - 1));
        if (index < 0) return;
        Transform page = pageGrid.transform.GetChild(index);
        // The grid may not have started yet when the window first begins.
        if (pageGrid.clipPanel == null) pageGrid.clipPanel = pageGrid.GetComponent<UIPanel>();
        if (pageGrid.centre == null) pageGrid.centre = pageGrid.GetComponent<UICenterOnItem>();
        pageGrid.JumpToPage(page, index);
        pageGrid.currentPage = index;
        OnPageCentred(page.gameObject);
    }

    // A page the grid shows gets its level's row once.
    public void OnPageShown(GameObject page)
    {
        GameObject centred = pageGrid == null ? null : pageGrid.GetCenteredObject();
        if (centred != null) currentPage = centred.GetComponent<VipPrivilegePage>();
        VipPrivilegePage shown = page == null ? null : page.GetComponent<VipPrivilegePage>();
        int i = page == null ? -1 : GameUtil.ParseInt(page.name) - 1;
        if (shown != null && samples != null && i >= 0 && i < samples.Length && shown.sample != samples[i]) shown.SetSample(samples[i]);
    }

    // The centred page: its row, the header over it, and arrows where a
    // page lies beyond.
    public void OnPageCentred(GameObject page)
    {
        if (page == null || samples == null) return;
        int i = GameUtil.ParseInt(page.name) - 1;
        if (leftArrow != null) leftArrow.SetActive(samples.Length > 1 && i > 0);
        if (rightArrow != null) rightArrow.SetActive(samples.Length > 1 && i < samples.Length - 1);
        currentPage = page.GetComponent<VipPrivilegePage>();
        if (currentPage == null || i < 0 || i >= samples.Length) return;
        currentPage.SetSample(samples[i]);
        RefreshPageHeader(currentPage.sample);
        currentIndex = i;
    }

    // The shown page's header and the marker over its dot: a numbered
    // level is the subtitle; a named one leads the title.
    public void RefreshPageHeader(VipSample s)
    {
        if (s == null) return;
        string title = Texts.GetText(PageTitleKey);
        bool numbered = s.level <= NumberedLevels;
        if (pageTitleLabel != null)
        {
            pageTitleLabel.text = numbered ? title : LevelText(s.level) + " " + title;
            pageTitleLabel.transform.localPosition = new Vector3(numbered ? 64f : 18f, -48f, 0);
        }
        SetShown(pageSubtitleLabel, numbered, VipManager.LevelTextPrefix + s.level + " " + Texts.GetText(PageSuffixKey));
        if (pageMarker != null)
        {
            Vector3 at = pageMarker.transform.localPosition;
            int shown = samples == null ? 0 : samples.Length;
            pageMarker.transform.localPosition = new Vector3(MarkerX(markerSpacing, shown, s.level), at.y, at.z);
            if (!pageMarker.activeSelf) pageMarker.SetActive(true);
        }
        RefreshPageClaim(s);
    }

    // The claim of the shown page's gift says what a tap would do: claim
    // it, nothing once it is claimed, or that the level is too low.
    public void RefreshPageClaim(VipSample s)
    {
        if (pageClaimButton == null || s == null) return;
        string key;
        bool usable = GiftPackageRow.ButtonState(s, Me.vipLevel, out key);
        if (pageClaimLabel != null) pageClaimLabel.text = PageClaimText(s, key);
        pageClaimButton.offText = key == GiftPackageRow.NeedsLevelTextKey ? Texts.GetText(LevelTooLowKey) : null;
        pageClaimButton.SetDisabled(!usable);
    }

    // Beside the privileges the button names the gift it stands for
    // ("Claim gift", "Gift claimed"); out of reach it names the level.
    public const string PageGiftClaimKey = "vip_page_gift_claim";
    public const string PageGiftClaimedKey = "vip_page_gift_claimed";

    public static string PageClaimText(VipSample s, string key)
    {
        if (key == GiftPackageRow.BoughtTextKey) return Texts.GetText(PageGiftClaimedKey);
        if (key == GiftPackageRow.ClaimTextKey) return Texts.GetText(PageGiftClaimKey);
        return GiftPackageRow.ButtonText(s, key);
    }

    // The gift of the page shown; below its level only a line says so.
    public void ClaimPageGift()
    {
        if (samples == null || currentIndex < 0 || currentIndex >= samples.Length)
        {
            MaskWindow.Unlock();
            return;
        }
        VipSample s = samples[currentIndex];
        if (Me.vipLevel < s.level)
        {
            WindowManager.get_Instance().ShowMessageLine(Texts.GetText(LevelTooLowKey));
            return;
        }
        // A gift already taken is not asked for again.
        if (VipManager.GetInstance().IsGiftClaimed(s.level))
        {
            MaskWindow.Unlock();
            return;
        }
        VipWindow self = this;
        PortRegistry.get_Instance().GetPort<VipGiftPort>().Access(delegate
        {
            self.claimReplies++;
            WindowManager.get_Instance().ShowMessageLine(Texts.GetText(GiftClaimedKey));
            if (self.isDestroyed) return;
            self.RefreshGiftBadge();
            self.RefreshPageClaim(s);
            self.ShowGifts();
        }, s.level);
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName)
        {
            CloseWindow();
            Action a = closeCallback, b = closeCallback2;
            closeCallback = null;
            closeCallback2 = null;
            if (a != null) a();
            if (b != null) b();
        }
        else if (buttonName == GiftListName)
        {
            // The window waits on the stack, hidden, for the list's close.
            gameObject.SetActive(false);
            WindowManager.get_Instance().OpenWindowHidePrevious<VipGiftListWindow>();
        }
        else if (buttonName == ExchangeName)
        {
            // The gems' exchange for money; its close shows this window again.
            gameObject.SetActive(false);
            WindowManager.get_Instance().OpenWindowHidePrevious<VipExchangeShopWindow>();
        }
        else if (buttonName == LeftName)
        {
            ShowPage(currentIndex - 1);
            MaskWindow.Unlock();
        }
        else if (buttonName == RightName)
        {
            ShowPage(currentIndex + 1);
            MaskWindow.Unlock();
        }
        else if (buttonName == ClaimName) ClaimPageGift();
        else if (buttonName == PrivilegesTabName)
        {
            SelectTab(PAGE_PRIVILEGES);
            MaskWindow.Unlock();
        }
        else MaskWindow.Unlock();
    }
}
