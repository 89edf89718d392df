// Creates the game's visual effects from prefabs and keeps the effect
// components it made, so scenes can remove them.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class EffectManager
{
    private const string MissingPrefabText = "effect prefab missing: ";

    // Loads a prefab by name; null when it is missing. The scene's prefab
    // loader installs itself here.
    public static Func<string, GameObject> prefabLoader = delegate { return null; };

    public readonly List<Component> effects = new List<Component>();
    public object further;

    public static EffectManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("EffectManager") as EffectManager;
    }

    public void Register(Component effect) { effects.Add(effect); }

    public void Remove(Component effect)
    {
        effects.Remove(effect);
        if (effect != null) NuvraEngine.Object.Destroy(effect.gameObject);
    }

    // Nothing, with a warning, for a missing prefab.
    public Component PlayEffect(Transform parent, string name)
    {
        GameObject prefab = prefabLoader(name);
        if (prefab == null)
        {
            Log.Warn(MissingPrefabText + name);
            return null;
        }
        return AttachEffect(parent, prefab);
    }

    public Component AttachEffect(Transform parent, GameObject prefab)
    {
        if (prefab == null) return null;
        GameObject made = (GameObject)NuvraEngine.Object.Instantiate(prefab);
        Transform t = made.transform;
        t.parent = parent;
        t.localPosition = Vector3.zero;
        t.localScale = Vector3.one;
        Register(t);
        return t;
    }

    // A load that finishes later: the loaded prefab is attached under the
    // stored parent and handed to the stored callback once.
    public sealed class PendingEffect
    {
        public readonly string name;
        public readonly Transform parent;
        private Action<Component> callback;
        private readonly Func<Transform, GameObject, Component> attach;

        public PendingEffect(string name, Transform parent, Action<Component> callback, Func<Transform, GameObject, Component> attach)
        {
            this.name = name;
            this.parent = parent;
            this.callback = callback;
            this.attach = attach;
        }

        public void OnLoaded(GameObject prefab)
        {
            if (prefab == null)
            {
                Log.Error(MissingPrefabText + name, null);
                return;
            }
            Component made = attach(parent, prefab);
            Action<Component> call = callback;
            callback = null;
            if (call != null) call(made);
        }
    }

    public PendingEffect PlayEffectLater(Transform parent, string name, Action<Component> callback)
    {
        return new PendingEffect(name, parent, callback, AttachEffect);
    }

    // Loads a prefab from a named bundle; null when it is missing.
    public static Func<string, string, GameObject> bundlePrefabLoader = delegate { return null; };

    // The resource manager's loads that finish later; until it lands they
    // finish at once through the prefab loader.
    public static Action<string, Action<GameObject>> asyncPrefabLoader = delegate(string name, Action<GameObject> done) { done(prefabLoader(name)); };
    public static Action<string, Action<GameObject>> asyncEffectLoader = delegate(string name, Action<GameObject> done) { done(prefabLoader(name)); };

    // As PlayEffect, from a bundle; a missing prefab is an error there.
    public Component PlayEffectFrom(Transform parent, string name, string bundle)
    {
        GameObject prefab = bundlePrefabLoader(name, bundle);
        if (prefab == null)
        {
            Log.Error(MissingPrefabText + name, null);
            return null;
        }
        return AttachEffect(parent, prefab);
    }

    // The loaded prefab reaches the callback; a missing one is logged and
    // calls nothing.
    public void LoadPrefabAsync(string name, Action<GameObject> callback)
    {
        asyncPrefabLoader(name, Deliver(name, callback));
    }

    public void LoadEffectAsync(string name, Action<GameObject> callback)
    {
        asyncEffectLoader(name, Deliver(name, callback));
    }

    // The effect is attached under parent once it has loaded, and the new
    // effect reaches the callback.
    public void PlayEffectAsync(Transform parent, string name, Action<Component> callback)
    {
        asyncEffectLoader(name, PlayEffectLater(parent, name, callback).OnLoaded);
    }

    private static Action<GameObject> Deliver(string name, Action<GameObject> callback)
    {
        Action<GameObject> call = callback;
        return delegate(GameObject prefab)
        {
            if (prefab == null)
            {
                Log.Error(MissingPrefabText + name, null);
                return;
            }
            Action<GameObject> once = call;
            call = null;
            if (once != null) once(prefab);
        };
    }

    // --- effects over battle units, placed in the UI ---

    // Offsets of the effects over units and transforms.
    public static readonly Vector3 OverUnitOffset = new Vector3(0, 0.2f, 0);
    public static readonly Vector3 OverUnitSmallOffset = new Vector3(0, 0.2f, 0.2f);
    public static readonly Vector3 OverUnitTinyOffset = new Vector3(0, 0.1f, 0.2f);
    public static readonly Vector3 IconNumberLift = new Vector3(0, 0.2f, 0);

    // The battle camera's world-to-screen and the UI camera's screen-to-world
    // conversions; the battle scene installs them with its cameras.
    public static Func<Vector3, Vector3> battleWorldToScreen = delegate(Vector3 p) { return p; };
    public static Func<Vector3, Vector3> uiScreenToWorld = delegate(Vector3 p) { return p; };

    // The UI point over a world point: the point plus the offset, seen by the
    // battle camera, then placed by the UI camera.
    public static Vector3 UiPointOver(Vector3 world, Vector3 offset)
    {
        return uiScreenToWorld(battleWorldToScreen(world + offset));
    }

    // The offset over a unit or transform at the given depth.
    public static Vector3 DepthOffset(float depth)
    {
        return new Vector3(OverUnitOffset.x, OverUnitOffset.y, depth);
    }
}
