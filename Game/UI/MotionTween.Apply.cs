// The apply steps: every step of a running tween eases its stores by
// `percentage` and writes the result to the object (or, for a value tween,
// into "onsteparg"). Moves and turns of an object with a rigid body are
// handed to the body.
//
// The colour holders (GUI texture, GUI text, renderer materials, light) and
// the audio source are reached through the engine calls at the end of this
// file, one small member per engine class, each answering "not here" when
// the object has no such component.
using NuvraEngine;

public partial class MotionTween
{
    private float Ease(float s, float e) { return easeCurve(s, e, percentage); }

    private Vector3 Ease(Vector3 s, Vector3 e)
    {
        // Only a curve of the list takes the direct calls: Jolt has none, and
        // a curve set from outside keeps its delegate.
        if ((object)easeCurve != null && (object)easeCurve == (object)kindsCurve)
        {
            float t = percentage;
            EaseKind kind = easeKind;
            if (kind == EaseKind.Linear)
            {
                // CurveLinear's own arithmetic, its clamp made once for the
                // three parts.
                double c = Mathf.Clamp01(t);
                return new Vector3((float)(s.x + (e.x - s.x) * c), (float)(s.y + (e.y - s.y) * c), (float)(s.z + (e.z - s.z) * c));
            }
            return new Vector3(EaseByKind(kind, s.x, e.x, t), EaseByKind(kind, s.y, e.y, t), EaseByKind(kind, s.z, e.z, t));
        }
        return new Vector3(Ease(s.x, e.x), Ease(s.y, e.y), Ease(s.z, e.z));
    }

    // ---- feed, tint, sound, oneshot --------------------------------------

    private void ApplyScalarFeed()
    {
        floatStore[2] = Ease(floatStore[0], floatStore[1]);
        arguments["onsteparg"] = floatStore[2];
        if (percentage == 1f) arguments["onsteparg"] = floatStore[1];
    }

    private void ApplyPlanarFeed()
    {
        vec2Store[2] = new Vector2(Ease(vec2Store[0].x, vec2Store[1].x), Ease(vec2Store[0].y, vec2Store[1].y));
        arguments["onsteparg"] = vec2Store[2];
        if (percentage == 1f) arguments["onsteparg"] = vec2Store[1];
    }

    private void ApplySpatialFeed()
    {
        vec3Store[2] = Ease(vec3Store[0], vec3Store[1]);
        arguments["onsteparg"] = vec3Store[2];
        if (percentage == 1f) arguments["onsteparg"] = vec3Store[1];
    }

    private Color EaseColour(Color s, Color e)
    {
        return new Color(Ease(s.r, e.r), Ease(s.g, e.g), Ease(s.b, e.b), Ease(s.a, e.a));
    }

    private void ApplyTintFeed()
    {
        colorStore[0, 2] = EaseColour(colorStore[0, 0], colorStore[0, 1]);
        arguments["onsteparg"] = colorStore[0, 2];
        if (percentage == 1f) arguments["onsteparg"] = colorStore[0, 1];
    }

    private void ApplyRegionFeed()
    {
        Rect s = rectStore[0], e = rectStore[1];
        rectStore[2] = new Rect(Ease(s.x, e.x), Ease(s.y, e.y), Ease(s.width, e.width), Ease(s.height, e.height));
        arguments["onsteparg"] = rectStore[2];
        if (percentage == 1f) arguments["onsteparg"] = rectStore[1];
    }

    private void ApplyTint()
    {
        for (int i = 0; i < colorStore.GetLength(0); i++) colorStore[i, 2] = EaseColour(colorStore[i, 0], colorStore[i, 1]);
        WriteColours(gameObject, colorProperty, colorStore, 2);
        if (percentage == 1f) WriteColours(gameObject, colorProperty, colorStore, 1);
    }

    private void ApplySound()
    {
        vec2Store[2] = new Vector2(Ease(vec2Store[0].x, vec2Store[1].x), Ease(vec2Store[0].y, vec2Store[1].y));
        SetSoundLevel(soundSource, vec2Store[2]);
        if (percentage == 1f) SetSoundLevel(soundSource, vec2Store[1]);
    }

    private void ApplyOneShot() { }

    // ---- physics hand-over -------------------------------------------------

    // The positions before and after a step serve the physics move alone,
    // so a tween without a body reads neither.
    private void BeginPositionStep() { if (usesPhysics) preStepPosition = ownTransform.position; }

    private void EndPositionStep()
    {
        if (!usesPhysics) return;
        postStepPosition = ownTransform.position;
        ownTransform.position = preStepPosition;
        gameObject.rigidbody.MovePosition(postStepPosition);
    }

    private void BeginRotationStep() { if (usesPhysics) preStepPosition = ownTransform.eulerAngles; }

    private void EndRotationStep()
    {
        if (!usesPhysics) return;
        postStepPosition = ownTransform.eulerAngles;
        ownTransform.eulerAngles = preStepPosition;
        gameObject.rigidbody.MoveRotation(Quaternion.FromEulerDegrees(postStepPosition));
    }

    private void SetOwnPosition(Vector3 p)
    {
        if (useLocalSpace) ownTransform.localPosition = p;
        else ownTransform.position = p;
    }

    private void SetOwnRotation(Vector3 angles)
    {
        if (useLocalSpace) ownTransform.localRotation = Quaternion.FromEulerDegrees(angles);
        else ownTransform.rotation = Quaternion.FromEulerDegrees(angles);
    }

    // While the table has a focus, relative moves are made with the rotation
    // the object had at the start.
    private Vector3 HoldRotation(Vector3 startAngles)
    {
        Vector3 held = ownTransform.eulerAngles;
        if (Has("focus")) ownTransform.eulerAngles = startAngles;
        return held;
    }

    private void ReleaseRotation(Vector3 held)
    {
        if (Has("focus")) ownTransform.eulerAngles = held;
    }

    // ---- translate, size, turn, face -------------------------------------

    private void ApplyTranslateTarget()
    {
        BeginPositionStep();
        vec3Store[2] = Ease(vec3Store[0], vec3Store[1]);
        SetOwnPosition(vec3Store[2]);
        if (percentage == 1f) SetOwnPosition(vec3Store[1]);
        EndPositionStep();
    }

    private void ApplyTranslateOffset()
    {
        BeginPositionStep();
        Vector3 held = HoldRotation(vec3Store[4]);
        vec3Store[2] = Ease(vec3Store[0], vec3Store[1]);
        ownTransform.Translate(vec3Store[2] - vec3Store[3], moveSpace);
        vec3Store[3] = vec3Store[2];
        ReleaseRotation(held);
        EndPositionStep();
    }

    private void ApplyRoute()
    {
        BeginPositionStep();
        float t = easeCurve(0f, 1f, percentage);
        SetOwnPosition(routeCurve.PointAt(Mathf.Clamp(t, 0f, 1f)));
        if (Has("steer") && Arg<bool>("steer"))
        {
            float lead = ArgOr("lead", Defaults.routeLead);
            float t2 = easeCurve(0f, 1f, Mathf.Min(1f, (float)(percentage + lead)));
            arguments["focus"] = routeCurve.PointAt(Mathf.Clamp(t2, 0f, 1f));
            FocusGiven();
        }
        EndPositionStep();
    }

    private void ApplySize()
    {
        vec3Store[2] = Ease(vec3Store[0], vec3Store[1]);
        ownTransform.localScale = vec3Store[2];
        if (percentage == 1f) ownTransform.localScale = vec3Store[1];
    }

    private void ApplyTurnTarget()
    {
        BeginRotationStep();
        vec3Store[2] = Ease(vec3Store[0], vec3Store[1]);
        SetOwnRotation(vec3Store[2]);
        if (percentage == 1f) SetOwnRotation(vec3Store[1]);
        EndRotationStep();
    }

    private void ApplyTurnOffset()
    {
        BeginRotationStep();
        vec3Store[2] = Ease(vec3Store[0], vec3Store[1]);
        ownTransform.Rotate(vec3Store[2] - vec3Store[3], moveSpace);
        vec3Store[3] = vec3Store[2];
        EndRotationStep();
    }

    private void ApplyFace()
    {
        vec3Store[2] = Ease(vec3Store[0], vec3Store[1]);
        SetOwnRotation(vec3Store[2]);
    }

    // ---- jitter, jolt ----------------------------------------------------

    private Vector3 ShakeOffset()
    {
        float d = (float)(1f - percentage);
        Vector3 a = vec3Store[1];
        float x = Random.Range(-(a.x * d), a.x * d);
        float y = Random.Range(-(a.y * d), a.y * d);
        float z = Random.Range(-(a.z * d), a.z * d);
        return new Vector3(x, y, z);
    }

    private static float Punch(float amplitude, float t, float kept)
    {
        if (amplitude > 0f) return JoltWave(amplitude, t);
        if (amplitude < 0f) return -JoltWave(-amplitude, t);
        return kept;
    }

    private Vector3 PunchOffset()
    {
        Vector3 a = vec3Store[1], kept = vec3Store[2];
        return new Vector3(Punch(a.x, percentage, kept.x), Punch(a.y, percentage, kept.y), Punch(a.z, percentage, kept.z));
    }

    private void ApplyJitterLocation()
    {
        BeginPositionStep();
        SetOwnPosition(vec3Store[0]);
        vec3Store[2] = ShakeOffset();
        SetOwnPosition(vec3Store[0] + vec3Store[2]);
        EndPositionStep();
    }

    private void ApplyJitterSize()
    {
        ownTransform.localScale = vec3Store[0];
        vec3Store[2] = ShakeOffset();
        ownTransform.localScale = ownTransform.localScale + vec3Store[2];
    }

    private void ApplyJitterOrientation()
    {
        BeginRotationStep();
        ownTransform.eulerAngles = vec3Store[0];
        vec3Store[2] = ShakeOffset();
        ownTransform.Rotate(vec3Store[2], moveSpace);
        EndRotationStep();
    }

    private void ApplyJoltLocation()
    {
        BeginPositionStep();
        Vector3 held = HoldRotation(vec3Store[4]);
        vec3Store[2] = PunchOffset();
        ownTransform.Translate(vec3Store[2] - vec3Store[3], moveSpace);
        vec3Store[3] = vec3Store[2];
        ReleaseRotation(held);
        EndPositionStep();
    }

    private void ApplyJoltOrientation()
    {
        BeginRotationStep();
        vec3Store[2] = PunchOffset();
        ownTransform.Rotate(vec3Store[2] - vec3Store[3], moveSpace);
        vec3Store[3] = vec3Store[2];
        EndRotationStep();
    }

    private void ApplyJoltSize()
    {
        vec3Store[2] = PunchOffset();
        ownTransform.localScale = vec3Store[0] + vec3Store[2];
    }

    // ---- engine calls ------------------------------------------------------
    // Colour holders, tested in this order: GUI texture, GUI text (its
    // material), renderer (every material, by property name), light.

    // The screen fade's GUI texture (added by class name) and its texture.
    private static void AddGuiTexture(GameObject o) { if (o.guiTexture == null) o.AddComponent(typeof(GUITexture)); }
    private static void SetFadeTexture(GameObject o, Texture2D texture) { if (o.guiTexture != null) o.guiTexture.texture = texture; }

    private static bool ReadGuiTextureColour(GameObject o, out Color c)
    {
        GUITexture texture = o.guiTexture;
        c = texture != null ? texture.color : default(Color);
        return texture != null;
    }

    private static bool WriteGuiTextureColour(GameObject o, Color c)
    {
        GUITexture texture = o.guiTexture;
        if (texture == null) return false;
        texture.color = c;
        return true;
    }

    private static bool ReadGuiTextColour(GameObject o, out Color c)
    {
        GUIText text = o.guiText;
        c = text != null ? text.color : default(Color);
        return text != null;
    }

    private static bool WriteGuiTextColour(GameObject o, Color c)
    {
        GUIText text = o.guiText;
        if (text == null) return false;
        text.color = c;
        return true;
    }
    // A renderer: one colour per material of its list, under the property.
    private static Color[] ReadRendererColours(GameObject o, string property)
    {
        Renderer renderer = o.renderer;
        if (renderer == null) return null;
        Material[] materials = renderer.materials;
        Color[] colours = new Color[materials.Length];
        for (int i = 0; i < materials.Length; i++)
            colours[i] = materials[i] != null ? materials[i].GetColor(property) : default(Color);
        return colours;
    }

    // The renderer's material list is fetched anew for each row; a row past
    // a list that has shrunk since the tween started changes nothing.
    private static bool WriteRendererColour(GameObject o, int material, string property, Color c)
    {
        Renderer renderer = o.renderer;
        if (renderer == null) return false;
        Material[] materials = renderer.materials;
        if (material < materials.Length && materials[material] != null) materials[material].SetColor(property, c);
        return true;
    }

    private static bool ReadLightColour(GameObject o, out Color c)
    {
        Light light = o.light;
        c = light != null ? light.color : default(Color);
        return light != null;
    }

    private static bool WriteLightColour(GameObject o, Color c)
    {
        Light light = o.light;
        if (light == null) return false;
        light.color = c;
        return true;
    }

    // The audio source: x of a level is the volume, y the pitch.
    private static object SoundSourceOf(GameObject o)
    {
        AudioSource source = o.GetComponent<AudioSource>();
        return source != null ? source : null;
    }
    private static object AddSoundSource(GameObject o) { return o.AddComponent<AudioSource>(); }
    private static Vector2 SoundLevel(object source)
    {
        AudioSource s = source as AudioSource;
        return s != null ? new Vector2(s.volume, s.pitch) : new Vector2(1f, 1f);
    }
    private static void SetSoundLevel(object source, Vector2 volumeAndPitch)
    {
        AudioSource s = source as AudioSource;
        if (s == null) return;
        s.volume = volumeAndPitch.x;
        s.pitch = volumeAndPitch.y;
    }
    // Sets the clip, pitch and volume; answers the clip's playing time.
    private static float PrepareOneShot(object source, AudioClip clip, Vector2 volumeAndPitch)
    {
        AudioSource s = source as AudioSource;
        if (s == null || clip == null) return 0f;
        s.clip = clip;
        SetSoundLevel(s, volumeAndPitch);
        return clip.length;
    }
    private static void PlayClipOnce(object source)
    {
        AudioSource s = source as AudioSource;
        if (s != null && s.clip != null) s.PlayOneShot(s.clip);
    }

    // The colours of the first holder on the object; null when it has none.
    private static Color[] ReadColours(GameObject o, ColorProperty property)
    {
        Color c;
        if (ReadGuiTextureColour(o, out c)) return new[] { c };
        if (ReadGuiTextColour(o, out c)) return new[] { c };
        Color[] materials = ReadRendererColours(o, property.ToString());
        if (materials != null) return materials;
        if (ReadLightColour(o, out c)) return new[] { c };
        return null;
    }

    private static void WriteColours(GameObject o, ColorProperty property, Color[,] store, int column)
    {
        if (WriteGuiTextureColour(o, store[0, column])) return;
        if (WriteGuiTextColour(o, store[0, column])) return;
        bool renderer = false;
        for (int i = 0; i < store.GetLength(0); i++) renderer |= WriteRendererColour(o, i, property.ToString(), store[i, column]);
        if (renderer) return;
        WriteLightColour(o, store[0, column]);
    }

    // One colour to the first holder; a renderer's first material takes it
    // under the given property (its main colour by default).
    private static bool WriteFirstColour(GameObject o, Color c) { return WriteFirstColour(o, c, (ColorProperty)0); }

    private static bool WriteFirstColour(GameObject o, Color c, ColorProperty property)
    {
        if (WriteGuiTextureColour(o, c) || WriteGuiTextColour(o, c) || WriteRendererColour(o, 0, property.ToString(), c)) return true;
        return WriteLightColour(o, c);
    }
}
