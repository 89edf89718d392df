// One schema per generated table, in the field order of its table class.
using System.Collections.Generic;

namespace ConfigGen
{
    public static class Schemas
    {
        private const FieldType I = FieldType.Int;
        private const FieldType T = FieldType.Text;

        public static List<TableSchema> All()
        {
            List<TableSchema> all = new List<TableSchema>();

            all.Add(new TableSchema(TextTableManager.TableName, TableKind.Texts));

            all.Add(new TableSchema(LevelExpSampleManager.TableName, TableKind.Records)
                .F("exps", FieldType.LongList, null));

            TableSchema card = new TableSchema(CardSampleManager.TableName, TableKind.Records)
                .F("name", T, null).F("iconId", I, "0").F("pictureId", I, "0")
                .F("expCurveSid", I, "2").F("quality", I, "1").F("maxLevel", I, "60").F("number7", I, "0")
                .F("baseHp", I, "0").F("baseAttack", I, "0").F("baseDefence", I, "0").F("baseMagic", I, "0")
                .F("baseAgility", I, "0").F("hpGrowth", I, "0").F("attackGrowth", I, "0")
                .F("defenceGrowth", I, "0").F("magicGrowth", I, "0").F("agilityGrowth", I, "0")
                .F("text18", T, "").F("number19", I, "0").F("textList20", FieldType.TextList, "")
                .F("category", I, "0").F("numberList22", FieldType.IntList, "0").F("number23", I, "0")
                .F("number24", I, "0").F("cardType", I, "1").F("number26", I, "0")
                .F("skills", FieldType.SkillGroups, "-#-#-").F("breakthroughValues", FieldType.IntList, "0")
                .F("trainingValues", FieldType.IntList, "0,0,0,0,0").F("number30", I, "0").F("groupId", I, "0")
                .F("starCount", I, "1").F("number33", I, "1").F("text34", T, "");
            card.Find("expCurveSid").Ref(LevelExpSampleManager.TableName);
            card.Find("skills").Ref(SkillSampleManager.TableName);
            all.Add(card);

            all.Add(new TableSchema(SidCategoryManager.TableName, TableKind.Records)
                .F("sids", FieldType.IntList, null).F("text", T, ""));
            foreach (string single in new[]
                {
                    SidListTable.TableName, IdRowTable.TableName, NumberTableA.TableName, NumberTableB.TableName,
                    TextRowTable.TableName, KeyValueConfigManager.TableName, ThreeGroupTable.TableName,
                })
                all.Add(new TableSchema(single, TableKind.Lines));

            TableSchema guide = new TableSchema(GuideStepTable.TableName, TableKind.Records)
                .F("value1", I, "0").F("value2", I, "0").F("actions", T, "-").F("text", T, "");
            all.Add(guide);
            all.Add(new TableSchema(LevelTipTable.TableName, TableKind.Records)
                .F("tip1", T, null).F("tip2", T, "").F("tip3", T, null));
            all.Add(new TableSchema(IdTextTable.TableName, TableKind.Records).F("text", T, null));
            all.Add(new TableSchema(PrefixedTextTable.TableName, TableKind.Records).F("text", T, null));
            all.Add(new TableSchema(DungeonPairTable.TableName, TableKind.Records).F("key", I, null));

            TableSchema skill = new TableSchema(SkillSampleManager.TableName, TableKind.Records)
                .F("name", T, null).F("iconName", T, "").F("expCurveSid", I, "5")
                .F("effects", FieldType.Effects, "0").F("effectTemplate", T, "").F("type", I, "2")
                .F("actionKind", I, "0").F("number8", I, "0").F("tipTextIdA", I, "0")
                .F("firstTextFlag", FieldType.Flag, "0").F("tipTextIdC", I, "0").F("tipTextIdB", I, "0")
                .F("tipTextIdD", I, "0").F("maxLevel", I, "10").F("quality", I, "1")
                .F("numberFlag", FieldType.Flag, "0").F("secondTextFlag", FieldType.Flag, "0")
                .F("battleMode", I, "0").F("cardBookVisibility", I, "0").F("castEffectMode", I, "0")
                .F("tipTextIdE", I, "1000").F("castAnimationKind", I, "2").F("extraText", T, "")
                .F("castEffectName", T, "").F("soundId", I, "0");
            skill.Find("expCurveSid").Ref(LevelExpSampleManager.TableName);
            foreach (string tip in new[] { "tipTextIdA", "tipTextIdB", "tipTextIdC", "tipTextIdD", "tipTextIdE" })
                skill.Find(tip).Ref(PrefixedTextTable.TableName);
            foreach (int builtin in new[] { -3, -4, -5, -6, -7, -8, -9, -10 }) skill.builtinIds.Add(builtin.ToString());
            all.Add(skill);

            TableSchema soul = new TableSchema(StarSoulSampleManager.TableName, TableKind.Records)
                .F("name", T, null).F("iconId", I, "0").F("quality", I, "1").F("maxLevel", I, "10")
                .F("expCurveSid", I, "6").F("baseExp", I, "0").F("groupId", I, "0").F("number8", I, "0")
                .F("effects", FieldType.Effects, "0").F("effectTemplate", T, "").F("valueBase", I, "0")
                .F("valueStep", I, "0").F("type", I, "1");
            soul.Find("expCurveSid").Ref(LevelExpSampleManager.TableName);
            soul.Find("groupId").Ref(StarSoulGroupSampleManager.TableName);
            all.Add(soul);
            all.Add(new TableSchema(StarSoulGroupSampleManager.TableName, TableKind.Records)
                .F("name", T, null).F("members", FieldType.IntList, null).F("effects", FieldType.Effects, "0")
                .F("text", T, ""));
            all[all.Count - 1].Find("members").Ref(StarSoulSampleManager.TableName);
            all.Add(new TableSchema(EquipSetSampleManager.TableName, TableKind.Records)
                .F("name", T, null).F("number2", I, "0").F("pieces", FieldType.IntList, null)
                .F("steps", FieldType.SetSteps, null).F("number5", I, "0"));
            all[all.Count - 1].Find("pieces").Ref(EquipSampleManager.TableName);

            TableSchema equip = new TableSchema(EquipSampleManager.TableName, TableKind.Records)
                .F("name", T, null).F("iconId", I, "0").F("expCurveSid", I, "3").F("maxLevel", I, "60")
                .F("quality", I, "1").F("equipType", I, "1").F("setId", I, "0")
                .F("baseHp", I, "0").F("baseAttack", I, "0").F("baseDefence", I, "0").F("baseMagic", I, "0")
                .F("baseAgility", I, "0").F("hpGrowth", I, "0").F("attackGrowth", I, "0")
                .F("defenceGrowth", I, "0").F("magicGrowth", I, "0").F("agilityGrowth", I, "0")
                .F("numberList18", FieldType.IntList, "0").F("materialExp", I, "0")
                .F("wearerList", FieldType.IntList, "0").F("sellPrice", I, "0")
                .F("effects", FieldType.Effects, "0").F("effectText", T, "").F("number24", I, "0")
                .F("resolveGroups", T, "0").F("bonusSid", I, "0");
            equip.Find("expCurveSid").Ref(LevelExpSampleManager.TableName);
            equip.Find("setId").Ref(EquipSetSampleManager.TableName);
            equip.Find("bonusSid").Ref(EquipLevelBonusSampleManager.TableName);
            all.Add(equip);
            all.Add(new TableSchema(EquipLevelBonusSampleManager.TableName, TableKind.Records)
                .F("levels", T, null));

            all.Add(new TableSchema(PropSampleManager.TableName, TableKind.Records)
                .F("name", T, null).F("iconId", I, "0").F("description", T, "").F("quality", I, "1")
                .F("levelLimit", I, "0").F("flag", FieldType.Flag, "0").F("param7", I, "0")
                .F("propType", I, "1").F("param9", I, "0").F("param10", I, "0").F("param11", I, "0")
                .F("linkedSid", I, "0"));
            all[all.Count - 1].Find("linkedSid").Ref(PropSampleManager.TableName);

            all.Add(new TableSchema(GiftBoxSampleManager.TableName, TableKind.Records)
                .F("name", T, null).F("quality", I, "1").F("iconText", T, null).F("number4", I, "0")
                .F("contents", FieldType.Prizes, "0").F("field6", T, "0").F("text7", T, "")
                .F("description", T, ""));
            all.Add(new TableSchema(TaskSampleManager.TableName, TableKind.Records)
                .F("name", T, null).F("requiredLevel", I, "1").F("listFlag", I, "0").F("condition", T, null)
                .F("stepTexts", T, "").F("prizes", FieldType.Prizes, "0").F("jumpId", I, "0").F("iconNumber", I, "0"));
            all.Add(new TableSchema(VipSampleManager.TableName, TableKind.Records)
                .F("name", T, null).F("level", I, null).F("gift", FieldType.Prizes, "0").F("texts", T, "")
                .F("privileges", FieldType.IntList, null));
            all.Add(new TableSchema(GuildSampleManager.TableName, TableKind.Records)
                .F("name", T, null).F("levelValues", FieldType.IntList, null).F("text3", T, "")
                .F("maxLevel", I, null).F("levelRequirements", FieldType.IntList, null)
                .F("numberList6", FieldType.IntList, "0").F("levelUnlocks", T, "0"));
            all.Add(new TableSchema(GuildSkillSampleManager.TableName, TableKind.Records)
                .F("name", T, null).F("requiredLevel", I, "1").F("costs", FieldType.IntList, null)
                .F("iconId", I, "0").F("template", T, "").F("effects", FieldType.Effects, "0"));
            all.Add(new TableSchema(GrowupAwardTable.TableName, TableKind.Records).F("number1", I, null));
            all.Add(new TableSchema(GuildDonationTable.TableName, TableKind.Records)
                .F("name", T, null).F("number", I, "0").F("values1", FieldType.IntList, null)
                .F("values2", FieldType.IntList, null).F("values3", FieldType.IntList, null));
            all.Add(new TableSchema(HonorSampleManager.TableName, TableKind.Records)
                .F("name", T, null).F("bonuses", FieldType.IntList, null));
            all.Add(new TableSchema(FettersSampleManager.TableName, TableKind.Records)
                .F("name", T, null).F("memberSids", FieldType.IntList, null).F("bonuses", T, null).F("description", T, ""));
            all[all.Count - 1].Find("memberSids").Ref(CardSampleManager.TableName);
            all.Add(new TableSchema(CardBondListSampleManager.TableName, TableKind.Records)
                .F("bondSids", FieldType.IntList, null));
            all[all.Count - 1].Find("bondSids").Ref(FettersSampleManager.TableName);
            all.Add(new TableSchema(GuildActivitySampleManager.TableName, TableKind.Records)
                .F("name", T, null).F("description", T, "").F("iconName", T, "").F("awardTexts", T, null)
                .F("targetScore", I, "0"));
            all.Add(new TableSchema(FunctionOpenManager.TableName, TableKind.Records).F("value", I, null));
            all.Add(new TableSchema(PriceSampleManager.TableName, TableKind.Records)
                .F("prices", FieldType.IntList, null));
            all.Add(new TableSchema(RefineCapSampleManager.TableName, TableKind.Records)
                .F("maxRow", I, null));
            all.Add(new TableSchema(KeyedRecordListManager.TableName, TableKind.Records)
                .F("kind", I, null).F("leadTime", I, "0").F("availableFrom", I, "0")
                .F("parameters", FieldType.IntList, null).F("segments", T, "0"));
            TableSchema notice = new TableSchema(NoticeSampleManager.TableName, TableKind.Records)
                .F("name", T, null).F("modeValues", FieldType.IntList, "0").F("text", T, "").F("timeKey", I, "0")
                .F("number5", I, "0").F("displayOrder", I, "0").F("noticeType", I, null).F("content", T, "0")
                .F("minVipLevel", I, "0");
            notice.Find("timeKey").Ref(KeyedRecordListManager.TableName);
            all.Add(notice);
            TableSchema formation = new TableSchema(FormationSampleManager.TableName, TableKind.Records)
                .F("name", T, null).F("number2", I, "0").F("number3", I, "0")
                .F("positions", FieldType.IntList, null).F("minLevel", I, "1").F("upgradeLevel", I, "0")
                .F("nextSid", I, "0").F("description", T, "");
            formation.Find("nextSid").Chain();
            all.Add(formation);
            all.Add(new TableSchema(WeekdayRewardTable.TableName, TableKind.Records)
                .F("weekday", I, null).F("threshold", I, "0").F("minDays", I, "0"));
            AddSmallIdTables(all);
            foreach (string lines in new[]
                {
                    RequirementGroupManager.TableName, InviteAwardManager.TableName, HonorLevelManager.TableName,
                    PvpAwardListManager.TableName, LuckyActivityConfigManager.TableName, LuckyActivityTierManager.TableName,
                    LuckyActivitySampleManager.TableName, CrossFightAwardSampleManager.TableName, IntKeyValueTable.TableName,
                    TierAwardSampleManager.TableName, GuideDisplaySampleManager.TableName, WeekdayAwardSampleManager.TableName,
                    HeroRoadTextSampleManager.TableName, NumberRowListTable.TableName, ItemEffectManager.TableName,
                    LevelInfoSampleManager.TableName, UnlockLevelSampleManager.TableName, JumpLinkSampleManager.TableName,
                    GuildDisplaySampleManager.TableName, GuildEffectSampleManager.TableName, LevelupRewardManager.TableName,
                    ExpeditionShopConfigManager.TableName, TipEntryListManager.TableName,
                    GuildMijingPointTable.TableName, MissionEventSampleManager.TableName, MissionEventParamSampleManager.TableName,
                    LuckyDrawSampleManager.TableName, TimeActivityAwardManager.TableName, TimeActivityAwardAltManager.TableName,
                    TimeActivityScheduleManager.TableName, AstrolabeStarTable.TableName, AstrolabeLevelTable.TableName,
                    StageSampleManager.TableName, MissionSampleManager.TableName, GoodsSampleManager.TableName,
                    ExchangeSampleManager.TableName, ArenaAwardSampleManager.TableName, ReplayTextSampleManager.TableName,
                    ArenaRankAwardSampleManager.TableName, ArenaFillerSampleManager.TableName, PresetSampleManager.TableName,
                    SingleValueSampleManager.TableName, LevelRangeSampleManager.TableName, TimedSwitchManager.TableName,
                    SurmountTable.TableName, CardRuleTable.TableName, CombatPowerManager.TableName, BeastEvolveTable.TableName,
                })
                all.Add(new TableSchema(lines, TableKind.Lines));
            return all;
        }

        // The small id-keyed tables of numbers and lists.
        private static void AddSmallIdTables(List<TableSchema> all)
        {
            TableSchema pair = new TableSchema(IntPairSampleManager.TableName, TableKind.Records)
                .F("stageSid", I, null).F("value2", I, "0");
            all.Add(pair);
            all.Add(new TableSchema(IntListSampleManager.TableName, TableKind.Records).F("values", FieldType.IntList, null));
            all.Add(new TableSchema(ValueListSampleManager.TableName, TableKind.Records)
                .F("unread", T, "0").F("valueTexts", FieldType.IntList, null));
            all.Add(new TableSchema(IdValueConfigManager.TableName, TableKind.Records).F("value", T, null));
            all.Add(new TableSchema(IdListSampleManager.TableName, TableKind.Records).F("values", FieldType.IntList, null));
            TableSchema steps = new TableSchema(StepValueSampleManager.TableName, TableKind.Records)
                .F("values", FieldType.IntList, null);
            steps.Last.Sep('#');
            all.Add(steps);
            all.Add(new TableSchema(ValueSetSampleManager.TableName, TableKind.Records)
                .F("value1", I, "0").F("values", FieldType.IntList, null));
            all.Add(new TableSchema(CardTrainingTable.TableName, TableKind.Records)
                .F("texts1", FieldType.IntList, null).F("texts2", FieldType.IntList, null).F("texts3", FieldType.IntList, null));
            TableSchema texts = new TableSchema(TextListSampleManager.TableName, TableKind.Records)
                .F("name", T, null).F("value2", I, "0").F("text3", T, "").F("text4", T, "").F("text5", T, "")
                .F("textList6", FieldType.TextList, "");
            texts.Last.Sep('#');
            all.Add(texts);
            all.Add(new TableSchema(RechargeSampleManager.TableName, TableKind.Records)
                .F("mode", I, null).F("amount", I, null).F("text", T, "").F("claimLimit", I, "1")
                .F("number5", I, "0").F("number6", I, "0").F("prizes", FieldType.Prizes, null));
        }
    }
}
