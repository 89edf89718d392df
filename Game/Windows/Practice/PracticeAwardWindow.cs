// The result of a practice run: the title slides in, the run's two values
// count up with a flash each, and when the run beat the previous value the
// new-record stamp drops and shakes. Closing hands the mission road back,
// with the army and the chapter refreshed.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class PracticeAwardWindow : WindowBase
{
    public const string CloseName = "close";
    public const string BackEffect = "Effect/practiceAwardBack";
    public const string FlashEffect = "Effect/practiceFlash";
    public const string DisplayName = "Display";
    public const int OpenSound = 600005;
    public const int RecordSound = 134;
    public const float FirstStepDelay = 0.2f;
    public const float SlideSeconds = 0.15f;
    public const float CountSeconds = 0.15f;
    public const float StampSeconds = 0.15f;
    public const float ShakeSeconds = 0.4f;
    public const float ShakeStepDelay = 0.1f;
    public const float SlideFromX = -500f;
    public static readonly Vector3 StampFrom = new Vector3(5, 5, 1);
    public static readonly Vector3 FlashPlace = new Vector3(0, 0, -600);
    public static readonly Vector3 FirstShake = new Vector3(0.03f, 0.03f, 0.03f);
    public static readonly Vector3 SecondShake = new Vector3(0.01f, 0.01f, 0.01f);

    public GameObject titleObject;
    public UITextLabel numberA;
    public UITextLabel numberB;
    public GameObject anchorA;
    public GameObject anchorB;
    public GameObject stampObject;
    public GameObject effectParent;
    public GameObject finalObject;
    [NonSerialized] public int valueA;
    [NonSerialized] public int valueB;
    [NonSerialized] public bool newRecord;
    [NonSerialized] public int stepsDone;
    [NonSerialized] public int stepsRequested;

    // The run's two values; a strictly lower second value is a new record.
    public void Init(PracticeResult result)
    {
        if (result == null) return;
        valueA = result.first;
        valueB = result.second;
        newRecord = IsNewRecord(valueA, valueB);
    }

    public static bool IsNewRecord(int a, int b) { return b < a; }

    // Until the sequence has run its three steps and the values' flashes
    // are gone, the window is still coming to rest; then the title, the
    // values and the close stand as a player reads them.
    public const int StepCount = 3;
    // A value's flash comes when its count ends, which may be a frame after
    // the last step: the flashes still to come are counted from the count's
    // start, and each one made is kept until it is given back.
    public override bool Settling { get { return HasObject && (stepsDone < StepCount || flashesToCome > 0 || FlashShowing()); } }
    [NonSerialized] public int flashesToCome;
    private readonly List<EffectCtrl> flashes = new List<EffectCtrl>();

    private bool FlashShowing()
    {
        foreach (EffectCtrl flash in flashes)
            if (flash != null && !flash.IsReleased) return true;
        return false;
    }

    public override void OnBegin()
    {
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(OpenSound);
        PlaceBackEffect();
        RequestStepAfter(FirstStepDelay);
        if (stepsDone != 0 && stepsDone == stepsRequested) MaskWindow.Unlock();
    }

    // One background effect however often the window shows.
    private void PlaceBackEffect()
    {
        if (effectParent == null || effectParent.transform.childCount > 0) return;
        GameObject prefab = BehaviourBase.LoadPrefab(BackEffect).prefab;
        if (prefab == null) return;
        GameObject made = UIToolkitUtil.AddChild(effectParent, prefab);
        made.transform.localPosition = Vector3.zero;
        made.transform.localScale = Vector3.one;
        made.SetActive(true);
        Transform display = made.transform.Find(DisplayName);
        if (display == null) return;
        display.localPosition = Vector3.zero;
        display.gameObject.SetActive(true);
    }

    private void RequestStepAfter(float seconds)
    {
        if (seconds <= 0f || !HasObject) stepsRequested++;
        else StartCoroutine(SceneLoader.DelayCall(delegate { stepsRequested++; }, seconds));
    }

    public void Update()
    {
        if (stepsRequested == stepsDone) return;
        int step = stepsDone;
        stepsDone++;
        RunStep(step);
    }

    public void RunStep(int step)
    {
        switch (step)
        {
            case 0:
                if (titleObject == null)
                {
                    CountUp();
                    return;
                }
                titleObject.SetActive(true);
                Vector3 home = titleObject.transform.localPosition;
                titleObject.transform.localPosition = new Vector3(SlideFromX, home.y, 0f);
                UIPositionAnimator slide = UIPositionAnimator.Begin(titleObject, SlideSeconds, home);
                UIEventCallback.AddWithOneShot(slide.finishCallbacks, delegate { CountUp(); }, true);
                return;
            case 1:
                if (!newRecord || stampObject == null)
                {
                    stepsRequested++;
                    return;
                }
                SoundManager sound = SoundManager.GetInstance();
                if (sound != null) sound.PlaySound(RecordSound);
                stampObject.SetActive(true);
                stampObject.transform.localScale = StampFrom;
                UIScaleAnimator stamp = UIScaleAnimator.Begin(stampObject, StampSeconds, Vector3.one);
                UIEventCallback.AddWithOneShot(stamp.finishCallbacks, delegate { ShakeStamp(); }, true);
                return;
            case 2:
                if (finalObject != null) finalObject.SetActive(true);
                MaskWindow.Unlock();
                return;
        }
    }

    public void CountUp()
    {
        CountTo(numberA, valueA, null);
        CountTo(numberB, valueB, anchorB);
        RequestStepAfter(CountSeconds);
    }

    // The first value's flash comes under the window, the second's under
    // its own anchor.
    private void CountTo(UITextLabel label, int value, GameObject flashAnchor)
    {
        if (label == null) return;
        flashesToCome++;
        NumberTween count = NumberTween.Begin(label.gameObject, CountSeconds, value);
        UIEventCallback.AddWithOneShot(count.finishCallbacks, delegate { Flash(flashAnchor != null ? flashAnchor.transform : transform); }, true);
    }

    private void Flash(Transform parent)
    {
        if (flashesToCome > 0) flashesToCome--;
        if (isDestroyed || parent == null) return;
        EffectManager.GetInstance().PlayUiEffect(parent, FlashEffect, delegate(Component made)
        {
            if (made == null) return;
            EffectCtrl ctrl = made as EffectCtrl;
            if (ctrl != null) flashes.Add(ctrl);
            made.transform.localPosition = FlashPlace;
            made.transform.localScale = Vector3.one;
        });
    }

    public void ShakeStamp()
    {
        if (stampObject != null)
        {
            MotionTween.JitterLocation(stampObject, FirstShake, ShakeSeconds);
            MotionTween.JitterLocation(stampObject, SecondShake, ShakeSeconds);
        }
        RequestStepAfter(ShakeStepDelay);
    }

    private static Action closedToRoad;

    public override void ButtonClicked(string name)
    {
        if (name != CloseName)
        {
            MaskWindow.Unlock();
            return;
        }
        if (closedToRoad == null)
            closedToRoad = delegate
            {
                MissionSceneController road = MissionSceneController.instance;
                if (road != null) road.RefreshArmyAndReload();
            };
        // Added before the close, which may finish at once, and only once
        // however often the button is pressed.
        if (!onClosedCallbacks.Contains(closedToRoad)) onClosedCallbacks.Add(closedToRoad);
        CloseWindow();
    }
}

// A practice run's two values: the previous value and the run's.
public class PracticeResult
{
    public int first;
    public int second;

    public PracticeResult(int first, int second)
    {
        this.first = first;
        this.second = second;
    }
}
