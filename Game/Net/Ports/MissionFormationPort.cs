// Fetches both sides of the current mission's next fight: the player's first
// army with the server's hit-point overrides, and the enemy cards at their
// grid positions.
using System;
using System.Collections.Generic;

public class FormationEntry
{
    public int id = 1;
    public int maxHp;
    public int currentHp;
    public int third = -1;
}

public class MissionFormationPort : PortBase
{
    public const int OwnSlots = 10;
    public const int EnemyPositions = 15;

    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.MissionFormationCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey);
        if (!(value is ErlArray)) throw new ReplyFormatException("formation is not a tuple but " + ReplyTerms.Kind(value));
        ErlTerm[] sides = ReplyTerms.Tuple(value, 2, "formation");
        if (sides.Length != 2) throw new ReplyFormatException("formation has " + sides.Length + " sides");
        Mission mission = MissionManager.GetInstance().currentMission;
        if (mission == null) throw new ReplyFormatException("formation without a current mission");
        BattleFormationCard[] own = ReadSide(sides[0], true);
        BattleFormationCard[] enemy = ReadSide(sides[1], false);
        mission.firstFormation = own;
        mission.secondFormation = enemy;
        if (callback != null) callback();
    }

    public static BattleFormationCard[] ReadSide(ErlTerm list, bool own)
    {
        ErlTerm[] e = ReplyTerms.Elements(list, own ? "own side" : "enemy side");
        if (e.Length == 0) return own ? BuildOwnSide(null) : null;
        if (own)
        {
            FormationEntry[] entries = new FormationEntry[e.Length];
            for (int i = 0; i < e.Length; i++)
            {
                ErlTerm[] t = ReplyTerms.Tuple(e[i], 3, "own card");
                entries[i] = new FormationEntry
                {
                    id = ReplyTerms.Int(t[0], "own uid"), maxHp = ReplyTerms.Int(t[1], "own max hp"),
                    currentHp = ReplyTerms.Int(t[2], "own hp"),
                };
            }
            return BuildOwnSide(entries);
        }
        if (e.Length < EnemyPositions)
            throw new ReplyFormatException("enemy side has " + e.Length + " positions, needs " + EnemyPositions);
        FormationEntry[] grid = new FormationEntry[EnemyPositions];
        for (int i = 0; i < EnemyPositions; i++)
        {
            ErlArray place = e[i] as ErlArray;
            if (place == null || place.value == null || place.value.Length == 0 || !(place.value[0] is ErlArray)) continue;
            ErlTerm[] c = ReplyTerms.Tuple(place.value[0], 4, "enemy card");
            grid[i] = new FormationEntry
            {
                id = ReplyTerms.Int(c[0], "enemy sid"), maxHp = ReplyTerms.Int(c[1], "enemy max hp"),
                currentHp = ReplyTerms.Int(c[2], "enemy hp"), third = ReplyTerms.Int(c[3], "enemy third"),
            };
        }
        return BuildEnemySide(grid);
    }

    // Rows from the server may be shorter than the five slots.
    private static string UidAt(string[] uids, int i)
    {
        return uids != null && i < uids.Length ? uids[i] : null;
    }

    public static BattleFormationCard[] BuildOwnSide(FormationEntry[] entries)
    {
        BattleFormationCard[] slots = new BattleFormationCard[OwnSlots];
        Army army = ArmyManager.GetInstance().FirstArmy();
        if (army == null) return slots;
        StorageManager storage = StorageManager.GetInstance();
        FormationManager formations = FormationManager.GetInstance();
        for (int i = 0; i < Army.Slots; i++)
        {
            int position = formations.GetFormationPosition(army.formationSid, i);
            Card main = storage.GetCard(UidAt(army.mainUids, i));
            if (main != null) slots[i] = new BattleFormationCard(main, position);
            Card sub = storage.GetCard(UidAt(army.substituteUids, i));
            if (sub != null) slots[i + Army.Slots] = new BattleFormationCard(sub, position);
        }
        if (entries == null) return slots;
        foreach (BattleFormationCard slot in slots)
        {
            if (slot == null) continue;
            foreach (FormationEntry entry in entries)
            {
                if (entry.id.ToString() != slot.card.uid) continue;
                slot.maxHpOverride = entry.maxHp;
                slot.currentHpOverride = entry.currentHp;
                slot.thirdOverride = entry.third;
            }
        }
        return slots;
    }

    public static BattleFormationCard[] BuildEnemySide(FormationEntry[] grid)
    {
        List<BattleFormationCard> cards = new List<BattleFormationCard>();
        for (int i = 0; i < grid.Length; i++)
        {
            FormationEntry entry = grid[i];
            if (entry == null) continue;
            BattleFormationCard c = new BattleFormationCard(CardManager.GetInstance().CreateCardBySid(entry.id), i + 1);
            c.thirdOverride = entry.third;
            c.maxHpOverride = entry.maxHp;
            c.currentHpOverride = entry.currentHp;
            cards.Add(c);
        }
        return cards.ToArray();
    }
}
