// The small item buttons on their prefabs inside a live window: a title
// row's lines made from its template and laid out again when emptied, an
// award of a type without a picture showing an empty icon slot in its
// frame, a beast icon greyed for a beast the player does not own, and a
// prop-by-id button's detail, closed by its own tap.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public partial class CollectionShopPracticeScenarioDriver
{
    private static T Place<T>(WindowBase w, string prefab) where T : Component
    {
        GameObject p = BehaviourBase.LoadPrefab(prefab).prefab;
        if (p == null) return null;
        GameObject made = UIToolkitUtil.AddChild(w.gameObject, p);
        made.SetActive(true);
        return made.GetComponent<T>();
    }

    private static int ActiveChildren(GameObject g)
    {
        int n = 0;
        foreach (Transform t in g.transform) if (t.gameObject.activeSelf) n++;
        return n;
    }

    private IEnumerator SmallButtons()
    {
        Windows.OpenWindowHidePrevious<PracticeMissionWindow>();
        PracticeMissionWindow w = null;
        foreach (object step in UntilInPlace(() => Settled(w = Windows.FindWindow<PracticeMissionWindow>()), Patience)) yield return step;
        if (!Settled(w)) { Check(false, "a window to hold the small buttons opened"); yield break; }

        TitleRankItem title = Place<TitleRankItem>(w, "Controls/titleRankItem");
        if (title == null) { Check(false, "the title row's prefab loaded"); yield break; }
        title.HideTemplate();
        TitleRankRecord record = new TitleRankRecord { name = "Ada", level = 4 };
        record.texts.AddRange(new[] { "first", "second", "third" });
        title.Show(record);
        // The layout places the lines on its next frame.
        yield return null;
        yield return null;
        Check(title.lineGrid.transform.childCount == 3 && ActiveChildren(title.lineGrid) == 3 && !title.lineTemplate.activeSelf
            && title.gradeSprite.spriteName == "ladder_grade_5" && title.nameLabel.text == "Ada",
            "a title of level 4 shows the fifth grade and its three lines: " + title.gradeSprite.spriteName + " " + title.lineGrid.transform.childCount);
        float secondY = title.lineGrid.transform.GetChild(1).localPosition.y;
        Check(Math.Abs(secondY - title.lineGrid.transform.GetChild(0).localPosition.y) > 1f, "the lines are laid out one under another: " + secondY);
        title.FillLines(title.lineGrid, new List<string>());
        Check(title.lineGrid.transform.childCount == 0, "an empty list leaves the grid empty");

        PrizeSampleButton prize = Place<PrizeSampleButton>(w, "Controls/prizeSampleButton");
        if (prize == null) { Check(false, "the award button's prefab loaded"); yield break; }
        PrizeSample other = PrizeSample.ConstructFromValues(9, 0, 3);
        prize.SetPrize(other);
        Check(prize.iconImage.gameObject.activeSelf && prize.loadedIcon == null && prize.qualityFrame.spriteName == QualityManager.GetQualityFrameSprite(other.GetQuality()),
            "an award of another type shows its frame and an empty icon slot: " + prize.qualityFrame.spriteName);

        List<BeastEvolve> beasts = BeastEvolveManager.GetInstance().Chains();
        BeastEvolve unowned = null;
        foreach (BeastEvolve b in beasts) if (string.IsNullOrEmpty(b.GetOwnedOrFirstStageCard().uid)) { unowned = b; break; }
        BeastIconButton beast = Place<BeastIconButton>(w, "Controls/beastIconButton");
        if (beast != null && unowned != null)
        {
            beast.SetBeast(unowned);
            Check(beast.iconImage.color == new Color(0f, 0f, 1f, 1f), "a beast the player does not own is greyed");
        }

        PropSidButton prop = Place<PropSidButton>(w, "Controls/propSidButton");
        if (prop == null) { Check(false, "the prop button's prefab loaded"); yield break; }
        prop.propSid = 71150;
        foreach (object step in UntilInPlace(() => prop.TakesTap(), Patience)) yield return step;
        Tap(prop);
        PropAttrWindow detail = null;
        foreach (object step in UntilInPlace(() => Settled(detail = Windows.FindPopup<PropAttrWindow>()), Patience)) yield return step;
        Check(Settled(detail) && detail.prop != null && detail.prop.sid == 71150 && Free(), "the prop button opened the prop's detail and the screen is free");
        if (detail != null)
        {
            TapPath(detail, "Content/Tap");
            foreach (object step in UntilInPlace(() => Windows.FindPopup<PropAttrWindow>() == null && Free(), Patience)) yield return step;
        }
        TapPath(w, "Content/close");
        foreach (object step in UntilInPlace(() => Windows.FindWindow<PracticeMissionWindow>() == null && Free(), Patience)) yield return step;
    }
}
