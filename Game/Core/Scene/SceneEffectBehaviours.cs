// Small components the battle and dungeon scenes attach to objects: the
// splash layout that fits a 640 x 960 picture and its caption to the
// screen, the bobbing markers, the afterimage trail's translucent copies,
// the step record of the award popup chain and the gain popup that flies a
// number off the screen and credits the player. They share no state.
using System;
using NuvraEngine;

public class SplashLayout : MonoBehaviour
{
    public const float DesignWidth = 640f;
    public const float DesignHeight = 960f;
    // Screens wider than this aspect fit by height, narrower ones by width.
    public const float WideAspect = 0.67f;
    public const float CaptionRise = 0.4f;

    public GUIText caption;
    public GUITexture picture;

    public static float Factor(float w, float h)
    {
        return w / h > WideAspect ? h / DesignHeight : w / DesignWidth;
    }

    public static Vector2 CaptionOffset(float w, float h)
    {
        return new Vector2(w * 0.5f, h * 0.5f - CaptionRise * DesignHeight * Factor(w, h));
    }

    public static Rect PictureInset(float w, float h)
    {
        float f = Factor(w, h);
        float cw = DesignWidth * f, ch = DesignHeight * f;
        return new Rect((w - cw) * 0.5f, (h - ch) * 0.5f, cw, ch);
    }

    public const string FittedLine = "splash: fitted ";

    // The launch picture and its tip are fitted as the start scene starts.
    public void Start() { Layout(); }

    // Fits the picture and its caption to the screen as it is now; both
    // stand at the screen's origin, so the offsets place them alone.
    public void Layout()
    {
        float w = Screen.width, h = Screen.height;
        if (caption != null) caption.pixelOffset = CaptionOffset(w, h);
        Rect r = PictureInset(w, h);
        if (picture != null) picture.pixelInset = r;
        Log.Debug(FittedLine + (int)w + "x" + (int)h + ": picture " + Mathf.RoundToInt(r.width) + "x" + Mathf.RoundToInt(r.height)
            + " at " + Mathf.RoundToInt(r.x) + "," + Mathf.RoundToInt(r.y));
    }
}

// Moves every second marker up and down by 10 on each call; the engine
// invokes the two operations repeatedly by name.
public class MarkerBobber : MonoBehaviour
{
    public const float Step = 10f;

    public Component[] markers;
    public int tick;

    // Up on an odd tick, down on an even one.
    public static Vector3 Offset(int tick) { return new Vector3(0, tick % 2 != 0 ? Step : -Step, 0); }

    public void BobWorld() { Bob(true); }

    public void BobLocal() { Bob(false); }

    public const string BobLocalName = "BobLocal";

    // Whether the repeating bob runs.
    public bool IsBobbing { get { return IsInvoking(BobLocalName) || IsInvoking("BobWorld"); } }

    // Starts the local bob, one step every `seconds`, unless it runs.
    public void StartBob(float seconds)
    {
        if (!IsBobbing) InvokeRepeating(BobLocalName, seconds, seconds);
    }

    // Stops the bob with its markers back where they rest: after an odd
    // number of steps they stand one step down.
    public void Rest()
    {
        CancelInvoke();
        if (tick % 2 != 0) Bob(lastWorld);
    }

    private bool lastWorld;

    private void Bob(bool world)
    {
        if (markers == null) return;
        lastWorld = world;
        Vector3 d = Offset(tick);
        for (int i = 0; i < markers.Length; i += 2)
        {
            Component m = markers[i];
            if (m == null) continue;
            Transform t = m.transform;
            if (world) t.position = t.position + d;
            else t.localPosition = t.localPosition + d;
        }
        tick++;
    }
}

// What an afterimage trail copies: the model drawn for the object it sits
// on, that model's width and height in its own units, and the way the
// copies face in the world.
public interface IAfterimageSource
{
    Renderer AfterimageModel { get; }
    Vector2 AfterimageSize { get; }
    Quaternion AfterimageFacing { get; }
}

// Translucent copies of a model left behind it: each a toolkit image of the
// model's main texture with a copy of its material, beside this object
// under its parent, standing where the object stood when they were made.
// The copies take the model's own size and facing, so they lie over it
// whatever scale the scene draws at; a model without a source beside it
// is copied at the trail's square size, facing the way the trail faces.
// The copied materials are the trail's own: they go with the copies, when
// the trail is cleared or destroyed. Each copy holds the model's picture in
// the bundle loader as a user of it, and gives it back when it goes.
public class AfterimageTrail : MonoBehaviour
{
    public const int ImageSize = 168;
    public const string BuiltLine = "afterimage: ";

    public UITextureImage[] images;
    private Material[] materials;
    // The component beside this one whose model is copied.
    public Component source;

    // The grey level of the i-th copy (over 1, so the picture keeps its own
    // colours); its opacity is 1.2 times that in tenths, so each copy lets
    // the scene through and the later ones fade.
    public static Color ImageTint(int i)
    {
        float x = (10 - i) / 3f;
        return new Color(x, x, x, 1.2f * x);
    }

    public static float ImageAlpha(int i) { return ImageTint(i).a / 10f; }

    public static int ImageDepth(int i) { return i - 1; }

    private IAfterimageSource Source()
    {
        foreach (MonoBehaviour b in GetComponents<MonoBehaviour>())
            if (b is IAfterimageSource) return (IAfterimageSource)b;
        return null;
    }

    public void Build(int count)
    {
        IAfterimageSource from = Source();
        Renderer drawn = from != null ? from.AfterimageModel : GetComponent<Renderer>();
        source = from != null ? (Component)from : drawn;
        Material model = drawn == null ? null : drawn.sharedMaterial;
        Vector2 size = from != null ? from.AfterimageSize : new Vector2(ImageSize, ImageSize);
        Quaternion facing = from != null ? from.AfterimageFacing : Quaternion.identity;
        Transform own = transform;
        // The image is ImageSize wide; its height keeps the model's shape
        // and its scale brings it to the model's width.
        int height = size.x > 0 ? Mathf.Max(1, Mathf.RoundToInt(ImageSize * size.y / size.x)) : ImageSize;
        float fit = size.x > 0 ? size.x / ImageSize : 1f;
        DestroyCopies();
        images = new UITextureImage[Math.Max(0, count)];
        materials = new Material[images.Length];
        for (int i = 0; i < images.Length; i++)
        {
            GameObject o = new GameObject(name + " afterimage " + i);
            o.layer = gameObject.layer;
            Transform t = o.transform;
            t.parent = own.parent;
            t.localPosition = own.localPosition;
            t.localScale = own.localScale * fit;
            if (from != null && drawn != null)
            {
                // Where the model is drawn, at the size it is drawn.
                Vector3 parentScale = own.parent == null ? Vector3.one : own.parent.lossyScale;
                Vector3 drawnScale = drawn.transform.lossyScale;
                t.position = drawn.transform.position;
                t.localScale = new Vector3(drawnScale.x / parentScale.x, drawnScale.y / parentScale.y, drawnScale.z / parentScale.z) * fit;
                t.rotation = facing;
            }
            // Each copy draws in a panel of its own, in the scene's layer,
            // so it stands in the scene rather than on the screen's root.
            o.AddComponent<UIPanel>();
            UITextureImage image = o.AddComponent<UITextureImage>();
            if (model != null)
            {
                image.mainTexture = model.mainTexture;
                // The copy shows the model's picture: it keeps it loaded
                // while it does, should the model go first.
                BundleLoader.HoldShown(model.mainTexture, o);
                materials[i] = new Material(model);
                image.material = materials[i];
            }
            image.width = ImageSize;
            image.height = height;
            image.depth = ImageDepth(i);
            Color tint = ImageTint(i);
            tint.a = ImageAlpha(i);
            image.color = tint;
            images[i] = image;
        }
        Vector3 seen = drawn == null ? own.lossyScale : drawn.transform.lossyScale;
        Log.Debug(BuiltLine + images.Length + " of " + name + " at " + (size.x * seen.x).ToString("0.00", System.Globalization.CultureInfo.InvariantCulture)
            + "x" + (size.y * seen.y).ToString("0.00", System.Globalization.CultureInfo.InvariantCulture));
    }

    // Destroys the copies still there, then the trail itself.
    public void Clear()
    {
        DestroyCopies();
        Destroy(this);
    }

    // A trail destroyed before its clear (its object went with the scene)
    // takes its copies with it.
    private void OnDestroy() { DestroyCopies(); }

    private void DestroyCopies()
    {
        if (images != null)
            foreach (UITextureImage image in images)
                if (image != null)
                {
                    BundleLoader.RemoveUserEverywhere(image.gameObject);
                    Destroy(image.gameObject);
                }
        images = null;
        if (materials != null)
            foreach (Material m in materials)
                if (m != null) Destroy(m);
        materials = null;
    }
}

// What an award popup step carries: whether another step follows it.
public interface IPopupPayload
{
    bool HasFollowUp { get; }
}

// One step of the award popup chain.
public class PopupStep
{
    public object payload;
    public int number;
    public int kind;

    public PopupStep(int kind) { this.kind = kind; }

    public PopupStep(int kind, object payload) { this.kind = kind; this.payload = payload; }

    public PopupStep(int kind, int number) { this.kind = kind; this.number = number; }

    public void Apply()
    {
        BattleSceneController.awardReceiver(payload);
        IPopupPayload p = payload as IPopupPayload;
        if (p != null && p.HasFollowUp) BattleSceneController.followUpStep();
    }
}

// A gain that flies off the screen: the gain effect over this object, with
// the dungeon's gain count drifting up and aside on its label.
public class GainPopup : BehaviourBase
{
    public const string GainEffect = "Effect/UiEffect/gainPopup";
    public const string ShownLine = "gain popup: ";
    public const string LabelChild = "label";
    public const string GainPrefix = "+";
    public const float DriftTime = 0.5f;
    // The drift's sideways and upward pixels, each drawn from 10 to 49.
    public const int DriftMin = 10;
    public const int DriftMax = 49;

    public int amount;

    public static string GainText(int count) { return GainPrefix + count; }

    public static Vector3 Drift()
    {
        return new Vector3(GameRandom.RangeInclusive(DriftMin, DriftMax), GameRandom.RangeInclusive(DriftMin, DriftMax), 0);
    }

    public void Show()
    {
        WindowManager w = WindowManager.get_Instance();
        if (w.popupLayer == null) return;
        Component effect = EffectManager.GetInstance().PlayUiEffect(w.uiRoot == null ? null : w.uiRoot.transform, GainEffect, null);
        if (effect != null)
        {
            Transform t = effect.transform;
            t.position = transform.position;
            t.localScale = Vector3.one;
            FuBenManager dungeon = FuBenManager.GetInstance();
            Transform child = dungeon.ShouldShowGain() ? t.Find(LabelChild) : null;
            UITextLabel label = child == null ? null : child.GetComponent<UITextLabel>();
            if (label != null)
            {
                label.text = GainText(dungeon.gainCount);
                Log.Debug(ShownLine + label.text);
                UIPositionAnimator.Begin(label.gameObject, DriftTime, child.localPosition + Drift());
            }
        }
        NuvraEngine.Object.Destroy(gameObject);
    }

    public void Apply()
    {
        PlayerManager.GetInstance().player.gainTotal += amount;
    }
}
