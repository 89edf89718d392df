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
            Lines(all, SidListTable.TableName, "sids:IL").Unkeyed();
            Lines(all, NumberTableA.TableName, "value:I").Unkeyed();
            Lines(all, NumberTableB.TableName, "value:I").Unkeyed();
            Lines(all, TextRowTable.TableName, "entries:T").Unkeyed();
            Lines(all, IdRowTable.TableName, "").Unkeyed().Repeat("id", I);
            Lines(all, KeyValueConfigManager.TableName, "key:T").Repeat("value", T);
            Lines(all, ThreeGroupTable.TableName, "").Unkeyed().Repeat("group", T);

            TableSchema guide = new TableSchema(GuideStepTable.TableName, TableKind.Records)
                .F("value1", I, "0").F("value2", I, "0").F("actions", T, "-").F("text", T, "");
            all.Add(guide);
            all.Add(new TableSchema(LevelTipTable.TableName, TableKind.Records)
                .F("tip1", T, null).F("tip2", T, "").F("tip3", T, null));
            all.Add(new TableSchema(IdTextTable.TableName, TableKind.Records).F("text", T, null));
            all.Add(new TableSchema(PvpCupConfigManager.TableName, TableKind.Records).F("list", I, null).F("text", T, null));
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
                .F("castEffectName", T, "").F("soundId", I, "0").F("hitCount", I, "1").F("projectileName", T, "")
                .F("critical", FieldType.Flag, "0")
                .F("strikeStyle", I, "0").F("secondEffectName", T, "").F("impactEffectName", T, "")
                .F("landingEffectName", T, "");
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
                .F("steps", FieldType.SetSteps, null).F("number5", I, "0").F("nextSetId", I, "0"));
            all[all.Count - 1].Find("pieces").Ref(EquipSampleManager.TableName);

            TableSchema equip = new TableSchema(EquipSampleManager.TableName, TableKind.Records)
                .F("name", T, null).F("iconId", I, "0").F("expCurveSid", I, "7").F("maxLevel", I, "60")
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
            TableSchema equipStep = new TableSchema(EquipStepTable.TableName, TableKind.Records);
            foreach (string steps in new[] { "levelNeed", "vipNeed", "valueC", "valueD", "materialIdsA", "materialCountsA", "materialIdsB", "materialCountsB" })
                equipStep.F(steps, FieldType.IntList, "").Last.Sep('#').MayBeEmpty();
            equipStep.Find("materialIdsA").Ref(PropSampleManager.TableName);
            equipStep.Find("materialIdsB").Ref(PropSampleManager.TableName);
            all.Add(equipStep);

            all.Add(new TableSchema(PropSampleManager.TableName, TableKind.Records)
                .F("name", T, null).F("iconId", I, "0").F("description", T, "").F("quality", I, "1")
                .F("levelLimit", I, "0").F("flag", FieldType.Flag, "0").F("param7", I, "0")
                .F("propType", I, "1").F("param9", I, "0").F("param10", I, "0").F("param11", I, "0")
                .F("linkedSid", I, "0"));
            all[all.Count - 1].Find("linkedSid").Ref(PropSampleManager.TableName);

            all.Add(new TableSchema(GiftBoxSampleManager.TableName, TableKind.Records)
                .F("name", T, null).F("quality", I, "1").F("iconId", T, null).F("openCost", I, "0")
                .F("fixedAwards", FieldType.Prizes, "0").F("randomAwards", FieldType.Prizes, "0").F("extraText", T, "")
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
                .F("numberList6", FieldType.IntList, "0").F("levelUnlocks", T, "0").F("levelImages", FieldType.IntList, "1"));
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
            AddLineTables(all);
            // the guild's prizes
            all.Add(new TableSchema(GuildPrizeTable.TableName, TableKind.Records)
                .F("propId", I, null).F("count", I, "1").F("numbers", FieldType.IntList, "0"));
            // the prize lists
            all.Add(new TableSchema(PrizeListManager.TableName, TableKind.Records)
                .F("prizes", FieldType.Prizes, null));
            // the guild's goods for contribution
            all.Add(new TableSchema(GuildGoodsTable.TableName, TableKind.Records)
                .F("price", I, "0").F("awardType", I, null).F("sid", I, null).F("count", I, "1"));
            // the guild battles
            all.Add(new TableSchema(GuildBattleTable.TableName, TableKind.Records).F("name", T, null).F("text", T, ""));
            // the guild's parameters
            all.Add(new TableSchema(GuildParamManager.TableName, TableKind.Records).F("value", T, null));
            return all;
        }

        private static TableSchema Lines(List<TableSchema> all, string table, string columns)
        {
            TableSchema s = new TableSchema(table, TableKind.Lines).Columns(columns);
            all.Add(s);
            return s;
        }

        // The tables written as rows of "|"-separated fields, first field
        // included. A table given no columns holds a varying number of fields
        // per row and is written as it stands.
        private static void AddLineTables(List<TableSchema> all)
        {
            Lines(all, RequirementGroupManager.TableName, "").Unkeyed().Repeat("group", T);
            Lines(all, InviteAwardManager.TableName, "id:I text:T key:T text3:T prizes:P");
            Lines(all, ShopRefreshTable.TableName, "id:I tabValues:T costs:T times:T open:T");
            Lines(all, VipExchangeConfig.TableName, "id:I minVip:I entries:T prizes:T");
            Lines(all, QuizQuestionConfig.TableName, "id:I question:T captions:T correct:I rightScore:I wrongScore:I");
            Lines(all, QuizAwardConfig.TableName, "id:I type:I threshold:I prizes:P");
            Lines(all, LadderBaseConfig.TableName, "baseValues:IL buyCost:I number2:I number3:I").Unkeyed();
            Lines(all, LadderAwardTable.TableName, "key:I threshold:I name:T prizes:T").Unkeyed();
            Lines(all, LadderTitleTable.TableName, "key:I threshold:I name:T prizes:T lines:T bonusPercent:I").Unkeyed();
            Lines(all, LadderGradeTable.TableName, "id:I name:T lines:T").Unkeyed();
            Lines(all, LadderRankPrizeTable.TableName, "number:I rankLimit:I name:T prizes:T").Unkeyed();
            Lines(all, LadderRankBracketTable.TableName, "upperPercent:I title:T lines:T").Unkeyed();
            Lines(all, SweepTable.TableName,
                "listLevel:I windowLevel:I instantVipActivity:I instantVipMain:I activitySeconds:I mainSeconds:I instantLevelActivity:I instantLevelMain:I").Unkeyed();
            Lines(all, StarSoulHuntTable.TableName,
                "id:I level:I extraVip:I costs:T premiumCost:I multiVipNormal:I multiVipPremium:I slotLevels:T");
            Lines(all, FriendRewardTable.TableName, "").Unkeyed();
            Lines(all, HonorLevelManager.TableName, "level:I name:T stars:I icon:I text:T nextCost:I attributes:T");
            Lines(all, PvpAwardListManager.TableName, "id:I kind:I prizes:P text:T");
            Lines(all, LuckyActivityConfigManager.TableName, "goals:T prizes:P value:I").Unkeyed();
            Lines(all, LuckyActivityTierManager.TableName, "id:I kind:I threshold:I prizes:P");
            Lines(all, LuckyActivitySampleManager.TableName, "id:I texts:T value1:I value2:I value3:I text:T");
            Lines(all, CrossFightAwardSampleManager.TableName, "id:I value:I prizes:P text1:T text2:T");
            Lines(all, IntKeyValueTable.TableName, "key:I value:L");
            Lines(all, TierAwardSampleManager.TableName, "id:I secondCurrency:I vipLevel:I level:I value:I tiers:T");
            Lines(all, GuideDisplaySampleManager.TableName, "stepId:I mode:I target:T showText:I angle:I mode2:I");
            Lines(all, WeekdayAwardSampleManager.TableName, "id:I number1:I weekday:I number2:I prizes:P");
            Lines(all, HeroRoadTextSampleManager.TableName, "id:I title:T text:T");
            Lines(all, NumberRowListTable.TableName, "id:I n1:I n2:I n3:I n4:I n5:I");
            Lines(all, ItemEffectManager.TableName, "id:I effect:T");
            Lines(all, LevelInfoSampleManager.TableName, "id:I number:I text:T textKey:T");
            Lines(all, UnlockLevelSampleManager.TableName, "id:I levels:IL");
            Lines(all, JumpLinkSampleManager.TableName, "id:I target:T flag:F");
            Lines(all, GuildDisplaySampleManager.TableName, "id:I name:T value:I text1:T text2:T parts:T");
            Lines(all, GuildEffectSampleManager.TableName, "id:I name:T description:T text:T order:I ids:IL attributes:T");
            Lines(all, LevelupRewardManager.TableName, "step:I texts:T level:I prizes:P");
            Lines(all, ExpeditionShopConfigManager.TableName, "id:I name:T text:T price:I values:IL");
            Lines(all, TipEntryListManager.TableName, "title:T text:T window:I order:I").Unkeyed();
            Lines(all, GuildMijingPointTable.TableName, "id:I points:T");
            // Divisions and parameter rows of different widths.
            Lines(all, ISFDanSampleManager.TableName, "");
            Lines(all, GuildMijingInfoTable.TableName,
                "id:I name:T prizes:P text:T picture:T number:I duration:I guildPrices:IL diamondPrices:IL level:I");
            Lines(all, MissionEventSampleManager.TableName, "id:I n1:I n2:I n3:I n4:I n5:I plots:T n7:I n8:I");
            Lines(all, MissionEventParamSampleManager.TableName, "id:I param1:I param2:I param3:I");
            Lines(all, LuckyDrawSampleManager.TableName,
                "id:I name:T n2:I text:T priceSteps:T n5:I n6:I limit:I start:L end:L n10:I packages:T show:I notice:I labels:T");
            Lines(all, TimeActivityAwardManager.TableName, "id:I requirement:I displayValue:I prizes:P");
            Lines(all, TimeActivityAwardAltManager.TableName, "id:I requirement:I displayValue:I prizes:P");
            // Period rows of "key,name,start,end" parts, weekly sign-in rows
            // (kind 0 in field 1) and period reward rows (kind 1).
            Lines(all, TimeActivityScheduleManager.TableName, "").Unkeyed().KindAt(1).Repeat("period", T)
                .Kind("0", "id:I kind:I unused:T day:I text:T displayValue:I evenWeekPrizes:P oddWeekPrizes:P")
                .Kind("1", "id:I kind:I periodKey:I requirement:I displayValue:I prizes:P");
            Lines(all, GoddessAstrolabeManager.TableName,
                "id:I n1:I n2:I conditions:T prerequisite:I numbers:IL values:T n7:I rewardKind:I name:T award:P")
                .Refs("prerequisite", GoddessAstrolabeManager.TableName);
            Lines(all, AstrolabeSampleTable.TableName, "level:I stars:IL keyStar:I")
                .Refs("stars", GoddessAstrolabeManager.TableName).Refs("keyStar", GoddessAstrolabeManager.TableName);
            Lines(all, StageSampleManager.TableName,
                "id:I name:T text:T kind:I baseTimes:I number:I missions:IL prizes:T number8:I number9:I activity:T")
                .Optional(1).Refs("missions", MissionSampleManager.TableName);
            Lines(all, StagePictureTable.TableName, "id:I picture:T").Refs("id", StageSampleManager.TableName);
            Lines(all, MissionSampleManager.TableName,
                "id:I name:T text:T chapter:I level:I limits:T number6:I texts:T prizes1:P prizes2:P pair:T number11:I "
                + "pairs:T texts14:T numbers15:T maxRating:I limitValue:I numbers18:T card:I powers:T heroRoad:T")
                .Optional(3).Refs("chapter", StageSampleManager.TableName);
            Lines(all, GoodsSampleManager.TableName,
                "id:I name:T shop:I icon:I goodsType:I itemSid:I count:I costType:I number8:I unitPrice:I buyLimit:I "
                + "number11:I saleStart:L saleEnd:L number14:I mark:I sortOrder:T");
            Lines(all, ExchangeSampleManager.TableName,
                "id:I name:T category:I itemKind:I itemSid:I number5:I limit:I number7:I number8:I conditions:T costs:T");
            Lines(all, ArenaAwardSampleManager.TableName, "id:I kind:I text:T key:I prizes:P text2:T");
            Lines(all, ReplayTextSampleManager.TableName, "id:I number:I text:T");
            Lines(all, ArenaRankAwardSampleManager.TableName, "id:I valueA:I valueB:I");
            Lines(all, ArenaFillerSampleManager.TableName, "id:I appearance:I text:T score:I");
            Lines(all, PresetSampleManager.TableName, "id:I text:T flag:F v1:I v2:I v3:I v4:I v5:I text2:T");
            Lines(all, SingleValueSampleManager.TableName, "id:I prizes:P");
            Lines(all, LevelRangeSampleManager.TableName, "id:I text1:T text2:T text3:T maxLevel:I minLevel:I value:I");
            Lines(all, TimedSwitchManager.TableName, "id:I on:F number:I since:L").Repeat("tail", T);
            Lines(all, OnlineAwardSampleManager.TableName, "id:I seconds:I prize:P title:T text:T");
            Lines(all, SurmountTable.TableName,
                "group:I maxCount:I icons:IL breakthroughs:IL qualities:IL costs:IL items:T caps:IL effects:T texts:T");
            Lines(all, CardRuleTable.TableName,
                "group:I steps:I icons:IL cardLevels:IL playerLevels:IL costs:IL materials:T caps:IL effects:T texts:T textSteps:IL number:I");
            Lines(all, CombatPowerManager.TableName, "cardType:I hp:I attack:I defense:I magic:I agility:I values:IL");
            Lines(all, BeastEvolveTable.TableName, "").Unkeyed().Repeat("stage", FieldType.IntList);
            // Entry rows of kinds 1 and 2 and value rows of other ids.
            Lines(all, FunctionOpenManager.TableName, "id:I value:I").Unkeyed()
                .Kind("1", "kind:I activity:I tierValue:I text:T prizes:P")
                .Kind("2", "kind:I activity:I valueA:I valueB:I prizes:P");
            Lines(all, AwardTextSampleManager.TableName, "id:I awards:P");
            Lines(all, BlockedWordTable.TableName, "words:T").Unkeyed();
            Lines(all, ChapterGroupConfig.TableName, "group:I chapters:IL").Refs("chapters", StageSampleManager.TableName);
            Lines(all, DailyPackSampleManager.TableName, "id:I levelRequirement:I days:IL");
            Lines(all, GiftPackTable.TableName, "id:I contents:P");
            Lines(all, GradeTable.TableName, "grade:I points:I");
            Lines(all, InviteRewardTable.TableName, "id:I progress:I kind:I prizes:P");
            Lines(all, LevelTable.TableName, "id:I number:I text:T textKey:T");
            Lines(all, RoleNameTable.TableName, "firstParts:T secondParts1:T secondParts2:T").Unkeyed();
            Lines(all, TalkSampleManager.TableName, "id:I lines:IL").Refs("lines", TalkLineSampleManager.TableName);
            Lines(all, TalkLineSampleManager.TableName, "id:I speaker:T text:T side:I portrait:I wayIn:I").Optional(3);
            Lines(all, MineAttemptSampleManager.TableName, "id:I baseCount:I extraByVip:IL");
            Lines(all, CardBranchTable.TableName, "kind:I sids:IL levels:IL stages:IL").Refs("sids", CardSampleManager.TableName);
        }

        // The small id-keyed tables of numbers and lists.
        private static void AddSmallIdTables(List<TableSchema> all)
        {
            TableSchema pair = new TableSchema(IntPairSampleManager.TableName, TableKind.Records)
                .F("stageSid", I, null).F("value2", I, "0");
            all.Add(pair);
            all.Add(new TableSchema(IntListSampleManager.TableName, TableKind.Records).F("values", FieldType.IntList, null));
            all.Add(new TableSchema(CardQualityValueTable.TableName, TableKind.Records).F("values", FieldType.IntList, null));
            all.Add(new TableSchema(IncreaseMilestoneTable.TableName, TableKind.Records)
                .F("firstText", T, null).F("secondText", T, null).F("message", T, null));
            all.Add(new TableSchema(BuffSampleManager.TableName, TableKind.Records)
                .F("effectA", T, "").F("effectB", T, "").F("effectC", T, "")
                .F("kind", I, "0").F("lookName", T, "").F("visualName", T, "").F("visualStyle", I, "0")
                .F("triggerEffect", T, "").F("altTriggerEffect", T, ""));
            all.Add(new TableSchema(ResourceNameTable.TableName, TableKind.Records).F("name", T, null));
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
                .F("texts1", FieldType.IntList, null).F("texts2", FieldType.IntList, null).F("texts3", FieldType.IntList, null)
                .F("texts4", FieldType.TextList, ""));
            TableSchema texts = new TableSchema(TextListSampleManager.TableName, TableKind.Records)
                .F("name", T, null).F("value2", I, "0").F("text3", T, "").F("text4", T, "").F("text5", T, "")
                .F("textList6", FieldType.TextList, "");
            texts.Last.Sep('#');
            all.Add(texts);
            all.Add(new TableSchema(RechargeSampleManager.TableName, TableKind.Records)
                .F("mode", I, null).F("amount", I, null).F("text", T, "").F("claimLimit", I, "1")
                .F("number5", I, "0").F("number6", I, "0").F("prizes", FieldType.Prizes, null));
            all.Add(new TableSchema(LadderRuleTable.TableName, TableKind.Records).F("values", FieldType.IntList, null));
            all.Add(new TableSchema(StretchRewardTable.TableName, TableKind.Records).F("text", T, null));
            all.Add(new TableSchema(EquipEvolveTable.TableName, TableKind.Records).F("value", I, null)
                .F("bonuses", FieldType.IntList, "0"));
            all.Add(new TableSchema(EquipStarTable.TableName, TableKind.Records).F("steps", T, null));
        }
    }
}
