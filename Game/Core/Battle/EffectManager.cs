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
}
