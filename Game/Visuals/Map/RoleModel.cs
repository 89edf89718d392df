// A 3D role: the player's figure on the mission map and the role previews
// of some windows. Controllers give it animation commands and never name a
// clip; it hangs two equipment models on its mounts and shows its particles
// and special-chapter extras with the clips that call for them. A map
// walker of other players also dresses it for the node it stands on.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class RoleModel : BehaviourBase
{
    public const string MoveClip = "run";
    public const string IdleClip = "stand";
    public const string IdleVariationClip = "stand_ex";
    public const string ClipC = "attack";
    public const string ClipD = "hurt";
    public const string ClipF = "win";
    // Handlers on the model's components that hear a clip's end.
    public const string IdleEndedMethod = "OnIdleClipEnded";
    public const string ClipCEndedMethod = "OnAttackClipEnded";
    public const float IdleEventLead = 0.2f;
    public const float ClipCEventLead = 0.1f;
    public const float FadeLength = 0.3f;
    public const int MoveSound = 137;

    public const string EffectPrefab = "Mission/role_effect";
    public const string MountAPrefix = "weapon_";
    public const string MountBPrefix = "shield_";
    public const char ResourceSeparator = '/';
    public const string MissingEquipLine = "role model: no equipment model on ";

    public new Animation animation;
    public Transform mountA;
    public Transform mountB;
    public ParticleSystem[] particles;
    public GameObject[] extras;
    [NonSerialized] public GameObject effectObject;

    // The landed map walker of other players dresses the model for its node.
    [NonSerialized] public MissionMapNode appearance;
    [NonSerialized] public bool walking;
    // The last command given, for whoever watches the model without clips.
    [NonSerialized] public string lastClip = "";

    public virtual void SetAppearance(MissionMapNode node) { appearance = node; }

    public virtual void PlayWalk()
    {
        walking = true;
        PlayMove();
    }

    public void Start() { AddClipEvents(); }

    // The clips' end events: a clip shared by several models gets each
    // (time, name) once, so a handler never runs twice for one end.
    private static readonly HashSet<string> addedEvents = new HashSet<string>();

    public void AddClipEvents()
    {
        if (animation == null) return;
        AddEndEvent(IdleVariationClip, IdleEventLead, IdleEndedMethod);
        AddEndEvent(ClipF, IdleEventLead, IdleEndedMethod);
        AddEndEvent(ClipC, ClipCEventLead, ClipCEndedMethod);
    }

    private void AddEndEvent(string clipName, float lead, string method)
    {
        AnimationClip clip = animation.GetClip(clipName);
        if (clip == null) return;
        float time = clip.length - lead;
        if (!addedEvents.Add(EventKey(clip.GetInstanceID(), time, method))) return;
        AnimationEvent e = new AnimationEvent();
        e.time = time;
        e.functionName = method;
        clip.AddEvent(e);
    }

    public static string EventKey(int clip, float time, string method)
    {
        return clip + ":" + time.ToString("R", System.Globalization.CultureInfo.InvariantCulture) + ":" + method;
    }

    // Each call adds a set of equipment models under the mounts; the effect
    // object is made once.
    public void Equip(int kind, int grade)
    {
        if (effectObject == null)
        {
            GameObject prefab = LoadPrefab(EffectPrefab).prefab;
            if (prefab != null)
            {
                effectObject = (GameObject)Instantiate(prefab);
                effectObject.SetActive(false);
                Attach(effectObject.transform, transform);
            }
        }
        EquipMount(mountA, MountAPrefix, kind, grade);
        EquipMount(mountB, MountBPrefix, kind, grade);
    }

    private void EquipMount(Transform mount, string prefix, int kind, int grade)
    {
        if (mount == null) return;
        string resource = PlayerManager.GetInstance().GetEquipModelName(kind, grade);
        string asset = prefix + AfterLastSeparator(resource);
        GameObject prefab = LoadPrefabEx(resource, asset).prefab;
        if (prefab == null)
        {
            Debug.LogWarning(MissingEquipLine + gameObject.name + ": " + resource + " " + asset);
            return;
        }
        Attach(((GameObject)Instantiate(prefab)).transform, mount);
    }

    public static string AfterLastSeparator(string resource)
    {
        if (resource == null) return "";
        int at = resource.LastIndexOf(ResourceSeparator);
        return at < 0 ? resource : resource.Substring(at + 1);
    }

    private static void Attach(Transform child, Transform parent)
    {
        child.parent = parent;
        child.localPosition = Vector3.zero;
        child.localScale = Vector3.one;
        child.localRotation = Quaternion.identity;
    }

    public void PlayMove()
    {
        StopParticles();
        if (animation != null) animation.Stop();
        ShowExtras();
        Play(MoveClip);
        SoundManager.GetInstance().PlaySound(MoveSound);
    }

    public void PlayIdle()
    {
        walking = false;
        HideExtras();
        CrossFade(IdleClip);
    }

    public void PlayIdleVariation()
    {
        PlayParticles();
        CrossFade(IdleVariationClip);
    }

    // The end of the idle variation or of clip F, heard by the model's own
    // event: it stands again, rather than keep the clip's last pose.
    public void OnIdleClipEnded() { CrossFade(IdleClip); }

    public void PlayClipC() { Play(ClipC); }

    public void PlayClipD() { Play(ClipD); }

    public void PlayClipF() { CrossFade(ClipF); }

    private void Play(string clip)
    {
        lastClip = clip;
        if (animation != null) animation.Play(clip);
    }

    private void CrossFade(string clip)
    {
        lastClip = clip;
        if (animation != null) animation.CrossFade(clip, FadeLength, PlayMode.StopSameLayer);
    }

    public void PlayParticles()
    {
        if (particles == null) return;
        foreach (ParticleSystem p in particles)
        {
            p.Play();
            p.gameObject.SetActive(true);
        }
    }

    public void StopParticles()
    {
        if (particles == null) return;
        foreach (ParticleSystem p in particles) p.Stop(true);
    }

    // Extras show only on the special chapter's stretch the scene names.
    public void ShowExtras()
    {
        Mission mission = MissionManager.GetInstance().currentMission;
        if (mission == null || mission.chapterKind != MissionManager.SpecialChapterKind || !MissionSceneController.IsInSpecialRange(0)) return;
        if (extras != null) foreach (GameObject o in extras) o.SetActive(true);
        if (effectObject != null) effectObject.SetActive(true);
    }

    public void HideExtras()
    {
        if (extras != null) foreach (GameObject o in extras) o.SetActive(false);
        if (effectObject != null) effectObject.SetActive(false);
    }
}
