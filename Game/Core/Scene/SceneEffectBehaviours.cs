// Small components the battle and dungeon scenes attach to objects: the
// splash layout that fits a 640 x 960 picture and its caption to the
// screen, the bobbing markers, the afterimage trail's translucent copies,
// the step record of the award popup chain and the gain popup that flies a
// number off the screen and credits the player. They share no state.
using System;
using NuvraEngine;

// A screen-space GUI element placed in pixels.
public interface IPixelPlaced
{
    Vector2 PixelOffset { set; }
    Rect PixelInset { set; }
}

public class SplashLayout : MonoBehaviour
{
    public const float DesignWidth = 640f;
    public const float DesignHeight = 960f;
    // Screens wider than this aspect fit by height, narrower ones by width.
    public const float WideAspect = 0.67f;
    public const float CaptionRise = 0.4f;

    // The screen size in pixels.
    public static Func<Vector2> screenSize = delegate { return new Vector2(DesignWidth, DesignHeight); };

    public IPixelPlaced caption;
    public IPixelPlaced picture;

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

    public void Layout()
    {
        Vector2 s = screenSize();
        if (caption != null) caption.PixelOffset = CaptionOffset(s.x, s.y);
        if (picture != null) picture.PixelInset = PictureInset(s.x, s.y);
    }
}

// An object whose world and local positions a component moves.
public interface IMovable
{
    Vector3 Position { get; set; }
    Vector3 LocalPosition { get; set; }
}

// Moves every second marker up and down by 10 on each call; the engine
// invokes the two operations repeatedly by name.
public class MarkerBobber : MonoBehaviour
{
    public const float Step = 10f;

    public IMovable[] markers;
    public int tick;

    public void BobWorld() { Bob(true); }

    public void BobLocal() { Bob(false); }

    private void Bob(bool world)
    {
        if (markers == null) return;
        Vector3 d = new Vector3(0, tick % 2 != 0 ? Step : -Step, 0);
        for (int i = 0; i < markers.Length; i += 2)
        {
            IMovable m = markers[i];
            if (m == null) continue;
            if (world) m.Position = m.Position + d;
            else m.LocalPosition = m.LocalPosition + d;
        }
        tick++;
    }
}

// One translucent copy of the source model.
public interface IAfterimage
{
    int Width { set; }
    int Height { set; }
    int Depth { set; }
    Color Tint { set; }
    Vector3 Rotation { set; }
    // False once the image's object was destroyed elsewhere.
    bool Exists { get; }
    void Destroy();
}

public class AfterimageTrail : MonoBehaviour
{
    public const int ImageSize = 168;
    public static readonly Vector3 ImageRotation = new Vector3(90, 0, 0);

    // Makes the i-th image: a new child of this object's parent in its layer,
    // textured with the source model's main texture and a copy of its
    // material, at this object's local position and scale.
    public static Func<AfterimageTrail, int, IAfterimage> imageMaker = delegate { return null; };
    // Removes the trail component itself.
    public static Action<AfterimageTrail> removeSelf = delegate { };

    public IAfterimage[] images;

    // The grey level of the i-th copy; its alpha is 1.2 times that.
    public static Color ImageTint(int i)
    {
        float x = (10 - i) / 3f;
        return new Color(x, x, x, 1.2f * x);
    }

    public static int ImageDepth(int i) { return i - 1; }

    public void Build(int count)
    {
        images = new IAfterimage[Math.Max(0, count)];
        for (int i = 0; i < images.Length; i++)
        {
            IAfterimage image = imageMaker(this, i);
            images[i] = image;
            if (image == null) continue;
            image.Width = ImageSize;
            image.Height = ImageSize;
            image.Rotation = ImageRotation;
            image.Depth = ImageDepth(i);
            image.Tint = ImageTint(i);
        }
    }

    public void Clear()
    {
        if (images != null)
            foreach (IAfterimage image in images)
                if (image != null && image.Exists) image.Destroy();
        images = null;
        removeSelf(this);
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
    public const string GainEffect = "gain_popup_effect";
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
        Component effect = EffectManager.GetInstance().PlayEffect(w.uiRoot == null ? null : w.uiRoot.transform, GainEffect);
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
