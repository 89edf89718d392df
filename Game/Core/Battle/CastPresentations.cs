// The two full-screen presentations a cast shows: the skill cut-in (the
// caster's portrait and the skill's art slide in from the two edges, drift,
// meet in the middle and fade) and the cast banner (the caster's banner and
// portrait fade in, hold and fade out). Both darken the battle's backdrop to
// grey 0.05 while they run and give it back grey 0.1 at their end; each
// phase is a tween whose completion message starts the next, and each gives
// itself back to the effect manager once it is done.
using System.Collections.Generic;
using NuvraEngine;

public static class CastPresentation
{
    public static readonly Color Darkened = new Color(0.05f, 0.05f, 0.05f, 1f);
    public static readonly Color Restored = new Color(0.1f, 0.1f, 0.1f, 1f);
    public const string CardPicturePrefix = RoleView.PicturePrefix;
    public static readonly Vector3 HalfTurn = new Vector3(0, 180, 0);
    // A value tween always names a step; the phases that only wait name
    // this one, which the presentations do not have, so nothing runs.
    public const string TimerStep = "OnTimerStep";

    public static void TintBackdrop(Color c)
    {
        BattleSceneController scene = BattleSceneController.get_Instance();
        if (scene != null) scene.TintBackdrop(c);
    }

    public static void LoadPicture(string bundle, UITextureImage target)
    {
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null && target != null) resources.LoadBundle(bundle, target);
    }

    public static bool IsFirstSide(BattleCardActor actor)
    {
        return actor == null || actor.unit == null || actor.unit.sideId == 1;
    }

    public static void SetAlpha(UIWidget w, float a) { if (w != null) w.alpha = a; }

    public static void Move(UIWidget w, Vector3 to, float span, MotionTween.EaseKind ease)
    {
        if (w == null) return;
        MotionTween.TweenToTransform(w.gameObject, MotionTween.MakeArgs("location", to, "span", span, "curve", ease));
    }

    public static void Place(UIWidget w, Vector3 at) { if (w != null) w.transform.position = at; }
}

public class SkillCutIn : EffectComponent
{
    public const string BackdropBundle = "picture/cast_cutin_back";
    public const string ArtPrefix = "picture/skill_art_";
    public const float SlideSpan = 0.4f;
    public const float DriftSpan = 0.8f;
    public const float ConvergeSpan = 0.4f;
    public const MotionTween.EaseKind ConvergeEase = MotionTween.EaseKind.QuadIn;
    // By side: where the portrait and the art start, where they slide to and
    // where the portrait drifts; the second side mirrors the first.
    public static readonly Vector3[] PortraitStart = { new Vector3(-1.1334120f, 0.0141676f, 0), new Vector3(1.1759150f, 0.0141676f, 0) };
    public static readonly Vector3[] ArtStart = { new Vector3(1.1752067f, -0.0755608f, 0), new Vector3(-1.2042502f, -0.0755608f, 0) };
    public static readonly Vector3[] PortraitSlide = { new Vector3(-0.4580874f, 0.0141676f, -1), new Vector3(0.4580874f, 0.0141676f, -1) };
    public static readonly Vector3[] ArtSlide = { new Vector3(0.2266824f, -0.0755608f, -1), new Vector3(-0.2266824f, -0.0755608f, -1) };
    public static readonly Vector3[] PortraitDrift = { new Vector3(-0.3541912f, 0.0141676f, -1), new Vector3(0.3400236f, 0.0141676f, -1) };
    public static readonly Vector3 PortraitMeet = new Vector3(0, 0.0141676f, -1);
    public static readonly Vector3 ArtMeet = new Vector3(0, -0.0755608f, -1);

    public UITextureImage backdrop;
    public UITextureImage skillArt;
    public UITextureImage portrait;
    public GameObject mirrorObject;
    // The band's edges, in the colours of the caster's quality.
    public TintedEffect trim;
    public bool isFirstSide = true;
    // The phases run, for those who watch the presentation.
    public string phase = "";

    private int Side { get { return isFirstSide ? 0 : 1; } }

    // The bundles asked for the band, the art and the portrait, in that
    // order; the slide waits until none of them is still on its way.
    private string[] pictureNames = new string[0];

    public void Start()
    {
        CastPresentation.TintBackdrop(CastPresentation.Darkened);
    }

    // The band's picture is asked for here with the others, not at Start:
    // the cut-in slides only once all three are in (or have failed), so a
    // player never sees an empty band slide by. Held pictures (the battle
    // preloads the band and the art of its report's casts; the board shows
    // the caster's portrait) are given at once, and the slide begins here.
    public void Init(BattleCardActor actor, string artName)
    {
        isFirstSide = CastPresentation.IsFirstSide(actor);
        if (trim != null) trim.ApplyColorSet(CasterQuality(actor));
        pictureNames = new[] { BackdropBundle, ArtPrefix + artName,
            CastPresentation.CardPicturePrefix + (actor == null ? 0 : actor.cardIconNumber) };
        CastPresentation.LoadPicture(pictureNames[0], backdrop);
        CastPresentation.LoadPicture(pictureNames[1], skillArt);
        CastPresentation.LoadPicture(pictureNames[2], portrait);
        CastPresentation.SetAlpha(backdrop, 0f);
        CastPresentation.Place(portrait, PortraitStart[Side]);
        CastPresentation.Place(skillArt, ArtStart[Side]);
        GameObject turned = isFirstSide ? mirrorObject : (backdrop == null ? null : backdrop.gameObject);
        if (turned != null) turned.transform.localEulerAngles = CastPresentation.HalfTurn;
        phase = "load";
        if (PicturesSettled()) Slide();
        else SetTrimAlpha(0f);
    }

    protected override void Tick(float dt)
    {
        base.Tick(dt);
        if (phase == "load" && PicturesSettled()) Slide();
    }

    // No picture of the cut-in is still loading: each is shown, or its
    // load came back without one (a missing bundle is not waited for).
    public bool PicturesSettled()
    {
        foreach (string name in pictureNames)
            if (BundleLoader.IsLoading(name)) return false;
        return true;
    }

    // The band, the art and the portrait each show their picture.
    public bool PicturesShown
    {
        get
        {
            foreach (UITextureImage w in new[] { backdrop, skillArt, portrait })
                if (w == null || w.mainTexture == null || !w.gameObject.activeInHierarchy) return false;
            return true;
        }
    }

    private void Slide()
    {
        phase = "slide";
        SetTrimAlpha(1f);
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", 0f, "target", 1f, "span", SlideSpan,
            "onstep", "SetBackdropAlpha", "ondone", "Drift"));
        CastPresentation.Move(portrait, PortraitSlide[Side], SlideSpan, MotionTween.Defaults.easeKind);
        CastPresentation.Move(skillArt, ArtSlide[Side], SlideSpan, MotionTween.Defaults.easeKind);
    }

    // Whether a skill casts under the cut-in when its card casts it: a skill
    // of a cast kind without its own cast effect (mode 1 plays that instead).
    public static bool ShownFor(SkillSample s)
    {
        return s != null && System.Array.IndexOf(BattleCardActor.CastKinds, s.actionKind) >= 0 && s.castEffectMode != 1;
    }

    // The bundles a cast of the skill shows under the cut-in that no card on
    // the board already holds: the band and the skill's art; none for a
    // skill that casts otherwise.
    public static IEnumerable<string> PreloadNamesFor(SkillSample s)
    {
        if (!ShownFor(s) || string.IsNullOrEmpty(s.iconName) || !ResourcesManager.IsPlainBundleName(ArtPrefix + s.iconName)) yield break;
        yield return BackdropBundle;
        yield return ArtPrefix + s.iconName;
    }

    public void SetBackdropAlpha(float a) { CastPresentation.SetAlpha(backdrop, a); }

    public void Drift()
    {
        phase = "drift";
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", 0f, "target", 1f, "span", DriftSpan,
            "onstep", CastPresentation.TimerStep, "ondone", "Converge"));
        CastPresentation.Move(portrait, PortraitDrift[Side], DriftSpan, MotionTween.EaseKind.Linear);
    }

    public void Converge()
    {
        phase = "converge";
        CastPresentation.Move(portrait, PortraitMeet, ConvergeSpan, ConvergeEase);
        CastPresentation.Move(skillArt, ArtMeet, ConvergeSpan, ConvergeEase);
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", 1f, "target", 0f, "span", ConvergeSpan,
            "onstep", "SetAllAlpha", "ondone", "Finish"));
    }

    // The caster card's quality; 0, which colours nothing, without a card.
    public static int CasterQuality(BattleCardActor actor)
    {
        Card card = actor == null || actor.unit == null ? null : actor.unit.card;
        return card == null ? 0 : card.GetQuality();
    }

    // The band's edges: unseen while the pictures are awaited, so nothing
    // of the cut-in shows before it can show whole.
    private void SetTrimAlpha(float a)
    {
        if (trim != null && trim.widgets != null)
            foreach (UIWidget w in trim.widgets) CastPresentation.SetAlpha(w, a);
    }

    public void SetAllAlpha(float a)
    {
        SetTrimAlpha(a);
        CastPresentation.SetAlpha(backdrop, a);
        CastPresentation.SetAlpha(portrait, a);
        CastPresentation.SetAlpha(skillArt, a);
    }

    public void Finish()
    {
        phase = "done";
        CastPresentation.TintBackdrop(CastPresentation.Restored);
        EffectManager.GetInstance().ReleaseEffect(this);
    }
}

public class CastBanner : EffectComponent
{
    // The banner of a card in its other look, by the card's picture id.
    public const string BannerCardPicturePrefix = "picture/cast_banner_";
    public const float ShowSpan = 0.5f;
    public const float HoldSpan = 0.5f;
    public const float CloseSpan = 0.4f;
    public static readonly Vector2 FirstSideBanner = new Vector2(142, -341);
    public static readonly Vector2 SecondSideBanner = new Vector2(-157, -341);
    public static readonly Vector2 PortraitTarget = new Vector2(0, -250);
    // The show tween drives the banner's alpha, the closing tweens its alpha
    // and its scale back to 0: the banner shows while it holds and is gone
    // after its close.
    public const string ShowStep = "SetBannerAlpha";
    public const string SecondCloseStep = "SetBannerScale";

    public UITextureImage bannerArt;
    public UITextureImage portrait;
    public float depthZ;
    public string phase = "";

    public void Start()
    {
        CastPresentation.TintBackdrop(CastPresentation.Darkened);
        CastPresentation.SetAlpha(bannerArt, 0f);
        CastPresentation.SetAlpha(portrait, 0f);
    }

    public void Init(BattleCardActor actor)
    {
        int n = actor == null ? 0 : actor.cardIconNumber;
        CastPresentation.LoadPicture(BannerCardPicturePrefix + n, bannerArt);
        CastPresentation.LoadPicture(CastPresentation.CardPicturePrefix + n, portrait);
        phase = "show";
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", 0f, "target", 1f, "span", ShowSpan,
            "curve", MotionTween.EaseKind.Linear, "onstep", ShowStep, "ondone", "OnShown"));
        if (portrait != null)
            MotionTween.TweenToTransform(portrait.gameObject, MotionTween.MakeArgs("location",
                new Vector3(PortraitTarget.x, PortraitTarget.y, depthZ), "uselocal", true, "span", ShowSpan));
        bool first = CastPresentation.IsFirstSide(actor);
        Vector2 at = first ? FirstSideBanner : SecondSideBanner;
        if (bannerArt != null) bannerArt.transform.localPosition = new Vector3(at.x, at.y, depthZ);
        if (!first && portrait != null) portrait.transform.localEulerAngles = CastPresentation.HalfTurn;
    }

    public void SetBannerScale(float s) { if (bannerArt != null) bannerArt.transform.localScale = Vector3.one * s; }

    public void SetBannerAlpha(float a) { CastPresentation.SetAlpha(bannerArt, a); }

    public void SetPortraitAlpha(float a) { CastPresentation.SetAlpha(portrait, a); }

    public void OnShown() { Hold(); }

    public void Hold()
    {
        phase = "hold";
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", 0f, "target", 1f, "span", HoldSpan,
            "onstep", CastPresentation.TimerStep, "ondone", "Close"));
    }

    public void Close()
    {
        phase = "close";
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", 1f, "target", 0f, "span", CloseSpan, "onstep", ShowStep));
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", 1f, "target", 0f, "span", CloseSpan,
            "onstep", SecondCloseStep, "ondone", "Finish"));
    }

    public void Finish()
    {
        phase = "done";
        CastPresentation.TintBackdrop(CastPresentation.Restored);
        EffectManager.GetInstance().ReleaseEffect(this);
    }
}
