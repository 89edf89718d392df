// The record in which every strength figure of a card travels: five
// attribute values and their five percent bonuses. The effective values are
// worked out in double precision, since single precision turns 1000 at
// +0.7 % into 1007 where the game's figure is 1006.
using System;

public class CardAttr
{
    public int attack;
    public int hp;
    public int defense;
    public int magic;
    public int agile;
    public float attackPercent;
    public float hpPercent;
    public float defensePercent;
    public float magicPercent;
    public float agilePercent;

    public void Add(CardAttr other)
    {
        if (other == null) return;
        AddBase(other);
        AddPercent(other);
    }

    public void AddBase(CardAttr other)
    {
        if (other == null) return;
        attack = Sum(attack, other.attack);
        hp = Sum(hp, other.hp);
        defense = Sum(defense, other.defense);
        magic = Sum(magic, other.magic);
        agile = Sum(agile, other.agile);
    }

    public void AddPercent(CardAttr other)
    {
        if (other == null) return;
        attackPercent = (float)((double)attackPercent + (double)other.attackPercent);
        hpPercent = (float)((double)hpPercent + (double)other.hpPercent);
        defensePercent = (float)((double)defensePercent + (double)other.defensePercent);
        magicPercent = (float)((double)magicPercent + (double)other.magicPercent);
        agilePercent = (float)((double)agilePercent + (double)other.agilePercent);
    }

    public int GetAttack() { return Effective(attack, attackPercent); }
    public int GetHp() { return Effective(hp, hpPercent); }
    public int GetDefense() { return Effective(defense, defensePercent); }
    public int GetMagic() { return Effective(magic, magicPercent); }
    public int GetAgile() { return Effective(agile, agilePercent); }

    // The five effective values in the order hp, attack, defense, magic,
    // agility.
    public int[] GetFive() { return new[] { GetHp(), GetAttack(), GetDefense(), GetMagic(), GetAgile() }; }

    public int GetValue(AttrType type)
    {
        AttrKeys.Check((int)type);
        switch (type)
        {
            case AttrType.Attack: return attack;
            case AttrType.Hp: return hp;
            case AttrType.Defense: return defense;
            case AttrType.Magic: return magic;
            default: return agile;
        }
    }

    public void AddValue(AttrType type, int value)
    {
        AttrKeys.Check((int)type);
        switch (type)
        {
            case AttrType.Attack: attack = Sum(attack, value); break;
            case AttrType.Hp: hp = Sum(hp, value); break;
            case AttrType.Defense: defense = Sum(defense, value); break;
            case AttrType.Magic: magic = Sum(magic, value); break;
            default: agile = Sum(agile, value); break;
        }
    }

    public void AddPercentValue(AttrType type, double value)
    {
        AttrKeys.Check((int)type);
        switch (type)
        {
            case AttrType.Attack: attackPercent = (float)(attackPercent + value); break;
            case AttrType.Hp: hpPercent = (float)(hpPercent + value); break;
            case AttrType.Defense: defensePercent = (float)(defensePercent + value); break;
            case AttrType.Magic: magicPercent = (float)(magicPercent + value); break;
            default: agilePercent = (float)(agilePercent + value); break;
        }
    }

    // value * (100 + percent) / 100, truncated toward zero; a result beyond
    // the 32-bit range is held at its end instead of wrapping.
    public static int Effective(int value, float percent)
    {
        double v = (double)(float)value * ((double)percent + 100.0) / 100.0;
        return Saturate(v);
    }

    public static int Saturate(double v)
    {
        if (double.IsNaN(v)) return 0;
        if (v >= int.MaxValue) return int.MaxValue;
        if (v <= int.MinValue) return int.MinValue;
        return (int)v;
    }

    private static int Sum(int a, int b)
    {
        long s = (long)a + b;
        return s > int.MaxValue ? int.MaxValue : s < int.MinValue ? int.MinValue : (int)s;
    }
}
