// The loading screen shown while a scene or the start-up data load: a random
// picture, a random tip and a progress bar with its percentage. It stands in
// the window manager's loading slot so that the loader can feed it and the
// manager can close it.
using NuvraEngine;

public class LoadingWindow : WindowBase
{
    public const string PicturePrefix = "picture/";
    // The pictures are PictureBase + 1 .. PictureBase + PictureCount.
    public const int PictureBase = 2049;
    public const int PictureCount = 11;
    public const int TipCount = 24;
    public const float EaseRate = 3f;
    public const string PercentSign = "%";
    public const string ZeroPercent = "0%";

    // Cleared by a caller to keep the cover hidden for one opening.
    public static bool showCover = true;
    // Set while a battle's report hands the scene over.
    public static bool loading;

    public UITextLabel percentLabel;
    public UIProgressMeter progressBar;
    public UITextLabel tipLabel;
    public UITextureImage picture;
    public GameObject coverObject;

    [System.NonSerialized] public int pictureNumber;
    [System.NonSerialized] public float targetProgress;
    [System.NonSerialized] public float shownProgress;
    [System.NonSerialized] public string percentText = ZeroPercent;
    [System.NonSerialized] public string tipText = "";
    // While set the scene loader leaves the bar alone.
    [System.NonSerialized] public bool holdProgress;
    [System.NonSerialized] private bool started;

    // The value last fed, as the scene loader compares it.
    public float progress { get { return targetProgress; } }

    public static int ChoosePictureNumber()
    {
        return PictureBase + GameRandom.Range(1, PictureCount + 1);
    }

    public override void OnInit()
    {
        pictureNumber = ChoosePictureNumber();
        ResourcesManager resources = HasObject ? ResourcesManager.get_Instance() : null;
        if (resources != null && picture != null)
            resources.LoadBundle(PicturePrefix + pictureNumber.ToString(System.Globalization.CultureInfo.InvariantCulture), picture);
        WindowManager.get_Instance().loadingWindow = this;
    }

    public override void OnBegin()
    {
        if (showCover && coverObject != null) coverObject.SetActive(true);
        showCover = true;
        tipText = RadioManager.GetRandomTip(1, TipCount);
        if (tipLabel != null) tipLabel.text = tipText;
    }

    // Once: without any fed value the bar runs to full.
    void Start()
    {
        StartBar();
    }

    public void StartBar()
    {
        if (started) return;
        started = true;
        targetProgress = 1f;
        shownProgress = 0f;
        ShowProgress();
    }

    void Update()
    {
        Step(Time.deltaTime);
    }

    // One frame of the easing: the shown value closes on the target by the
    // frame's share of the rate.
    public void Step(float deltaTime)
    {
        float t = deltaTime * EaseRate;
        if (t < 0f) t = 0f;
        if (t > 1f) t = 1f;
        shownProgress = shownProgress + (targetProgress - shownProgress) * t;
        ShowProgress();
    }

    public void SetProgress(float value)
    {
        targetProgress = value;
        // The bar never eases backwards: a lower value shows at once.
        if (value < shownProgress)
        {
            shownProgress = value;
            ShowProgress();
        }
    }

    public static string PercentOf(float shown)
    {
        return ((int)(shown * 100f)).ToString(System.Globalization.CultureInfo.InvariantCulture) + PercentSign;
    }

    private void ShowProgress()
    {
        percentText = PercentOf(shownProgress);
        if (progressBar != null) progressBar.value = shownProgress;
        if (percentLabel != null) percentLabel.text = percentText;
    }

    public void Close()
    {
        CloseWindow();
    }

    // A destroyed window leaves the slot, so that nothing feeds or closes it.
    public override void OnDestroyHook()
    {
        WindowManager manager = WindowManager.get_Instance();
        if (manager.loadingWindow == this) manager.loadingWindow = null;
    }

    public void ResetTint()
    {
        if (percentLabel != null) percentLabel.color = new Color(1f, 1f, 1f, 1f);
    }
}
