// Turns a pushed fight into a battle report: teams, turns of step groups,
// round effects, final hit points, awards and result values. The whole
// message is read before anything changes; only a report that parsed whole
// becomes the battle scene's report, is credited and opens the battle scene.
using System;
using System.Collections.Generic;

public class BattleReportPort : PortBase
{
    public const int BattleScene = 3;
    public const int FighterLength = 8;

    // Set by a request that asks for a mission's fight (a mission's start,
    // a road's battle point); the next report is that fight and takes it.
    public static bool missionFightAsked;

    private static Action sceneChange;
    private static Action afterLoad;

    // A window a fight's reply opens before its report is played (the
    // cross-server fight's opponent view) holds the battle's scene until it
    // is open: a scene change in the middle of its open would leave it half
    // made, with the screen locked through the battle. The hold ends when
    // the window is open, or after HoldLimitMs whatever became of it.
    public const int HoldLimitMs = 3000;
    private static bool sceneHeld;
    private static bool changeWaiting;
    private static Timer holdTimer;

    public const string HoldLine = "battle: the scene waits for a window";
    public const string ReleaseLine = "battle: the scene goes on";

    public static void HoldScene()
    {
        Log.Debug(HoldLine);
        sceneHeld = true;
        if (holdTimer != null) TimerManager.get_Instance().RemoveTimer(holdTimer);
        holdTimer = TimerManager.get_Instance().CreateTimer(HoldLimitMs);
        holdTimer.SetOnTick(ReleaseScene);
        holdTimer.Start();
    }

    public static void ReleaseScene()
    {
        if (holdTimer != null) TimerManager.get_Instance().RemoveTimer(holdTimer);
        holdTimer = null;
        sceneHeld = false;
        if (!changeWaiting) return;
        Log.Debug(ReleaseLine);
        changeWaiting = false;
        if (sceneChange == null) sceneChange = ChangeScene;
        WindowManager.get_Instance().Defer(sceneChange);
    }

    private static readonly string[] KindTexts =
    {
        ProtocolLiterals.BattleKind1, ProtocolLiterals.BattleKind2, ProtocolLiterals.BattleKind3, ProtocolLiterals.BattleKind4,
        ProtocolLiterals.BattleKind5, ProtocolLiterals.BattleKind6, ProtocolLiterals.BattleKind7, ProtocolLiterals.BattleKind8,
        ProtocolLiterals.BattleKind9, ProtocolLiterals.BattleKind10, ProtocolLiterals.BattleKind11,
    };

    private static readonly string[] ModeTexts = { ProtocolLiterals.BattleMode1, ProtocolLiterals.BattleMode2, ProtocolLiterals.BattleMode3 };

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm[] kind = PushValues.Tuple(PushValues.Term(message, ProtocolLiterals.ArgumentKey), 2, "battle kind");
        Log.Debug(ProtocolLiterals.BattleLogPrefix + kind[0].GetValueText() + ProtocolLiterals.BattleLogSeparator + kind[1].GetValueText());
        ErlList bodyList = PushValues.Term(message, ProtocolLiterals.BattleBodyKey) as ErlList;
        if (bodyList == null) throw new ReplyFormatException("battle body is not a list but " + ReplyTerms.Kind(PushValues.Term(message, ProtocolLiterals.BattleBodyKey)));

        BattleReport r = new BattleReport();
        r.value4 = OptionalInt(message, ProtocolLiterals.BattleValue4Key);
        r.value1 = OptionalInt(message, ProtocolLiterals.BattleValue1Key);
        r.value2 = OptionalInt(message, ProtocolLiterals.BattleValue2Key);
        r.value3 = OptionalInt(message, ProtocolLiterals.BattleValue3Key);
        r.weighted1 = Weighted(PushValues.Array(message, ProtocolLiterals.BattleWeighted1Key));
        r.weighted2 = Weighted(PushValues.Array(message, ProtocolLiterals.BattleWeighted2Key));
        ErlTerm t;
        if ((t = PushValues.Scalar(message, ProtocolLiterals.BattleTextAKey)) != null) r.textA = t.GetValueText();
        if ((t = PushValues.Scalar(message, ProtocolLiterals.BattleTextBKey)) != null) r.textB = t.GetValueText();
        ErlArray named = PushValues.Array(message, ProtocolLiterals.BattleNamedKey);
        if (named != null) r.flags = ReadNamed(named);
        r.finalHp = new Dictionary<int, BattleHpInfo>();
        int kindValue = ApplyKind(r, kind);

        ReadBody(r, bodyList.value ?? new ErlTerm[0]);

        PrizeSample[] awards1 = ReadAwards1(PushValues.Array(message, ProtocolLiterals.BattleAward1Key));
        PrizeSample[] awards2 = ReadAwards2(PushValues.List(message, ProtocolLiterals.BattleAward2Key));
        Action payload = AwardPushPort.PreparePayload(PushValues.Term(message, ProtocolLiterals.ItemGainPush));
        if ((t = PushValues.Scalar(message, ProtocolLiterals.FollowUpKey)) != null)
        {
            r.followUp1 = PushValues.Int(t);
            ErlTerm flag = PushValues.Scalar(message, ProtocolLiterals.FollowUpFlagKey);
            r.followUpFlag = flag != null && flag.GetValueText() == ProtocolLiterals.FollowUpFlagOn;
            ErlTerm second = PushValues.Scalar(message, ProtocolLiterals.FollowUp2Key);
            r.followUp2 = second == null ? 0 : PushValues.Int(second);
        }

        r.missionBattle = missionFightAsked;
        missionFightAsked = false;
        BattleSceneController.report = r;
        if (kindValue != int.MinValue) BattleSceneController.kindValue.value = kindValue;
        if (sceneChange == null) sceneChange = ChangeScene;
        if (sceneHeld) changeWaiting = true;
        else WindowManager.get_Instance().Defer(sceneChange);
        r.awards1 = awards1;
        r.awards2 = awards2;
        Player player = PlayerManager.GetInstance().player;
        foreach (PrizeSample p in Concat(awards1, awards2)) player.CreditAward(p);
        if (payload != null) payload();
        if (message.Get(ProtocolLiterals.MissionProgressPushKey) != null)
        {
            MissionPushPort mission = PushDispatcher.get_Instance().FindPort(ProtocolLiterals.MissionStatePush) as MissionPushPort;
            if (mission != null)
                mission.ApplyProgress(PushValues.Term(message, ProtocolLiterals.ProgressFlagKey), PushValues.Term(message, ProtocolLiterals.ProgressValueKey));
        }
    }

    public static void ChangeScene()
    {
        LoadingWindow.loading = false;
        if (afterLoad == null) afterLoad = AfterLoad;
        SceneLoader.Instance.LoadSceneEx(BattleScene, true, null, afterLoad);
    }

    public static void AfterLoad()
    {
        WindowManager.get_Instance().OpenWindow<BattleWindow>();
        BackGroundWindow.HideNow();
    }

    private static int OptionalInt(ErlKVMessage m, string key)
    {
        ErlTerm t = PushValues.Scalar(m, key);
        return t == null ? 0 : PushValues.Int(t);
    }

    // [second, first] weighted by the beast training rates.
    private static int Weighted(ErlArray source)
    {
        if (source == null) return 0;
        ErlTerm[] e = PushValues.Tuple(source, 2, "battle weighted value");
        return BeastEvolveManager.TrainingBonus(PushValues.Int(e[1]), PushValues.Int(e[0]));
    }

    // Of two entries with one name, the one nearer the end wins.
    private static Dictionary<string, int> ReadNamed(ErlArray named)
    {
        Dictionary<string, int> map = new Dictionary<string, int>();
        ErlTerm[] e = named.value ?? new ErlTerm[0];
        for (int i = e.Length - 1; i >= 0; i--)
        {
            ErlTerm[] pair = PushValues.Tuple(e[i], 2, "battle named value");
            string name = pair[0].GetValueText();
            if (!map.ContainsKey(name)) map.Add(name, PushValues.Int(pair[1]));
        }
        return map;
    }

    // Sets the kind flags and the mode; returns the kind-8 value for the
    // battle scene, or int.MinValue for other kinds.
    private static int ApplyKind(BattleReport r, ErlTerm[] kind)
    {
        int k = Array.IndexOf(KindTexts, kind[0].GetValueText()) + 1;
        int kindValue = int.MinValue;
        switch (k)
        {
            case 1: r.typeFlagC = true; break;
            case 2: r.typeFlagB = true; break;
            case 3: r.typeFlagA = true; break;
            case 4: r.typeFlagF = true; break;
            case 5: r.typeFlagG = true; break;
            case 6: r.typeFlagI = true; break;
            case 7: r.typeFlagI = r.typeFlagJ = true; break;
            case 8:
                ErlTerm[] e = PushValues.Tuple(new ErlArray(kind), 4, "battle kind 8");
                r.typeFlagH = true;
                r.battleMode = PushValues.Int(e[1]);
                r.value2 = PushValues.Int(e[2]);
                kindValue = PushValues.Int(e[3]);
                break;
            case 10: r.typeFlagE = true; break;
            case 11: r.typeFlagD = true; break;
        }
        int mode = Array.IndexOf(ModeTexts, kind[1].GetValueText());
        if (mode >= 0) r.battleMode = mode + 1;
        return kindValue;
    }

    // The body arrives reversed: teams, opening actions, then triples of
    // actions, round effects and further actions, and the final result.
    private static void ReadBody(BattleReport r, ErlTerm[] wire)
    {
        ErlTerm[] body = Reversed(wire, "battle body");
        int count = body.Length;
        if (count < 2) throw new ReplyFormatException("battle body has " + count + " elements, needs 2");
        ReadTeams(r, body[0]);
        if (body[1] is ErlList)
        {
            r.openingActions = true;
            ReadActions(r, Reversed(body[1], "opening actions"), 0);
        }
        int last = 0;
        for (int j = 2; j < count - 1; j += 3)
        {
            int number = (j - 2) / 3 + 1;
            last = number;
            if (!IsEmpty(body[j])) ReadActions(r, Reversed(body[j], "round actions"), number);
            if (j + 1 < count - 1 && !IsEmpty(body[j + 1])) ReadRoundEffects(r, Reversed(body[j + 1], "round effects"), number);
            if (j + 2 < count - 1)
            {
                if (IsEmpty(body[j + 2])) break;
                ReadActions(r, Reversed(body[j + 2], "round actions"), number);
            }
        }
        MarkLastAction(r);
        BattleTurnRecord final = new BattleTurnRecord(last + 1);
        final.isFinal = true;
        r.turns.Add(final);
        ErlTerm[] result = PushValues.Elements(body[count - 1]);
        if (result == null || result.Length == 0) throw new ReplyFormatException("battle result is missing");
        r.battleKind = PushValues.Int(Value(PushValues.Tuple(result[0], 2, "battle result"), 1, "battle result"));
    }

    private static bool IsEmpty(ErlTerm t)
    {
        return t is ErlNil || (t is ErlList && (((ErlList)t).value == null || ((ErlList)t).value.Length == 0));
    }

    // The elements of a list, last first; the message itself is not changed.
    private static ErlTerm[] Reversed(ErlTerm list, string what)
    {
        if (!(list is ErlList) && !(list is ErlNil)) throw new ReplyFormatException(what + " is not a list but " + ReplyTerms.Kind(list));
        return Reversed(PushValues.Elements(list), what);
    }

    private static ErlTerm[] Reversed(ErlTerm[] e, string what)
    {
        ErlTerm[] r = (ErlTerm[])e.Clone();
        Array.Reverse(r);
        return r;
    }

    private static ErlTerm Value(ErlTerm[] e, int i, string what)
    {
        if (i >= e.Length || !ReplyTerms.IsScalar(e[i])) throw new ReplyFormatException(what + " lacks number " + i);
        return e[i];
    }

    private static int Arg(ErlTerm[] e, int i, string what) { return PushValues.Int(Value(e, i, what)); }

    private static void ReadTeams(BattleReport r, ErlTerm list)
    {
        ErlTerm[] entries = PushValues.Elements(list);
        if (entries == null || list is ErlArray) throw new ReplyFormatException("battle teams is not a list but " + ReplyTerms.Kind(list));
        r.ownTeamData = new BattleTeamData(1);
        r.enemyTeamData = new BattleTeamData(2);
        foreach (ErlTerm t in entries)
        {
            ErlTerm[] entry = PushValues.Tuple(t, 2, "battle team entry");
            BattleTeamMember f = ReadFighter(r, entry[1]);
            BattleTeamRecord record = new BattleTeamRecord { member = f };
            if (ReplyTerms.IsScalar(entry[0])) record.value = PushValues.Int(entry[0]);
            r.teamRecords.Add(record);
            BattleTeamData team = TeamOf(r, f.side);
            if (team == null) continue;
            if (f.leader) team.SetLeader(f);
            else team.AddFieldedMember(f);
        }
    }

    private static BattleTeamData TeamOf(BattleReport r, int side)
    {
        return side == 1 ? r.ownTeamData : side == 2 ? r.enemyTeamData : null;
    }

    // A leader's first element is a tuple holding its side.
    private static BattleTeamMember ReadFighter(BattleReport r, ErlTerm term)
    {
        ErlTerm[] d = PushValues.Tuple(term, FighterLength, "battle fighter");
        BattleTeamMember f = new BattleTeamMember();
        if (d[0] is ErlArray)
        {
            f.side = Arg(PushValues.Tuple(d[0], 1, "battle leader side"), 0, "battle leader side");
            f.leader = true;
        }
        else f.side = Arg(d, 0, "battle fighter");
        f.number1 = Arg(d, 1, "battle fighter");
        f.number2 = Arg(d, 2, "battle fighter");
        f.name = Value(d, 3, "battle fighter").GetValueText();
        f.number3 = Arg(d, 4, "battle fighter");
        f.number4 = Arg(d, 5, "battle fighter");
        f.text2 = Value(d, 6, "battle fighter").GetValueText();
        f.slot = Arg(d, 7, "battle fighter");
        if (!f.leader) f.lookedUpValue = r.GetFlag(f.name);
        return f;
    }

    private static void ReadActions(BattleReport r, ErlTerm[] steps, int number)
    {
        BattleTurnRecord round = new BattleTurnRecord(number);
        r.turns.Add(round);
        foreach (ErlTerm groupTerm in steps)
        {
            BattleStepGroupRecord group = new BattleStepGroupRecord();
            round.stepGroups.Add(group);
            foreach (ErlTerm element in Reversed(groupTerm, "battle step group"))
            {
                BattleStepRecord step = new BattleStepRecord();
                group.steps.Add(step);
                ErlArray tuple = element as ErlArray;
                if (tuple == null) continue;
                ErlTerm[] e = PushValues.Tuple(tuple, 2, "battle action");
                if (!(e[0] is ErlString)) throw new ReplyFormatException("battle action code is not a string but " + ReplyTerms.Kind(e[0]));
                step.code = e[0].GetValueText();
                ReadArguments(r, step, e[1]);
            }
        }
    }

    private static void ReadArguments(BattleReport r, BattleStepRecord a, ErlTerm argument)
    {
        string code = a.code;
        if (code == ProtocolLiterals.ActionCode13) { a.a3 = -7; return; }
        if (code == ProtocolLiterals.ActionCode14) { a.a3 = -8; return; }
        if (code == ProtocolLiterals.ActionCode15) { a.a3 = -9; a.a10 = PushValues.Int(Value(new[] { argument }, 0, "action 15")); return; }
        if (code == ProtocolLiterals.ActionCode16) { a.a3 = -10; a.a11 = PushValues.Int(Value(new[] { argument }, 0, "action 16")); return; }
        if (code == ProtocolLiterals.ActionCode17)
        {
            BattleTeamMember f = ReadFighter(r, argument);
            f.lookedUpValue = r.GetFlag(f.name);
            f.joined = true;
            a.joiningMember = f;
            (f.side == 1 ? r.ownTeamData : r.enemyTeamData).AddReserveMember(f);
            a.a3 = -6;
            return;
        }
        if (Array.IndexOf(PlainCodes, code) < 0) return;
        ErlTerm[] e = PushValues.Tuple(argument, 0, "action " + code + " arguments");
        string what = "action " + code;
        switch (Array.IndexOf(PlainCodes, code) + 1)
        {
            case 1:
                a.a1 = Arg(e, 0, what); a.a3 = Arg(e, 1, what); a.a5 = Arg(e, 2, what);
                if (e.Length < 4) throw new ReplyFormatException(what + " lacks its targets");
                a.targets = Ints(PushValues.Tuple(e[3], 0, what + " targets"), what);
                break;
            case 2:
                a.a1 = Arg(e, 0, what); a.a3 = Arg(e, 1, what); a.a5 = Arg(e, 2, what);
                a.targets = new[] { Arg(e, 3, what) }; a.a2 = Arg(e, 4, what);
                break;
            case 3:
                a.targets = new[] { Arg(e, 0, what) }; a.a7 = Arg(e, 1, what); a.a6 = Arg(e, 2, what);
                if (a.a7 == 1)
                {
                    BattleHpInfo hp;
                    if (!r.finalHp.TryGetValue(a.targets[0], out hp)) r.finalHp[a.targets[0]] = hp = new BattleHpInfo();
                    hp.total += a.a6;
                }
                break;
            case 4:
            case 5:
                a.a1 = Arg(e, 0, what); a.a3 = Arg(e, 1, what); a.a5 = Arg(e, 2, what); a.targets = new[] { Arg(e, 3, what) };
                break;
            case 6:
                a.targets = Ints(e, what);
                break;
            case 7:
                a.a1 = Arg(e, 0, what); a.targets = new[] { Arg(e, 1, what) };
                break;
            case 8:
                a.a1 = Arg(e, 0, what); a.a3 = a.a4 = Arg(e, 1, what); a.a5 = Arg(e, 2, what); a.targets = new[] { Arg(e, 3, what) };
                break;
            case 9:
                a.a1 = Arg(e, 0, what); a.a3 = Arg(e, 1, what); a.a5 = Arg(e, 2, what);
                if (e.Length < 5) throw new ReplyFormatException(what + " lacks its status list");
                a.statusEntries = ReadStatus(e[3], what);
                a.targets = new[] { Arg(e, 4, what) };
                break;
            case 10:
                a.targets = new[] { Arg(e, 0, what) }; a.a3 = Arg(e, 1, what); a.a5 = Arg(e, 2, what);
                break;
            case 11:
                a.targets = new[] { Arg(e, 0, what) }; a.a8 = Arg(e, 1, what); a.a9 = Arg(e, 2, what); a.a3 = Arg(e, 3, what); a.a5 = Arg(e, 4, what);
                break;
            case 12:
                a.a1 = Arg(e, 0, what); a.a5 = Arg(e, 1, what); a.a5 = Arg(e, 2, what);
                break;
        }
    }

    private static readonly string[] PlainCodes =
    {
        ProtocolLiterals.ActionCode1, ProtocolLiterals.ActionCode2, ProtocolLiterals.ActionCode3, ProtocolLiterals.ActionCode4,
        ProtocolLiterals.ActionCode5, ProtocolLiterals.ActionCode6, ProtocolLiterals.ActionCode7, ProtocolLiterals.ActionCode8,
        ProtocolLiterals.ActionCode9, ProtocolLiterals.ActionCode10, ProtocolLiterals.ActionCode11, ProtocolLiterals.ActionCode12,
    };

    private static int[] Ints(ErlTerm[] e, string what)
    {
        int[] v = new int[e.Length];
        for (int i = 0; i < e.Length; i++) v[i] = Arg(e, i, what);
        return v;
    }

    // The empty list, or [atom, int] tuples in the order received.
    private static BattleStatusEntry[] ReadStatus(ErlTerm list, string what)
    {
        if (IsEmpty(list)) return null;
        ErlList l = list as ErlList;
        if (l == null) throw new ReplyFormatException(what + " status is not a list but " + ReplyTerms.Kind(list));
        BattleStatusEntry[] entries = new BattleStatusEntry[l.value.Length];
        for (int i = 0; i < entries.Length; i++)
        {
            ErlTerm[] p = PushValues.Tuple(l.value[i], 2, what + " status");
            entries[i] = new BattleStatusEntry { name = p[0].GetValueText(), value = Arg(p, 1, what + " status") };
        }
        return entries;
    }

    // One action of the round-effects code holding the effects: a code-12
    // entry takes the entry after it as its first part, whatever its code,
    // and further entries while they are neither code 12 nor code 10.
    private static void ReadRoundEffects(BattleReport r, ErlTerm[] entries, int number)
    {
        List<BattleRoundEffect> effects = new List<BattleRoundEffect>();
        int i = 0;
        while (i < entries.Length)
        {
            string code = EffectCode(entries[i]);
            if (code == ProtocolLiterals.ActionCode12 || code == ProtocolLiterals.ActionCode10)
            {
                ErlTerm[] arg = EffectArgument(entries[i]);
                BattleRoundEffect effect = new BattleRoundEffect { code = code, valueA = Arg(arg, 1, "round effect"), valueB = Arg(arg, 2, "round effect") };
                effects.Add(effect);
                i++;
                if (code == ProtocolLiterals.ActionCode12)
                {
                    if (i >= entries.Length) throw new ReplyFormatException("round effect " + code + " ends the list without its part");
                    List<BattleRoundEffectPart> parts = new List<BattleRoundEffectPart> { Part(entries[i]) };
                    i++;
                    while (i < entries.Length)
                    {
                        string next = EffectCode(entries[i]);
                        if (next == ProtocolLiterals.ActionCode12 || next == ProtocolLiterals.ActionCode10) break;
                        parts.Add(Part(entries[i]));
                        i++;
                    }
                    effect.parts = parts.ToArray();
                }
            }
            else
            {
                Log.Debug(ProtocolLiterals.RoundEffectLine);
                i++;
            }
        }
        BattleTurnRecord round = new BattleTurnRecord(number);
        BattleStepGroupRecord group = new BattleStepGroupRecord();
        BattleStepRecord step = new BattleStepRecord();
        step.code = ProtocolLiterals.RoundEffectsCode;
        step.roundEffects = effects.ToArray();
        group.steps.Add(step);
        round.stepGroups.Add(group);
        r.turns.Add(round);
    }

    private static string EffectCode(ErlTerm entry)
    {
        ErlTerm[] e = PushValues.Tuple(entry, 2, "round effect");
        if (!(e[0] is ErlString)) throw new ReplyFormatException("round effect code is not a string but " + ReplyTerms.Kind(e[0]));
        return e[0].GetValueText();
    }

    private static ErlTerm[] EffectArgument(ErlTerm entry)
    {
        return PushValues.Tuple(((ErlArray)entry).value[1], 3, "round effect argument");
    }

    private static BattleRoundEffectPart Part(ErlTerm entry)
    {
        EffectCode(entry);
        ErlTerm[] arg = EffectArgument(entry);
        return new BattleRoundEffectPart { value1 = Arg(arg, 1, "round effect part"), value2 = Arg(arg, 2, "round effect part") };
    }

    // In the last step of the last round, the last action that is not a
    // hit-point change.
    private static void MarkLastAction(BattleReport r)
    {
        if (r.turns.Count == 0) return;
        BattleTurnRecord round = r.turns[r.turns.Count - 1];
        if (round.stepGroups.Count == 0) return;
        List<BattleStepRecord> steps = round.stepGroups[round.stepGroups.Count - 1].steps;
        for (int i = steps.Count - 1; i >= 0; i--)
        {
            if (steps[i].code == ProtocolLiterals.ActionCode3) continue;
            steps[i].lastAction = true;
            return;
        }
    }

    // Each element's text is an award id of the secret-realm table; ids it
    // does not know stay null and are credited to no one.
    private static PrizeSample[] ReadAwards1(ErlArray ids)
    {
        if (ids == null) return null;
        ErlTerm[] e = ids.value ?? new ErlTerm[0];
        PrizeSample[] awards = new PrizeSample[e.Length];
        for (int i = 0; i < e.Length; i++) awards[i] = GuildMijingAwardTable.GetInstance().GetPrize(Arg(e, i, "battle award id"));
        return awards;
    }

    // [type, "sid|num"] elements, built from their values so that a stray
    // separator cannot shift the fields; any other form is an empty award.
    private static PrizeSample[] ReadAwards2(ErlList list)
    {
        if (list == null) return null;
        ErlTerm[] e = list.value ?? new ErlTerm[0];
        PrizeSample[] awards = new PrizeSample[e.Length];
        for (int i = 0; i < e.Length; i++)
        {
            ErlTerm[] p = PushValues.Tuple(e[i], 2, "battle award");
            string[] rest = p[1].GetValueText().Split(ConfigManagerBase.FieldSeparator);
            if (rest.Length != 2)
            {
                awards[i] = PrizeSample.ConstructDefault();
                continue;
            }
            int sid, num;
            if (!GameUtil.TryParseInt(rest[0], out sid) || !GameUtil.TryParseInt(rest[1], out num) || num < 0)
                throw new ReplyFormatException("battle award " + i + " is no id and count: " + ReplyTerms.Kind(p[1]));
            awards[i] = PrizeSample.ConstructFromTypeName(p[0].GetValueText(), sid, num);
        }
        return awards;
    }

    private static IEnumerable<PrizeSample> Concat(PrizeSample[] a, PrizeSample[] b)
    {
        if (a != null) foreach (PrizeSample p in a) if (p != null) yield return p;
        if (b != null) foreach (PrizeSample p in b) if (p != null) yield return p;
    }
}
