// A gained amount counted up where the player sees it: first the part the
// player would have had without bonuses, then, after a short pause with
// the rate's animation, what the VIP level and the guild add; it shows the
// total rate, stays half a second and is given back to the effect manager.
using System.Collections;
using System.Globalization;
using NuvraEngine;

public class GainCountLabel : BehaviourBase
{
    public const float StageSpan = 0.3f;
    public const float FramesPerSecond = 53f;
    public const float PauseSpan = 0.2f;
    public const float ZStep = 0.1f;
    public const string CountPrefix = "+";
    public const string RateKey = "gain_rate";
    public const string PauseRoutineName = "PauseRoutine";
    // Kind 2 takes the guild's first bonus, kind 1 its second.
    public const int FirstBonusKind = 2;
    public const int SecondBonusKind = 1;

    public object anchor;
    // The picture that captions the count: the gained kind's symbol.
    public UIAtlasSprite kindIcon;
    public static readonly string[] KindIconSprites = { "", "sym_star", "sym_coin" };
    public UITextLabel countLabel;
    public UITextLabel rateLabel;
    public float stageTimer = StageSpan;
    public int total;
    public int basePart;
    public float lingerTime = 0.5f;
    public long shown;
    public int baseStep;
    public int bonusStep;
    public int kind;
    public float bonusRate;
    public int stage;
    [System.NonSerialized] public bool released;

    protected virtual int VipLevel()
    {
        Player me = PlayerManager.GetInstance().player;
        return me == null ? 0 : me.vipLevel;
    }

    protected virtual int VipBonus()
    {
        VipSample vip = VipManager.GetInstance().GetVipSample(VipLevel());
        return vip == null ? 0 : vip.GetGainBonus();
    }

    protected virtual int GuildBonusPercent(int gainKind)
    {
        GuildManager guild = GuildManager.GetInstance();
        if (guild == null) return 0;
        if (gainKind == FirstBonusKind) return guild.GetFirstBonusPercent();
        if (gainKind == SecondBonusKind) return guild.GetSecondBonusPercent();
        return 0;
    }

    public void Init(int kind, object anchor, int total)
    {
        this.kind = kind;
        this.anchor = anchor;
        this.total = total;
        if (kindIcon != null)
        {
            bool known = kind > 0 && kind < KindIconSprites.Length;
            kindIcon.gameObject.SetActive(known);
            if (known) kindIcon.spriteName = KindIconSprites[kind];
        }
        bonusRate = 0f;
        bonusRate += GuildBonusPercent(kind) * 0.01f;
        if (VipLevel() > 0)
        {
            bonusRate += VipBonus() * 0.0001f;
            basePart = (int)(total / (1.0 + bonusRate));
            bonusStep = System.Math.Max(1, (int)((total - basePart) / (stageTimer * FramesPerSecond)));
        }
        else basePart = total;
        baseStep = System.Math.Max(1, (int)(basePart / (stageTimer * FramesPerSecond)));
    }

    // The rate shows only where something adds to the gain.
    public void ShowRate()
    {
        if (rateLabel == null || kind != FirstBonusKind && kind != SecondBonusKind) return;
        if (VipLevel() <= 0 && GuildBonusPercent(kind) <= 0) return;
        rateLabel.text = TextTableManager.GetInstance().GetText(RateKey) + (1 + bonusRate).ToString(CultureInfo.InvariantCulture);
    }

    public void SetLocalPosition(Vector3 p) { transform.localPosition = p; }

    public void SetLocalScale(Vector3 s) { transform.localScale = s; }

    public void Update() { Step(Time.deltaTime); }

    // One frame: a counting step, then the lingering.
    public void Step(float dt)
    {
        if (released) return;
        switch (stage)
        {
            case 0:
                if (stageTimer > 0f)
                {
                    stageTimer -= dt;
                    shown = System.Math.Min(shown + baseStep, basePart);
                    MoveAlongZ();
                }
                else
                {
                    shown = basePart;
                    stage = 1;
                    stageTimer = StageSpan;
                    StartPause();
                }
                break;
            case 1:
                return;
            case 2:
                if (VipLevel() == 0)
                {
                    stage = 3;
                    return;
                }
                if (stageTimer > 0f)
                {
                    stageTimer -= dt;
                    shown = System.Math.Min(shown + bonusStep, total);
                }
                else
                {
                    shown = total;
                    stage = 3;
                }
                break;
        }
        if (countLabel != null) countLabel.text = CountPrefix + shown.ToString(CultureInfo.InvariantCulture);
        if (stage != 3) return;
        lingerTime -= dt;
        if (lingerTime <= 0f)
        {
            released = true;
            Release();
        }
    }

    protected virtual void MoveAlongZ() { transform.localPosition += new Vector3(0f, 0f, ZStep); }

    protected virtual void StartPause() { StartCoroutine(PauseRoutineName); }

    public IEnumerator PauseRoutine()
    {
        Animation a = rateLabel == null ? null : rateLabel.GetComponent<Animation>();
        if (a != null) a.Play();
        yield return new WaitForSeconds(PauseSpan);
        stage = 2;
    }

    protected virtual void Release()
    {
        EffectManager effects = EffectManager.GetInstance();
        if (effects != null) effects.ReleaseEffect(this);
        else Destroy(gameObject);
    }
}
