// The classes the singleton registry and the port registry may create by
// name: the registry-held managers and the port classes.
public static class GameTypeTable
{
    public static void RegisterAll()
    {
        TypeFactory.Register<PlayerManager>();
        TypeFactory.Register<StorageManager>();
        TypeFactory.Register<RoleNameManager>();
        TypeFactory.Register<CardManager>();
        TypeFactory.Register<SkillManager>();
        TypeFactory.Register<EquipManager>();
        TypeFactory.Register<StarSoulManager>();
        TypeFactory.Register<PropManager>();
        TypeFactory.Register<FriendsManager>();
        TypeFactory.Register<VipManager>();
        TypeFactory.Register<ShopManager>();
        TypeFactory.Register<EquipSuitManager>();
        TypeFactory.Register<GuildManager>();
        TypeFactory.Register<ArmyManager>();
        TypeFactory.Register<FuBenManager>();
        TypeFactory.Register<MissionManager>();
        TypeFactory.Register<MissionPlayerManager>();
        TypeFactory.Register<MissionSampleManager>();
        TypeFactory.Register<GuideManager>();
        TypeFactory.Register<FormationManager>();

        TypeFactory.Register<LoginPort>();
        TypeFactory.Register<RoleCreatePort>();
        TypeFactory.Register<ClientReportPort>();
        TypeFactory.Register<PlayerInfoPort>();
        TypeFactory.Register<PlayerTextListPort>();
        TypeFactory.Register<StorageRefreshPort>();
        TypeFactory.Register<FuBenInfoPort>();
        TypeFactory.Register<MissionProgressPort>();
        TypeFactory.Register<MissionInfoPort>();
        TypeFactory.Register<MissionDetailPort>();
        TypeFactory.Register<MissionEventPort>();
        TypeFactory.Register<MissionStepPort>();
        TypeFactory.Register<MissionPlayerListPort>();
        TypeFactory.Register<MissionFormationPort>();
        TypeFactory.Register<MissionExitPort>();
        TypeFactory.Register<MissionTeamChangePort>();
        TypeFactory.Register<MissionTeamSwapPort>();
        TypeFactory.Register<ChallengeTimesBuyPort>();
        TypeFactory.Register<TimedRecordPort>();
        TypeFactory.Register<SimpleNoticePort>();
    }
}
