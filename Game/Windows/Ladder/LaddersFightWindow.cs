// A fight's prizes after any result but a won ladder fight: the icons in
// rows of three, the frame growing with a second row and more, the hint
// beneath; its close runs the opener's callback once.
using System;
using NuvraEngine;

public class LaddersFightWindow : WindowBase
{
    public const string CloseName = "close";
    public const string TitleKey = "ladder_fight_title";
    public const string WonTitleKey = "ladder_fight_result_won";
    public const string LostTitleKey = "ladder_fight_result_lost";
    public const string HintKey = "ladder_fight_hint";
    public const string LadderHintKey = "ladder_fight_hint_more";

    public GameObject awardGrid;
    public GameObject iconPrefab;
    public UITextLabel titleLabel;
    public UIWidget[] frames = new UIWidget[0];
    public UITextLabel hintLabel;
    public UIPanel clipPanel;
    [NonSerialized] public PrizeSample[] prizes = new PrizeSample[0];
    [NonSerialized] public Action closeCallback;
    [NonSerialized] public bool laidOut;
    [NonSerialized] public int extraHeight;

    public void InitFromAward(AwardRecord award, Action onClose)
    {
        prizes = award == null ? new PrizeSample[0] : AwardManager.GetInstance().BuildPrizeList(award).ToArray();
        closeCallback = onClose;
        if (titleLabel != null) titleLabel.text = TextTableManager.GetInstance().GetText(TitleKey);
    }

    // The ladder's own title, which says how the fight went by the fight's
    // reply, and its hint; a ladder fight (not a friendly one) adds its
    // second sentence.
    public void ShowLadderResult(bool friendly, bool won)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        if (titleLabel != null) titleLabel.text = texts.GetText(won ? WonTitleKey : LostTitleKey);
        string hint = texts.GetText(HintKey);
        if (!friendly)
        {
            hint += " " + texts.GetText(LadderHintKey);
            LaddersWindow.firstLadderFightSeen = true;
        }
        if (hintLabel != null)
        {
            hintLabel.text = hint;
            hintLabel.gameObject.SetActive(true);
        }
    }

    public override void OnBegin()
    {
        if (!laidOut)
        {
            laidOut = true;
            int count = prizes.Length > 0 ? LadderLines.ShowPrizes(this, awardGrid, iconPrefab, prizes, 1f) : 0;
            extraHeight = LadderRules.ResultExtraHeight(count);
            if (extraHeight > 0) Grow(extraHeight);
        }
        GuideManager.GetInstance().ShowGuide();
        MaskWindow.Unlock();
    }

    private void Grow(int extra)
    {
        foreach (UIWidget f in frames) if (f != null) f.height += extra;
        if (hintLabel != null) hintLabel.transform.localPosition -= new Vector3(0, extra, 0);
        if (clipPanel != null)
        {
            Vector4 r = clipPanel.clipRegion;
            clipPanel.clipRegion = new Vector4(r.x, r.y, r.z, r.w + extra);
            Vector2 o = clipPanel.clipOffset;
            clipPanel.clipOffset = new Vector2(o.x, o.y - extra / 2f);
        }
    }

    public override void ButtonClicked(string name)
    {
        if (name != CloseName)
        {
            MaskWindow.Unlock();
            return;
        }
        AwardManager.GetInstance().currentAward = null;
        GuideManager guide = GuideManager.GetInstance();
        guide.NextGuideStep();
        guide.ShowGuide();
        StoreWindow store = previousWindow as StoreWindow;
        if (store != null) store.RefreshTab();
        CloseWindow();
        Action c = closeCallback;
        closeCallback = null;
        if (c != null) c();
        else MaskWindow.Unlock();
    }
}
