// The hero road's part of a won stage's award window: the road's card, its
// new progress, the two award amounts counting up and, after an award
// stage, that stage's award text. It plays step by step: the award window
// hands it each tap, and a step starts only once the animations of the one
// before have ended, so taps during an animation do nothing.
using System;
using System.Collections;
using NuvraEngine;

public class HeroRoadAwardPanel : MonoBehaviour
{
    public const string IconPrefix = "icon/";
    public const string EffectPrefab = "Effect/UiEffect/cardLevelUp";
    // What a talent gives beyond its named value, on a line of its own.
    public const string ExtraTextKey = "hero_road_award_extra";
    public const int AwardSound = 600024;
    public const int LastStep = 4;
    public const float StampSeconds = 0.15f;
    public const float AwardStampSeconds = 0.3f;
    public const float SlideSeconds = 0.15f;
    public const float AwardSlideSeconds = 0.3f;
    public const float CountSeconds = 0.15f;
    public const float SlideFromX = 500f;
    public const float CloseLift = 50f;
    public static readonly Vector3 StampFrom = new Vector3(5f, 5f, 1f);

    public UIWidget progressBadge;
    public UITextLabel progressLabel;
    public GameObject awardBox;
    public UITextLabel awardTextLabel;
    public UITextLabel awardNameLabel;
    public UITextLabel awardValueLabel;
    public UITextLabel awardExtraLabel;
    public UIWidget awardExtraMark;
    public GameObject firstRow;
    public GameObject firstSlide;
    public UITextLabel firstAmountLabel;
    public UIWidget firstAmountMark;
    public GameObject secondSlide;
    public UITextLabel secondAmountLabel;
    public UIWidget secondAmountMark;
    public GameObject cardFrame;
    public UITextureImage cardIcon;
    public UIAtlasSprite qualitySprite;
    public ButtonBase closeButton;
    [NonSerialized] public int step;
    [NonSerialized] public int stepsReady;
    [NonSerialized] public int firstAmount;
    [NonSerialized] public int secondAmount;

    public static HeroRoad Road { get { return HeroRoadManager.GetInstance().GetCurrentRoad(); } }

    public void Init(int first, int second)
    {
        firstAmount = first;
        secondAmount = second;
        if (firstAmountLabel != null) firstAmountLabel.text = first.ToString();
        if (secondAmountLabel != null) secondAmountLabel.text = second.ToString();
        HeroRoad road = Road;
        if (road != null)
        {
            road.progress++;
            Card card = road.sample == null ? null : CardManager.GetInstance().CreateCardBySid(road.sample.sid);
            if (card != null)
            {
                if (cardIcon != null) ResourcesManager.get_Instance().LoadBundle(IconPrefix + card.GetIconId(), cardIcon);
                if (qualitySprite != null) qualitySprite.spriteName = QualityManager.GetQualitySpriteSmall(card.GetQuality());
            }
            // The label's own text is the format; a text key of the prefab
            // is read first, before the label would resolve it itself.
            if (progressLabel != null)
                progressLabel.text = TextTableManager.Fill(TextTableManager.GetInstance().ResolveMarkedText(progressLabel.text), new object[] { road.progress });
        }
        stepsReady++;
    }

    public bool IsFinished() { return step != 0 && step == stepsReady; }

    public void NextStep()
    {
        if (step == stepsReady) return;
        RunStep(step);
        step++;
    }

    public bool IsAwardStage()
    {
        HeroRoad road = Road;
        if (road == null) return false;
        int[] states = road.GetStageStates();
        int i = road.progress - 1;
        return i >= 0 && i < states.Length && states[i] == 1;
    }

    // An award text "mark name>value&extra": the name without its mark, the
    // value and the extra part; a text with no '>' is shown whole, one with
    // no '&' has no extra part.
    public struct AwardText
    {
        public string whole, name, value, extra;
    }

    public static AwardText SplitAwardText(string text)
    {
        AwardText a = new AwardText();
        string[] parts = (text ?? "").Split('&');
        if (parts.Length >= 2) a.extra = TextTableManager.GetInstance().GetTextWithOneArg(ExtraTextKey, parts[1]);
        string[] pieces = parts[0].Split('>');
        if (pieces.Length >= 2)
        {
            a.name = pieces[0].Length > 0 ? pieces[0].Substring(1) : "";
            a.value = pieces[1];
        }
        else a.whole = pieces[0];
        return a;
    }

    // A road text as the player reads it. The text is written
    // "*name>value&more": the name and its value read "name: value" and what
    // follows the "&", what else the talent brings, goes on a line of its
    // own after "Also:"; a text without the marks is shown whole, its "&"
    // read as "+". The data's "-" marks a stage that awards nothing and
    // reads as no text.
    public const string NoAwardMark = "-";

    public static string ReadableText(string text)
    {
        text = text ?? "";
        if (text.Trim() == NoAwardMark) return "";
        AwardText a = SplitAwardText(text);
        if (a.name == null) return text.Replace("&", "+");
        string shown = a.name.Length > 0 ? a.name + ": " + a.value : a.value;
        return a.extra == null ? shown : shown + "\n" + a.extra;
    }

    private void Ready() { stepsReady++; }

    private void After(float seconds, Action then)
    {
        if (HasObject()) StartCoroutine(SceneLoader.DelayCall(then, seconds));
        else then();
    }

    public bool HasObject() { return GetInstanceID() != 0; }

    private static void Then(UIPropertyAnimator a, Action then)
    {
        if (a == null) { then(); return; }
        UIEventCallback.AddWithOneShot(a.finishCallbacks, delegate { then(); }, true);
    }

    private static UIPropertyAnimator StampIn(GameObject go, float seconds)
    {
        if (go == null) return null;
        go.SetActive(true);
        UIScaleAnimator a = UIScaleAnimator.Begin(go, seconds, Vector3.one);
        a.easing = UIAnimatorEasing.Accelerate;
        a.from = StampFrom;
        return a;
    }

    private static void Shake(GameObject go)
    {
        if (go == null) return;
        MotionTween.JitterLocation(go, new Vector3(0.03f, 0.03f, 0.03f), 0.4f);
        MotionTween.JitterLocation(go, new Vector3(0.01f, 0.01f, 0.01f), 0.4f);
    }

    private static UIPropertyAnimator SlideIn(GameObject go, float seconds)
    {
        if (go == null) return null;
        go.SetActive(true);
        go.transform.localPosition = Vector3.zero;
        UIPositionAnimator a = UIPositionAnimator.Begin(go, seconds, Vector3.zero);
        a.from = new Vector3(SlideFromX, go.transform.localPosition.y, 0f);
        return a;
    }

    private void PutEffectUnder(GameObject go)
    {
        if (go == null) return;
        passObj loaded = BehaviourBase.LoadPrefab(EffectPrefab);
        GameObject prefab = loaded == null ? null : loaded.prefab as GameObject;
        if (prefab == null) return;
        GameObject effect = (GameObject)NuvraEngine.Object.Instantiate(prefab);
        effect.transform.parent = go.transform;
        effect.transform.localScale = Vector3.one;
        effect.transform.localPosition = new Vector3(0f, 0f, -600f);
    }

    private static GameObject ObjectOf(Component c) { return c == null ? null : c.gameObject; }

    private void RunStep(int index)
    {
        switch (index)
        {
            case 0:
                Then(StampIn(cardFrame, StampSeconds), delegate
                {
                    Shake(cardFrame);
                    After(0.2f, delegate
                    {
                        if (qualitySprite != null) qualitySprite.gameObject.SetActive(true);
                        Ready();
                    });
                });
                return;
            case 1:
            {
                GameObject label = ObjectOf(progressLabel);
                UIPropertyAnimator grow = null;
                if (label != null)
                {
                    label.SetActive(true);
                    UIScaleAnimator a = UIScaleAnimator.Begin(label, StampSeconds, label.transform.localScale);
                    a.from = Vector3.zero;
                    grow = a;
                }
                Then(grow, delegate
                {
                    After(0.2f, delegate
                    {
                        GameObject badge = ObjectOf(progressBadge);
                        Then(StampIn(badge, StampSeconds), delegate
                        {
                            Shake(badge);
                            After(0.1f, Ready);
                        });
                    });
                });
                return;
            }
            case 2:
                if (firstRow != null) firstRow.SetActive(true);
                Then(SlideIn(firstSlide, SlideSeconds), delegate { CountUp(firstAmount, firstAmountMark, firstAmountLabel, firstSlide, 0.15f); });
                return;
            case 3:
                Then(SlideIn(secondSlide, SlideSeconds), delegate { CountUp(secondAmount, secondAmountMark, secondAmountLabel, secondSlide, 0.1f); });
                return;
            case LastStep:
                ShowEnd();
                return;
        }
    }

    private void CountUp(int amount, UIWidget mark, UITextLabel label, GameObject slide, float pause)
    {
        if (amount < 1) { Ready(); return; }
        if (mark != null) mark.gameObject.SetActive(true);
        UIPropertyAnimator count = label == null ? null : NumberTween.Begin(label.gameObject, CountSeconds, amount);
        Then(count, delegate
        {
            PutEffectUnder(slide);
            After(pause, Ready);
        });
    }

    private void ShowEnd()
    {
        HeroRoad road = Road;
        GameObject close = closeButton == null ? null : closeButton.gameObject;
        if (road != null && IsAwardStage())
        {
            if (firstRow != null) firstRow.SetActive(true);
            if (awardBox != null) awardBox.SetActive(true);
            AwardText a = SplitAwardText(road.GetStageAwardText(road.progress - 1));
            if (a.extra != null)
            {
                if (awardExtraLabel != null) awardExtraLabel.text = a.extra;
                if (awardExtraMark != null) awardExtraMark.gameObject.SetActive(true);
            }
            if (a.name != null)
            {
                if (awardNameLabel != null) awardNameLabel.text = a.name;
                if (awardValueLabel != null) awardValueLabel.text = a.value;
            }
            else if (awardTextLabel != null) awardTextLabel.text = a.whole;
            SoundManager sound = SoundManager.GetInstance();
            if (sound != null) sound.PlaySound(AwardSound);
            Then(StampIn(awardBox, AwardStampSeconds), delegate
            {
                Shake(awardBox);
                After(0.3f, delegate
                {
                    GameObject text = ObjectOf(awardTextLabel);
                    if (text != null)
                    {
                        text.SetActive(true);
                        UIPositionAnimator slide = UIPositionAnimator.Begin(text, AwardSlideSeconds, text.transform.localPosition);
                        slide.from = new Vector3(SlideFromX, text.transform.localPosition.y, 0f);
                    }
                    if (close != null) close.SetActive(true);
                });
            });
            if (close != null) close.SetActive(true);
            // The award stage raised the player's data on the server: the
            // player's record is asked for again.
            PortRegistry.get_Instance().GetPort<PlayerRefreshPort>().Access(PlayerRefreshPort.PlayerKind, null);
        }
        else
        {
            if (awardBox != null) awardBox.SetActive(false);
            if (close != null)
            {
                Vector3 p = close.transform.localPosition;
                close.transform.localPosition = new Vector3(p.x, p.y + CloseLift, p.z);
                close.SetActive(true);
            }
        }
        MaskWindow.Unlock();
    }
}
