// Engine sprites in the toolkit, in the running player: sprite-asset images
// (pixel-perfect sizes, trimmed margins and flips, tiling, borders, shaders,
// the pending sprite) and a frame animator that steps an image on game time
// next to one that drives a sprite renderer. The pictures are painted here.
// Logs "toolkit sprite asset checks: N, M failed" after the build and
// "toolkit sprite asset frames: N, M failed" frames later.
using NuvraEngine;

namespace ToolkitTest
{
    public static class ToolkitSpriteAssetChecks
    {
        private static int failed;
        private static int count;
        private static UISpriteAssetImage pending;
        private static Sprite pendingStart, pendingNext;
        private static UISpriteFrameAnimator both;
        private static UISpriteAssetImage shown;
        private static UISpriteFrameAnimator shownAnimator;
        private static UISpriteAssetImage bothImage;

        private static void Check(bool ok, string what)
        {
            count++;
            if (ok) return;
            failed++;
            Debug.Log("toolkit check failed: " + what);
        }

        // Opaque inside [x0, x1) x [y0, y1), clear elsewhere.
        private static Texture2D Paint(int w, int h, int x0, int y0, int x1, int y1, Color32 inside)
        {
            Texture2D t = new Texture2D(w, h);
            Color32[] px = new Color32[w * h];
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    px[y * w + x] = inside;
            t.SetPixels32(px);
            t.Apply();
            return t;
        }

        // Each image at a depth of its own.
        private static UISpriteAssetImage Make(UIPanel on, Sprite s, float x, float y)
        {
            UISpriteAssetImage image = UIToolkitUtil.CreateWidget<UISpriteAssetImage>(on.gameObject);
            image.pivot = UIWidget.Pivot.BottomLeft;
            image.sprite = s;
            image.cachedTransform.localPosition = new Vector3(x, y, 0f);
            image.depth = 90 + count;
            return image;
        }

        private static Sprite Plain(Texture2D t, Rect r)
        {
            return Sprite.Create(t, r, new Vector2(0.5f, 0.5f), 100f, 0u, SpriteMeshType.FullRect);
        }

        public static void Run(UIPanel root)
        {
            failed = 0;
            count = 0;
            Color32 orange = new Color32(250, 140, 30, 255);
            Texture2D solid = Paint(64, 64, 0, 0, 64, 64, orange);

            UISpriteAssetImage odd = Make(root, Plain(solid, new Rect(0f, 0f, 33f, 20f)), -300f, 360f);
            odd.MakePixelPerfect();
            Check(odd.width == 34 && odd.height == 20, "a 33x20 sprite snaps to 34x20, not " + odd.width + "x" + odd.height);
            Check(odd.mainTexture == solid, "the image draws the sprite's texture");

            // Opaque from x 8 to 40 and y 16 to 48 of 64: the fitted mesh trims
            // the clear margins, 24 on the right and 16 above.
            Texture2D framed = Paint(64, 64, 8, 16, 40, 48, new Color32(60, 200, 220, 255));
            Sprite trimmed = Sprite.Create(framed, new Rect(0f, 0f, 64f, 64f), new Vector2(0.5f, 0.5f));
            UISpriteAssetImage cut = Make(root, trimmed, -200f, 300f);
            cut.MakePixelPerfect();
            Vector4 d = cut.drawingDimensions;
            Rect tr = trimmed.textureRect;
            Vector2 off = trimmed.textureRectOffset;
            float right = Mathf.Round(64f - tr.width - off.x), top = Mathf.Round(64f - tr.height - off.y);
            Check(tr.width < 64f && d == new Vector4(Mathf.Round(off.x), Mathf.Round(off.y), 64f - right, 64f - top),
                  "a trimmed sprite draws only its opaque part: " + d + " for " + tr + " at " + off);
            Check(Mathf.Abs(d.x - 8f) <= 2f && Mathf.Abs(64f - d.z - 24f) <= 2f, "the margins are about 8 and 24: " + d);
            UISpriteAssetImage mirrored = Make(root, trimmed, -100f, 300f);
            mirrored.MakePixelPerfect();
            mirrored.flip = UIImageBase.Flip.Horizontal;
            Vector4 m = mirrored.drawingDimensions;
            Check(m.x == right && m.z == 64f - Mathf.Round(off.x) && m.y == d.y, "a mirrored trimmed sprite swaps its side margins: " + m);
            mirrored.type = UIImageBase.Type.Tiled;
            Check(mirrored.drawingDimensions == new Vector4(0f, 0f, 64f, 64f), "a tiled sprite covers the whole widget");
            mirrored.type = UIImageBase.Type.Simple;

            // A sliced 16x16 sprite with a border of 4: the middle 8x8 texels.
            UISpriteAssetImage sliced = Make(root, Plain(solid, new Rect(16f, 16f, 16f, 16f)), 0f, 300f);
            sliced.type = UIImageBase.Type.Sliced;
            sliced.border = new Vector4(4f, 4f, 4f, 4f);
            Rect outer, inner;
            UISpriteAssetImage.ComputeUVRects(sliced.sprite.textureRect, sliced.border, 64, 64, out outer, out inner);
            Check(outer == new Rect(0.25f, 0.25f, 0.25f, 0.25f) && inner == new Rect(20f / 64f, 20f / 64f, 8f / 64f, 8f / 64f),
                  "a bordered 16x16 sprite's inner rectangle is its middle 8x8: " + outer + " " + inner);
            Check(sliced.minWidth == 8 && sliced.minHeight == 8, "the border keeps the sliced image at least 8x8");
            sliced.SetDimensions(64, 64);
            sliced.MakePixelPerfect();
            Check(sliced.width == 64 && sliced.height == 64, "a sliced image with a border keeps its size");

            Shader colored = Shader.Find("UIToolkit/Colored");
            Check(colored != null && odd.shader == colored && !odd.premultipliedAlpha,
                  "without material or shader the toolkit's coloured shader is used");
            odd.shader = Shader.Find("UIToolkit/Premultiplied Colored");
            Check(odd.premultipliedAlpha, "a premultiplied shader is answered as premultiplied");
            odd.material = new Material(colored);
            Check(odd.shader == colored && !odd.premultipliedAlpha, "a material's shader wins over the image's");

            // The pending sprite: the current one changes nothing, another is
            // taken at the next update; a direct set discards a pending one.
            pendingStart = Plain(solid, new Rect(0f, 0f, 8f, 8f));
            pendingNext = Plain(framed, new Rect(8f, 16f, 32f, 32f));
            pending = Make(root, pendingNext, 100f, 300f);
            pending.SetDimensions(32, 32);
            pending.pendingSprite = pendingNext;
            pending.sprite = pendingStart;
            Check(pending.pendingSprite == null, "setting the sprite drops a pending one");
            pending.pendingSprite = pendingStart;

            // Frames cut from a strip of three colours, on game time, shown in the
            // image; and an object with both a renderer and an image, where
            // only the renderer is driven.
            Texture2D strip = new Texture2D(64, 16);
            Color32[] px = new Color32[64 * 16];
            Color32[] colours = { new Color32(230, 50, 50, 255), new Color32(50, 200, 80, 255), new Color32(60, 90, 230, 255) };
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 48; ++x)
                    px[y * 64 + x] = colours[x / 16];
            strip.SetPixels32(px);
            strip.Apply();
            // More frames than the updates before the check: no wrap back.
            Sprite[] frames = new Sprite[12];
            for (int i = 0; i < frames.Length; ++i) frames[i] = Plain(strip, new Rect(16f * (i % 3), 0f, 16f, 16f));
            shown = Make(root, frames[0], 200f, 300f);
            shown.SetDimensions(48, 48);
            shownAnimator = shown.gameObject.AddComponent<UISpriteFrameAnimator>();
            shownAnimator.frames = frames;
            shownAnimator.framesPerSecond = 60;
            shownAnimator.useRealTime = false;

            GameObject holder = new GameObject("SpriteFramesOnBoth");
            SpriteRenderer renderer = holder.AddComponent<SpriteRenderer>();
            renderer.enabled = false;
            bothImage = holder.AddComponent<UISpriteAssetImage>();
            both = holder.AddComponent<UISpriteFrameAnimator>();
            renderer.sprite = frames[0];
            both.frames = frames;
            both.framesPerSecond = 60;
            both.useRealTime = false;

            ButtonChecks(root, solid, framed);
            Debug.Log("toolkit sprite asset checks: " + count + ", " + failed + " failed");
        }

        // A push button on an engine-sprite image swaps the image's sprite
        // per state, and takes its enabled flag from a 2D collider when the
        // object has no 3D one.
        private static void ButtonChecks(UIPanel root, Texture2D solid, Texture2D framed)
        {
            Sprite normal = Plain(solid, new Rect(0f, 0f, 16f, 16f));
            Sprite hover = Plain(framed, new Rect(8f, 16f, 16f, 16f));
            Sprite off = Plain(solid, new Rect(16f, 16f, 16f, 16f));
            UISpriteAssetImage image = Make(root, normal, 260f, 360f);
            image.SetDimensions(16, 16);
            BoxCollider2D flat = image.gameObject.AddComponent<BoxCollider2D>();
            image.gameObject.SetActive(false);
            UIPushButton button = image.gameObject.AddComponent<UIPushButton>();
            button.hoverSprite = hover;
            button.disabledSprite = off;
            image.gameObject.SetActive(true);
            Check(button.spriteImage == image && button.atlasSprite == null && button.normalSprite == normal,
                "a button on a sprite image takes it as its image and its sprite as the normal one");
            Check(button.isEnabled, "an enabled 2D collider enables a button without a 3D one");
            button.SetState(UIStateTint.TintState.Hover, true);
            Check(image.sprite == hover, "the hover state shows the hover sprite");
            button.SetState(UIStateTint.TintState.Pressed, true);
            Check(image.sprite == hover, "a state without a sprite leaves the shown one");
            button.isEnabled = false;
            Check(!flat.enabled && !button.isEnabled && button.state == UIStateTint.TintState.Disabled && image.sprite == off,
                "disabling switches the 2D collider off and shows the disabled state's sprite");
            button.isEnabled = true;
            Check(flat.enabled && button.isEnabled && image.sprite == normal, "enabling switches it back on in the normal state");
            Sprite other = Plain(framed, new Rect(0f, 0f, 8f, 8f));
            button.normalSprite = other;
            Check(image.sprite == other, "a new normal sprite shows at once while the normal one is shown");
            NuvraEngine.Object.Destroy(image.gameObject);

            // A meter fading out switches its widgets' 2D colliders off with it.
            UISpriteAssetImage bar = Make(root, normal, 260f, 330f);
            BoxCollider2D barCollider = bar.gameObject.AddComponent<BoxCollider2D>();
            UIProgressMeter meter = bar.gameObject.AddComponent<UIProgressMeter>();
            meter.foregroundWidget = bar;
            meter.alpha = 0f;
            Check(!barCollider.enabled, "a meter at alpha 0 switches its widget's 2D collider off");
            meter.alpha = 1f;
            Check(barCollider.enabled, "and on again above 0.001");
            NuvraEngine.Object.Destroy(bar.gameObject);
        }

        // Some frames after the build.
        public static void CheckLater()
        {
            if (pending == null) return;
            failed = 0;
            count = 0;
            Check(pending.sprite == pendingStart && pending.pendingSprite == null,
                  "a pending sprite equal to the current one is cleared and changes nothing");
            pending.pendingSprite = pendingNext;
            pending.Update();
            Check(pending.sprite == pendingNext && pending.pendingSprite == null, "another pending sprite is taken at the update");
            SpriteRenderer r = both.GetComponent<SpriteRenderer>();
            Check(both.spriteRenderer == r && both.targetImage == bothImage, "the animator finds the renderer and the image");
            Check(both.frameIndex > 0 && r.sprite == both.frames[both.frameIndex], "the renderer shows the stepped frame " + both.frameIndex);
            Check(bothImage.sprite == null && bothImage.pendingSprite == null, "the image beside a renderer is left alone");
            int k = shownAnimator.frameIndex;
            Sprite now = shownAnimator.frames[k];
            Check(k > 0 && (shown.sprite == now || shown.pendingSprite == now), "the image takes the animator's frame " + k);
            // The engine's clock is not the run's virtual one: the frame the
            // last capture shows is pinned here. A pending frame is dropped
            // first, since setting the sprite the image already shows keeps it.
            shownAnimator.framesPerSecond = 0;
            shown.pendingSprite = null;
            shown.sprite = shownAnimator.frames[2];
            Debug.Log("toolkit sprite asset frames: " + count + ", " + failed + " failed");
        }
    }
}
