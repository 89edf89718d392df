// The expedition's route: a tall map in a clipped panel with the column of
// stages, a reward box beside each and the path of dots that joins them.
// It scrolls to the current stage, extends the path after a won stage,
// shows the supply and the resets left today, opens the rules and the
// shop, and resets the route: only while it has begun and a reset is left
// today, asking first while a reached box is still closed.
using System;
using System.Collections;
using NuvraEngine;

public class ExpeditionWindow : WindowBase
{
    public const string CloseName = "close";
    public const string RulesName = "rules";
    public const string ShopName = "shop";
    public const string ResetName = "reset";
    public const string NotBegunKey = "expedition_reset_not_begun";
    public const string NoResetsVipKey = "expedition_reset_vip";
    public const string NoResetsKey = "expedition_reset_none";
    public const string ResetAskKey = "expedition_reset_ask";
    public const string ResetConfirmKey = "expedition_reset_confirm";
    public const string ResetDoneKey = "expedition_reset_done";
    public const int ConfirmButton = 1;
    // The map is scrolled so that the stage before the one shown stands
    // this far below the view's reference line, and never further than
    // the map's height allows.
    public const float ScrollLead = 300f;
    public const float ScrollLimit = 1540f;
    public const int AdvanceSound = 132;
    public const float DotSeconds = 0.3f;
    public const float BoxMarkSeconds = 1.0f;
    public const float PreviewStartSeconds = 3.0f;
    // The names of the dot and the box mark put under their anchors.
    public const string DotName = "Dot";
    public const string BoxMarkName = "Mark";

    public UITextLabel statusValueLabel;
    public UITextLabel resetsLeftLabel;
    public GameObject boxItemPrefab;
    public GameObject stageItemPrefab;
    public GameObject[] boxSlots = new GameObject[0];
    public GameObject[] stageSlots = new GameObject[0];
    public Transform[] pathPoints = new Transform[0];
    public GameObject pathDotPrefab;
    public GameObject boxOpenedPrefab;
    public GameObject mapPanelObject;
    public float previewStageGap = 1.0f;
    public float previewDotGap = 1.0f;
    public float previewStageEndGap = 2.0f;
    public int currentStage;
    public bool playAdvance;

    public UITextLabel stageLabel;
    public GameObject cardRevealPrefab;
    public GameObject equipRevealPrefab;
    public GameObject hpBarPrefab;

    // What the map last did, for those who watch it: the offset it was
    // scrolled to, the advances played to their end and the dots shown.
    [NonSerialized] public float scrolledTo;
    [NonSerialized] public int advancesPlayed;
    [NonSerialized] public bool advancing;
    [NonSerialized] private bool shortPathLogged;

    public int StageButtonCount() { return stageSlots == null ? 0 : stageSlots.Length; }

    public void Init(int stage) { InitStage(stage, false); }

    public void InitStage(int stage, bool playAdvance)
    {
        currentStage = stage;
        this.playAdvance = playAdvance;
        if (!HasObject) return;
        ExpeditionManager expedition = ExpeditionManager.get_Instance();
        for (int j = 0; j < boxSlots.Length; j++)
        {
            ExpeditionBoxButton box = ItemUnder<ExpeditionBoxButton>(boxSlots[j], boxItemPrefab);
            if (box != null) box.Init(j, this);
            ShowChild(boxSlots[j], BoxMarkName, null, false);
        }
        for (int i = 0; i < stageSlots.Length; i++)
        {
            ExpeditionStageButton item = ItemUnder<ExpeditionStageButton>(stageSlots[i], stageItemPrefab);
            if (item != null) item.Init(i, this, stage);
        }
        ShowWalkedPath(expedition, stage, playAdvance);
        if (resetsLeftLabel != null) resetsLeftLabel.text = Math.Max(0, expedition.GetRemainingResets()).ToString();
        ShowSupply(expedition.supply);
        if (stageLabel != null) stageLabel.text = expedition.GetStageText();
        if (playAdvance && stage >= 0 && stage < stageSlots.Length) ShowStageMarker(stage, false);
        ScrollTo(stage);
        GuideManager.GetInstance().ShowGuide();
    }

    // The route's path as far as it was walked: every dot of the stages
    // before the current one, less the stage just won while its advance is
    // still to play. A map shown again, or shown from the first stage after
    // a reset, keeps no dots of another route.
    private void ShowWalkedPath(ExpeditionManager expedition, int stage, bool advance)
    {
        int walked = WalkedDots(expedition.config.stagePairs, stage, advance);
        for (int i = 0; i < pathPoints.Length; i++) ShowChild(pathPoints[i] == null ? null : pathPoints[i].gameObject, DotName, pathDotPrefab, i < walked);
    }

    public static int WalkedDots(int[][] pairs, int stage, bool advance)
    {
        return ExpeditionManager.PathOffset(pairs, advance ? stage : stage + 1);
    }

    public void ShowSupply(int supply)
    {
        if (statusValueLabel != null) statusValueLabel.text = supply.ToString();
    }

    // --- scrolling --------------------------------------------------------------

    public void ScrollTo(int index)
    {
        if (index <= 0 || mapPanelObject == null) return;
        ExpeditionManager expedition = ExpeditionManager.get_Instance();
        float y = ScrollOffset(index, SlotHeights(stageSlots), SlotHeights(boxSlots), expedition.GetFirstClaimableBoxIndex());
        scrolledTo = y;
        mapPanelObject.transform.localPosition = new Vector3(0f, -y, 0f);
        UIPanel panel = mapPanelObject.GetComponent<UIPanel>();
        if (panel != null) panel.clipOffset = new Vector2(0f, y);
    }

    // The map's offset for an index: the stage before it, or past the last
    // stage the first reached box still closed; 0 when there is neither.
    public static float ScrollOffset(int index, float[] stageYs, float[] boxYs, int firstOpenBox)
    {
        float y = 0f;
        if (index < stageYs.Length) y = stageYs[index - 1] + ScrollLead;
        else if (firstOpenBox > 0 && firstOpenBox < boxYs.Length) y = boxYs[firstOpenBox] + ScrollLead;
        return Math.Max(0f, Math.Min(ScrollLimit, y));
    }

    private static float[] SlotHeights(GameObject[] slots)
    {
        float[] ys = new float[slots == null ? 0 : slots.Length];
        for (int i = 0; i < ys.Length; i++) ys[i] = slots[i] == null ? 0f : slots[i].transform.localPosition.y;
        return ys;
    }

    // --- the advance ------------------------------------------------------------

    public override void OnBegin()
    {
        if (playAdvance) StartCoroutine(PlayAdvance());
        playAdvance = false;
        MaskWindow.Unlock();
    }

    // The won stage's path: its first run of dots to its box, the box's
    // mark, the second run on to the next stage, whose marker then shows.
    // The runs stop at the last path point the map has.
    public IEnumerator PlayAdvance()
    {
        advancing = true;
        SoundManager.GetInstance().PlaySound(AdvanceSound);
        ExpeditionManager expedition = ExpeditionManager.get_Instance();
        int won = currentStage - 1;
        int[] counts = expedition.GetStagePair(won);
        int first = expedition.GetPathOffset();
        for (int j = 0; j < counts[0]; j++)
        {
            if (!PutDot(first + j)) break;
            yield return new WaitForSeconds(DotSeconds);
        }
        if (won >= 0 && won < boxSlots.Length && boxSlots[won] != null)
        {
            ShowChild(boxSlots[won], BoxMarkName, boxOpenedPrefab, true);
            yield return new WaitForSeconds(BoxMarkSeconds);
        }
        for (int k = 0; k < counts[1]; k++)
        {
            if (!PutDot(first + counts[0] + k)) break;
            yield return new WaitForSeconds(DotSeconds);
        }
        if (!HasObject || isDestroyed) yield break;
        if (currentStage >= 0 && currentStage < stageSlots.Length) ShowStageMarker(currentStage, true);
        advancing = false;
        advancesPlayed++;
        Log.Info("expedition map: stage " + (currentStage + 1) + " reached, " + ShownDots() + " dots, scrolled to " + scrolledTo);
    }

    // An operation kept for a walk through the whole route: every stage's
    // two runs drawn in turn, the map following them. Nothing starts it.
    public IEnumerator PlayPreview()
    {
        yield return new WaitForSeconds(PreviewStartSeconds);
        ExpeditionManager expedition = ExpeditionManager.get_Instance();
        int offset = 0;
        for (int s = 1; s <= stageSlots.Length; s++)
        {
            ScrollTo(s);
            int[] counts = expedition.GetStagePair(s - 1);
            for (int j = 0; j < counts[0]; j++)
            {
                PutDot(offset + j);
                yield return new WaitForSeconds(previewDotGap);
            }
            yield return new WaitForSeconds(previewStageGap);
            for (int k = 0; k < counts[1]; k++)
            {
                PutDot(offset + counts[0] + k);
                yield return new WaitForSeconds(previewDotGap);
            }
            yield return new WaitForSeconds(previewStageEndGap);
            offset += counts[0] + counts[1];
        }
    }

    // A dot on a path point; false past the map's points, said once.
    private bool PutDot(int point)
    {
        if (!HasObject || isDestroyed) return false;
        if (point < 0 || pathPoints == null || point >= pathPoints.Length || pathPoints[point] == null)
        {
            if (!shortPathLogged) Log.Warn("expedition map: no path point " + point + " of " + (pathPoints == null ? 0 : pathPoints.Length));
            shortPathLogged = true;
            return false;
        }
        ShowChild(pathPoints[point].gameObject, DotName, pathDotPrefab, true);
        return true;
    }

    public int ShownDots()
    {
        int n = 0;
        if (pathPoints == null) return 0;
        foreach (Transform p in pathPoints)
        {
            Transform dot = p == null ? null : p.Find(DotName);
            if (dot != null && dot.gameObject.activeSelf) n++;
        }
        return n;
    }

    private void ShowStageMarker(int stage, bool shown)
    {
        GameObject slot = stageSlots[stage];
        ExpeditionStageButton item = slot == null || slot.transform.childCount == 0 ? null : slot.transform.GetChild(0).GetComponent<ExpeditionStageButton>();
        if (item != null && item.marker != null) item.marker.SetActive(shown);
    }

    // The slot's item: its first child, or a new one made from the prefab.
    private static T ItemUnder<T>(GameObject slot, GameObject prefab) where T : Component
    {
        if (slot == null) return null;
        GameObject item;
        if (slot.transform.childCount > 0) item = slot.transform.GetChild(0).gameObject;
        else
        {
            if (prefab == null) return null;
            item = UIToolkitUtil.AddChild(slot, prefab);
            item.name = prefab.name;
        }
        item.SetActive(true);
        return item.GetComponent<T>();
    }

    // Shows or hides the named child of an anchor, made from the prefab the
    // first time it is shown.
    private static void ShowChild(GameObject anchor, string name, GameObject prefab, bool shown)
    {
        if (anchor == null) return;
        Transform child = anchor.transform.Find(name);
        if (child == null)
        {
            if (!shown || prefab == null) return;
            GameObject made = UIToolkitUtil.AddChild(anchor, prefab);
            made.name = name;
            child = made.transform;
        }
        child.gameObject.SetActive(shown);
    }

    // --- buttons ----------------------------------------------------------------

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else if (buttonName == RulesName) OpenRules();
        else if (buttonName == ResetName) ResetClicked();
        else if (buttonName == ShopName)
            WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<ExpeditionShopWindow>(delegate(ExpeditionShopWindow w) { w.Init(); });
        else MaskWindow.Unlock();
    }

    // The reset: refused on the client while the route has not begun or no
    // reset is left (a higher VIP level may give more); asked first while a
    // reached box is still closed, since the reset closes the boxes again.
    public void ResetClicked()
    {
        ExpeditionManager expedition = ExpeditionManager.get_Instance();
        TextTableManager texts = TextTableManager.GetInstance();
        if (!expedition.IsUnderWay())
        {
            MessageWindow.Show(texts.GetText(NotBegunKey));
            return;
        }
        if (expedition.GetRemainingResets() < 1)
        {
            if (expedition.CanGainResetsWithVip()) MessageWindow.ShowAltConfirm(texts.GetText(NoResetsVipKey));
            else MessageWindow.Show(texts.GetText(NoResetsKey));
            return;
        }
        if (expedition.CountOpenRecords() <= 0)
        {
            SendReset();
            return;
        }
        ExpeditionWindow self = this;
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(2, "", texts.GetText(ResetConfirmKey), texts.GetText(ResetAskKey), delegate(MessageHandle h)
            {
                if (h == null || h.dismissed == 1 || h.resultCode != ConfirmButton || self.isDestroyed)
                {
                    MaskWindow.Unlock();
                    return;
                }
                self.SendReset();
            });
        });
    }

    public void SendReset()
    {
        PortRegistry.get_Instance().GetPort<ExpeditionCommandPort>().Access(OnResetReply);
    }

    // A no changes nothing. A yes counts the reset at once and reads the
    // route again from the server, which shows it from its first stage; the
    // map shown is then the first stage's, so a win on the new route plays
    // its advance even where the old route had reached the same stage.
    public void OnResetReply(bool ok)
    {
        if (!ok || isDestroyed)
        {
            MaskWindow.Unlock();
            return;
        }
        ExpeditionManager expedition = ExpeditionManager.get_Instance();
        expedition.resetsUsed++;
        ExpeditionWindow self = this;
        PortRegistry.get_Instance().GetPort<ExpeditionInfoPort>().Access(delegate
        {
            if (self.isDestroyed) return;
            self.Init(0);
            expedition.shownStage = 0;
            MessageWindow.Show(TextTableManager.GetInstance().GetText(ResetDoneKey));
        });
    }

    private void OpenRules()
    {
        // Only a tutorial step that points at this button moves on: a
        // step elsewhere in the tutorial must not be passed by a tap here.
        GuideManager guide = GuideManager.GetInstance();
        if (guide.view != null && guide.view.target != null && guide.view.target.name == RulesName)
            guide.NextGuideStepAndShow();
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<ExpeditionRuleWindow>(delegate(ExpeditionRuleWindow w) { w.ShowRules(); });
    }
}
