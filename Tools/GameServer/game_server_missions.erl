%% The serve mode's missions: the chapters' state, a mission started,
%% walked, fought and left, and the chapters' star awards.
%% Called by game_server_actions:act/3 under its catch, so a throw here is
%% a refusal as there; a refused action leaves the record as it was.
-module(game_server_missions).
-export([action/3]).

-import(game_server_rules, [arg_int/3, lit/2, status/2]).
-import(game_server_actions, [atom/2, attachment/1, award_name/1, chapter_kind/2, cleared/2, decimal_uid/1, fight_body/2, gain_pushes/2, grant/3, level/2, mail_pairs/2, mission_prizes/3, need_int/3, new_uid/2, now_ms/0, opponent/2, opponent_team/2, own_team/2, prize_entries/3, record/1, regen/2, replace/4, report_body_push/4, stamina_pushes/2, update/2]).

%% The chapter kind whose missions are fought as activities.
-define(ACTIVITY_CHAPTER, 501).
%% The most other players one road shows.
-define(ROAD_VISITORS, 20).

%% --- missions ---------------------------------------------------------------------

%% Where the player stands: the mission in progress and its step, 0 and 0
%% for none.
action(mission_info, _, St) ->
    R = record(St),
    Cur = maps:get(current, R, #{}),
    {ok, #{mission => maps:get(mission, Cur, 0), step => maps:get(step, Cur, 0)}, [], St};

%% A chapter kind's state: the main story's cleared missions with their
%% stars and today's starts; the activity and special chapters' cleared ids.
action(fuben_info, Pairs, St = #{tables := T}) ->
    Kind = need_int(Pairs, 'KindKey', St),
    R = record(St),
    Of = fun(K) -> [M || M <- maps:get(missions, R), chapter_kind(T, maps:get(id, M)) =:= K] end,
    Main = [{maps:get(id, M), maps:get(stars, M)} || M <- Of(1)],
    Counts = [{Id, N} || {Id, N} <- maps:get(starts, R, []), chapter_kind(T, Id) =:= 1],
    Ids = [maps:get(id, M) || M <- Of(Kind)],
    Used = lists:sum([N || {Id, N} <- maps:get(starts, R, []), chapter_kind(T, Id) =:= Kind]),
    %% The challenges of the kind bought today (ChallengeTimesBuy).
    Bought = maps:get(Kind, maps:get(chapter_bought, R, #{}), 0),
    {ok, #{entries => Main, counts => Counts, ids => Ids, used => Used, bought => Bought}, [], St};

%% The timed chapters' state (the dungeon map's trial halls and the scout's
%% trail: the chapters whose kind is in the sid list), one tuple a timed
%% kind that has a chapter: {kind, challenges used today, 0, 0, challenges
%% bought today, 0, []}, the used ones counted from the day's starts of the
%% kind's missions, so the times left the map shows follow each start.
action(fuben_timed, _, St = #{tables := T}) ->
    R = record(St),
    Kinds = lists:usort([K || #{kind := K} <- maps:values(game_server_tables:stages(T)), game_server_tables:timed_kind(T, K)]),
    Starts = maps:get(starts, R, []),
    Bought = maps:get(chapter_bought, R, #{}),
    {ok, #{chapters => [{K, lists:sum([N || {Id, N} <- Starts, chapter_kind(T, Id) =:= K]), 0, 0, maps:get(K, Bought, 0), 0, []}
                        || K <- Kinds]}, [], St};

%% The other players the road shows walking along it: the other roles now
%% on a road of the asker's mission, at most twenty, each as {uid, name,
%% level, VIP level, 1, figure, []}. The figure (one of the road's four
%% visitor models) follows the role's main card, so a player is always
%% dressed alike. No mission running, nobody.
action(mission_players, _, St = #{uid := Own, tables := T}) ->
    Mission = maps:get(mission, maps:get(current, record(St), #{}), 0),
    On = [{Uid, R} || Mission =/= 0, {Uid, R} <- game_server_roles:records(), Uid =/= Own,
                      maps:get(mission, maps:get(current, R, #{}), 0) =:= Mission],
    {ok, #{players => [visitor(Uid, R, T) || {Uid, R} <- lists:sublist(On, ?ROAD_VISITORS)]}, [], St};

%% A mission's start: refused when the mission is unknown, above the
%% player's level, behind an uncleared mission of its chapter, started its
%% daily limit of times today, or (a mission without a road, which is one
%% battle) when the stamina it costs is short. A mission with a road enters
%% it (the road's steps and events follow); one without is fought at once.
action(mission_start, Pairs, St) ->
    start_mission(Pairs, story, St);

%% An activity chapter's fight (a chapter of kind 501): the same checks and
%% the same fight as a start, but it costs no stamina; the chapter's daily
%% starts are its price. A mission of any other chapter is refused.
action(activity_fight, Pairs, St) ->
    start_mission(Pairs, activity, St);

%% The road goes on by one event; past the last one the mission is over.
action(mission_step, _, St) ->
    {Going, Cur} = update(St, fun(R) ->
        Cur = road(R, St),
        Next = maps:get(event, Cur) + 1,
        Cur2 = Cur#{event => Next, cursor => 1},
        {{Next < length(road_events(Cur, St)), Cur2}, R#{current => Cur2}}
    end),
    case Going of
        true -> {ok, #{status => atom(St, 'MissionGoStatus')}, [], St};
        false ->
            update(St, fun(R) -> {ok, R#{current => #{mission => 0, step => 0}}} end),
            {ok, #{status => atom(St, 'MissionGoStatus'), detail => lit(maps:get(lit, St), 'SpecialStatus'),
                   mission => maps:get(mission, Cur)}, [], St}
    end;

%% The event at the road's current step: a reward passes, a battle (or a
%% boss) is fought once its stamina is paid (a loss ends the mission), and
%% the end clears the mission with its awards.
action(mission_event, _, St = #{tables := T}) ->
    R = record(St),
    Cur = road(R, St),
    Id = maps:get(mission, Cur),
    Subs = case lists:nth(min(maps:get(event, Cur) + 1, max(1, length(road_events(Cur, St)))), road_events(Cur, St) ++ [{0, 0, 0, []}]) of
               {_, _, _, Ss} -> Ss
           end,
    Sub = case length(Subs) >= maps:get(cursor, Cur) of
              true -> game_server_tables:sub_event(T, lists:nth(maps:get(cursor, Cur), Subs));
              false -> #{kind => 0, cost_type => 0, cost => 0}
          end,
    Advance = fun(Rec) -> Rec#{current => (maps:get(current, Rec))#{cursor => maps:get(cursor, Cur) + 1}} end,
    case maps:get(kind, Sub) of
        K when K =:= 3; K =:= 7 ->
            Cost = case maps:get(cost_type, Sub) of 1 -> maps:get(cost, Sub); _ -> 0 end,
            Now = now_ms(),
            Paid = update(St, fun(R0) ->
                R1 = regen(R0, Now),
                case maps:get(stamina, R1) >= Cost of
                    true -> R2 = Advance(R1#{stamina => maps:get(stamina, R1) - Cost}), {{yes, R2}, R2};
                    false -> {no, R1}
                end
            end),
            case Paid of
                no -> {ok, #{status => atom(St, 'MissionEventNo')}, [], St};
                {yes, R3} ->
                    {Pushes, Won} = case maps:get({served_report, Id, K}, maps:get(config, St), none) of
                                        none -> mission_battle(Id, St);
                                        Report -> served_report(Id, Report, St)
                                    end,
                    Won orelse update(St, fun(Rec) -> {ok, Rec#{current => #{mission => 0, step => 0}}} end),
                    {ok, #{status => atom(St, 'MissionEventYes')}, stamina_pushes(R3, Now) ++ Pushes, St}
            end;
        5 ->
            update(St, fun(Rec) -> {ok, Advance(Rec)} end),
            Cleared = finish_mission(Id, St),
            {ok, #{status => atom(St, 'MissionEventYes')}, Cleared ++ map_exit_award(Id, St), St};
        %% A change of stage moves the road on to its next point, as the
        %% client's mission does: the road's scene is loaded again there.
        8 ->
            update(St, fun(Rec) ->
                {ok, Rec#{current => (maps:get(current, Rec))#{event => maps:get(event, Cur) + 1, cursor => 1}}}
            end),
            {ok, #{status => atom(St, 'MissionEventYes')}, [], St};
        _ ->
            update(St, fun(Rec) -> {ok, Advance(Rec)} end),
            {ok, #{status => atom(St, 'MissionEventYes')}, [], St}
    end;

%% Both sides of the road's next fight: the player's own side as the client
%% builds it from its army, with the hit points the road's earlier fights
%% left each card (none before the first), the enemy's cards on the fifteen
%% positions, each with its hit points and the level it fights at.
action(mission_formation, _, St) ->
    R = record(St),
    Cur = road(R, St),
    Enemy = opponent(maps:get(mission, Cur), St),
    Grid = [{{maps:get(sid, F), maps:get(hp, F), maps:get(hp, F), maps:get(level, F)}} || F <- Enemy],
    Own = [{binary_to_integer(U), Max, Left} || {U, Max, Left} <- maps:get(wounds, Cur, []), decimal_uid(U)],
    {ok, #{formation => {Own, list_to_tuple(Grid ++ lists:duplicate(15 - length(Grid), {}))}}, [], St};

%% The mission in progress given up, its team taken out of it: the record
%% keeps no mission, and the answer is the point of the road the player
%% left it at, passed, his teams in none (army 0).
action(mission_abandon, _, St) ->
    {Mission, Point} = update(St, fun(R) ->
        Cur = maps:get(current, R, #{}),
        {{maps:get(mission, Cur, 0), maps:get(event, Cur, 0)}, R#{current => #{mission => 0, step => 0}}}
    end),
    io:format("MISSION ~b given up at point ~b~n", [Mission, Point]),
    {ok, #{status => atom(St, 'ProgressStatus'), progress => {Point, 1, {0, 0}, 0}}, [], St};

action(mission_exit, _, St) ->
    update(St, fun(R) -> {ok, R#{current => #{mission => 0, step => 0}}} end),
    {ok, #{}, [], St};

%% --- the chapters' star awards -------------------------------------------------------------

%% The star awards the role has claimed, by chapter.
action(chapter_award_list, _, St) ->
    {ok, #{claims => list_to_tuple([{C, Ids} || {C, Ids} <- maps:get(chapter_awards, record(St), [])])}, [], St};

%% A claim names only the award: it is the first chapter's award of that
%% id that the role's stars in the chapter reach and that it has not
%% claimed yet; its prizes are given.
action(chapter_award_claim, Pairs, St = #{tables := T}) ->
    Award = need_int(Pairs, 'NoticeAwardKey', St),
    {Gains, R2} = update(St, fun(R) ->
        Claimed = maps:get(chapter_awards, R, []),
        Open = [{Chapter, Prizes}
                || {Chapter, #{missions := Missions, awards := Awards}} <- lists:sort(maps:to_list(game_server_tables:stages(T))),
                   {Id, Need, Prizes} <- Awards, Id =:= Award,
                   chapter_stars(R, Missions) >= Need,
                   not lists:member(Award, proplists:get_value(Chapter, Claimed, []))],
        {Chapter, Prizes} = case Open of
                                [First | _] -> First;
                                [] -> throw({refuse, status(St, stars_short), "no chapter's award of that id is reached and unclaimed"})
                            end,
        Ids = proplists:get_value(Chapter, Claimed, []) ++ [Award],
        {G, R1} = grant([P || P = {Type, _, _} <- Prizes, Type =/= 0],
                        R#{chapter_awards => lists:keystore(Chapter, 1, Claimed, {Chapter, Ids})}, St),
        {{G, R1}, R1}
    end),
    {ok, #{}, gain_pushes(Gains, R2), St}.

%% --- helpers -----------------------------------------------------------------

%% The stars the role holds in a chapter: its cleared missions' best.
chapter_stars(R, Missions) -> lists:sum([maps:get(stars, M) || M <- maps:get(missions, R), lists:member(maps:get(id, M), Missions)]).

%% The mission the road is on; a step or event without one is refused.
road(R, St) ->
    case maps:get(current, R, #{}) of
        Cur = #{mission := Id, event := _} when Id =/= 0 -> Cur;
        _ -> throw({refuse, atom(St, 'MissionStopStatus'), "no mission on the road"})
    end.

road_events(#{mission := Id}, #{tables := T}) ->
    case game_server_tables:mission(T, Id) of
        undefined -> [];
        M -> [case P of
                  {Point, X, Y} -> {Point, X, Y, []};
                  _ -> {element(1, P), element(2, P), element(3, P), lists:nthtail(3, tuple_to_list(P))}
              end || P <- maps:get(points, M), tuple_size(P) >= 3]
    end.

%% A mission's start as a start or an activity fight asks it (see the
%% actions above).
start_mission(Pairs, How, St = #{tables := T, config := C}) ->
    Id = need_int(Pairs, 'MissionKey', St),
    Step = case arg_int(Pairs, 'StepKey', St) of {ok, S} -> S; _ -> 1 end,
    M = case game_server_tables:mission(T, Id) of
            undefined -> throw({refuse, status(St, no_mission), "no such mission"});
            Found -> Found
        end,
    How =:= story orelse stage_kind(T, Id) =:= ?ACTIVITY_CHAPTER
        orelse throw({refuse, status(St, no_mission), "not an activity chapter's mission"}),
    First = first_battle(Id, record(St), St),
    Road = maps:get(points, M) =/= [] andalso First =:= none,
    Cost = case Road orelse How =:= activity of true -> 0; false -> maps:get(mission_stamina, C, 5) end,
    Now = now_ms(),
    R2 = update(St, fun(R0) ->
        R = regen(R0, Now),
        level(R, {player, T}) >= maps:get(level, M) orelse throw({refuse, status(St, mission_locked), "below the mission's level"}),
        %% A chapter's missions open one after another, but a timed
        %% chapter's (the trial halls, the hero roads) are all open.
        case game_server_tables:stage_of(T, Id) of
            {Stage, Before} when Before =/= none ->
                game_server_tables:timed_kind(T, maps:get(kind, maps:get(Stage, game_server_tables:stages(T))))
                    orelse cleared(R, Before)
                    orelse throw({refuse, status(St, mission_locked), "the mission before it is not cleared"});
            _ -> ok
        end,
        Starts = maps:get(starts, R, []),
        Today = proplists:get_value(Id, Starts, 0),
        Daily = maps:get(daily, M),
        (Daily =:= 0 orelse Today < Daily) orelse throw({refuse, atom(St, 'ShownTextStatus'), "the daily limit is reached"}),
        maps:get(stamina, R) >= Cost orelse throw({refuse, status(St, no_stamina), "stamina short"}),
        R1 = R#{stamina => maps:get(stamina, R) - Cost, starts => lists:keystore(Id, 1, Starts, {Id, Today + 1}),
                current => #{mission => Id, step => Step, event => 0, cursor => 1, stars => 3, fought => false,
                             wounds => start_wounds(Id, R, St)}},
        {R1, R1}
    end),
    Stamina = stamina_pushes(R2, Now),
    case Road of
        true -> {ok, #{status => atom(St, 'FinishedStatus')}, Stamina, St};
        false ->
            {Pushes, _} = mission_battle(Id, St, First),
            {ok, #{status => atom(St, 'SuccessStatus')}, Stamina ++ Pushes ++ finish_mission(Id, St), St}
    end.

%% The hit points the road's team starts with where the rules give a
%% mission's road some ({road_wounds, Mission, [{Uid, Left}]}): each named
%% card of the team starts with what is left of its full hit points, at
%% least none and at most all; a card the team does not hold is passed
%% over. Without the rule the team starts whole.
start_wounds(Id, R, St = #{config := C}) ->
    Left = maps:get({road_wounds, Id}, C, []),
    is_list(Left) orelse throw({refuse, status(St, no_mission), "the road's wounds are not a list"}),
    [{Uid, maps:get(hp, F), max(0, min(L, maps:get(hp, F)))}
     || F <- own_team(R, St), Uid <- [maps:get(key, F)], {U, L} <- Left, U =:= Uid, is_integer(L)].

%% The kind of the chapter a mission stands in, 0 for none.
stage_kind(T, Id) ->
    case game_server_tables:stage_of(T, Id) of
        {Sid, _} -> case maps:get(Sid, maps:get(stages, T), undefined) of #{kind := K} -> K; _ -> 0 end;
        none -> 0
    end.

%% The mission's fight: the player's team against the mission's opponent,
%% seeded by the role, the mission and its starts, so a run can be played
%% again. A won fight keeps its stars for the mission's clear; the pushes
%% are the report and what the win gave.
mission_battle(Id, St) -> mission_battle(Id, St, none).

%% First: none, or the tutorial's first battle (first_battle.terms), whose
%% opponent and seed are its own, so the new player's first fight is the
%% same won fight every time.
mission_battle(Id, St = #{tables := T, config := C}, First) ->
    R = record(St),
    Wounds = maps:get(wounds, maps:get(current, R, #{}), []),
    Full = own_team(R, St),
    Own = wounded_team(Full, Wounds),
    {Enemy, Seed} = case First of
                        none -> {opponent(Id, St),
                                 erlang:phash2({maps:get(uid, R), Id, proplists:get_value(Id, maps:get(starts, R, []), 0)})};
                        #{opponent := Team, seed := S} -> {opponent_team(Team, T), S}
                    end,
    Fight = game_server_battle:fight(Own, Enemy, Seed),
    Won = maps:get(result, Fight) =:= won,
    Stars = game_server_battle:stars(Fight),
    io:format("BATTLE mission ~b seed ~b ~p stars ~b~n", [Id, Seed, maps:get(result, Fight), Stars]),
    %% A special battle pays in its own forms, not the mission's prizes.
    Special = game_server_special_battle:special(Id) =/= none,
    Award = case Won andalso not Special of true -> mission_prizes(Id, T, C); false -> [] end,
    {Gains, _} = update(St, fun(Rec) ->
        Cur = maps:get(current, Rec, #{}),
        Rec1 = Rec#{current => Cur#{stars => min(maps:get(stars, Cur, 3), Stars), fought => true,
                                    wounds => fight_wounds(Full, Own, Wounds, maps:get(left, Fight))}},
        {G, Rec2} = grant(Award ++ game_server_special_battle:prizes(Id, Won), Rec1, St),
        {{G, Rec2}, Rec2}
    end),
    More = game_server_special_battle:report_pairs(Id, Won, St),
    {[mission_report(fight_body(Fight, St), Award, More, St) | gain_pushes(Gains, record(St))], Won}.

%% A road's fight the rules answer with a report of their own
%% ({served_report, Mission, EventKind, #{body, result, stars}}), where the
%% simulation has no rule for what it shows: the report goes as written,
%% the fight is won or lost as it says, and a win pays the mission's prizes
%% as any won fight; the team's wounds stay as they were.
served_report(Id, #{body := Body, result := Result, stars := Stars}, St = #{tables := T, config := C}) ->
    Won = Result =:= won,
    io:format("BATTLE mission ~b served report ~p stars ~b~n", [Id, Result, Stars]),
    Award = case Won of true -> mission_prizes(Id, T, C); false -> [] end,
    {Gains, R2} = update(St, fun(Rec) ->
        Cur = maps:get(current, Rec, #{}),
        Rec1 = Rec#{current => Cur#{stars => min(maps:get(stars, Cur, 3), Stars), fought => true}},
        {G, Rec2} = grant(Award, Rec1, St),
        {{G, Rec2}, Rec2}
    end),
    {[mission_report(Body, Award, St) | gain_pushes(Gains, R2)], Won}.

%% A mission's team fights with the hit points its earlier fights on the
%% road left it ({uid, full, left} each): a fallen card stays out, a
%% wounded one starts at what it has left.
wounded_team(Team, Wounds) ->
    lists:append([case lists:keyfind(maps:get(key, F), 1, Wounds) of
                      {_, _, 0} -> [];
                      {_, _, Left} -> [F#{hp => min(Left, maps:get(hp, F))}];
                      false -> [F]
                  end || F <- Team]).

%% The team's hit points after a fight: each card that fought has what the
%% fight left it, one kept out stays fallen, each of its full hit points. A
%% card the road's team no longer holds keeps what it had, so a card taken
%% out of the team and put back is not mended by that.
fight_wounds(Full, Fought, Wounds, Left) ->
    Team = [{Uid, maps:get(hp, F),
             case [X || X <- Fought, maps:get(key, X) =:= Uid] of
                 [X] -> max(0, maps:get(maps:get(unit, X), Left));
                 [] -> case lists:keyfind(Uid, 1, Wounds) of {_, _, L} -> L; false -> maps:get(hp, F) end
             end} || F <- Full, Uid <- [maps:get(key, F)]],
    Team ++ [W || W = {Uid, _, _} <- Wounds, not lists:keymember(Uid, 1, Team)].

%% A mission's report: its fight kind, the body and the mission's prizes.
mission_report(Body, Award, St) -> mission_report(Body, Award, [], St).

%% The same with what else the report carries (a special battle's flag and
%% award parts).
mission_report(Body, Award, More, St = #{lit := L}) ->
    report_body_push({binary_to_list(lit(L, 'BattleKind9')), binary_to_list(lit(L, 'BattleMode3'))}, Body,
                     [{'BattleAward2Key', [{award_name(Type), integer_to_list(Sid) ++ "|" ++ integer_to_list(N)}
                                           || {Type, Sid, N} <- Award]} | More], St).

%% A cleared mission keeps its best stars; its first clear sends the
%% first-clear award by mail.
finish_mission(Id, St = #{tables := T}) ->
    {First, R2} = update(St, fun(R) ->
        Cur = maps:get(current, R, #{}),
        case maps:get(fought, Cur, false) andalso maps:get(stars, Cur, 0) =:= 0 of
            true -> {{lost, R}, R#{current => #{mission => 0, step => 0}}};
            false ->
                Stars = max(1, maps:get(stars, Cur, 3)),
                Missions = maps:get(missions, R),
                {IsFirst, Missions2} = case [M || M <- Missions, maps:get(id, M) =:= Id] of
                                           [] -> {true, Missions ++ [#{id => Id, stars => Stars}]};
                                           [M] -> {false, replace(id, Id, M#{stars => max(Stars, maps:get(stars, M))}, Missions)}
                                       end,
                R1 = R#{missions => Missions2, current => #{mission => 0, step => 0}},
                case IsFirst of
                    true ->
                        {MailId, R1a} = new_uid("m", R1),
                        Mail = first_clear_mail(MailId, Id, T),
                        R1b = R1a#{mails => maps:get(mails, R1a) ++ [Mail]},
                        {{{mail, Mail}, R1b}, R1b};
                    false -> {{again, R1}, R1}
                end
        end
    end),
    _ = R2,
    case First of
        {mail, Mail} -> [{push, 'MailPush', [{'MailArrivalKey', mail_pairs(Mail, St)}]}];
        _ -> []
    end.

%% A road's end pays the mission's map-exit award where the rules give it
%% one ({map_exit_award, Mission, Prizes}): the prizes are granted and told
%% as the mission's award push, an empty mission part and the map-exit part,
%% which the road shows piece by piece as it leaves. A bag that cannot take
%% them keeps the road's end and pays nothing, logged.
map_exit_award(Id, St = #{config := C}) ->
    case maps:get({map_exit_award, Id}, C, []) of
        [] -> [];
        Prizes ->
            try update(St, fun(R) -> {G, R2} = grant(Prizes, R, St), {{G, R2}, R2} end) of
                {Gains, R2} ->
                    io:format("MAP EXIT award mission ~b~n", [Id]),
                    Entries = prize_entries(Gains, R2, St),
                    %% The push itself stores the items and sets the amounts.
                    [{push, 'ItemGainPush', [{'KindKey', {'$atom', 'MissionAwardSource'}},
                                             {'AwardGroupsKey', {{"mission", {}}, {"map_exit", list_to_tuple(Entries)}}}]}]
            catch
                throw:{refuse, _, Why} -> io:format("REFUSED map exit award of mission ~b: ~s~n", [Id, Why]), []
            end
    end.

%% The mail names the mission by its name (its number only when the table
%% has none).
first_clear_mail(MailId, Id, T) ->
    Mission = game_server_tables:mission(T, Id),
    Prizes = case Mission of
                 #{prizes := [_, Second | _]} -> [Second];
                 _ -> []
             end,
    Name = case Mission of
               #{name := N} when is_binary(N), N =/= <<>> -> N;
               _ -> ["Mission ", integer_to_list(Id)]
           end,
    #{id => MailId, title => <<"First clear">>, text => iolist_to_binary([Name, " cleared for the first time."]),
      time => erlang:system_time(second), state => 0, attachments => [attachment(P) || P <- Prizes]}.

%% The tutorial's first battle, when this start is it: the battle's
%% mission started while the role's guide is at the battle's step and the
%% mission is not cleared yet. Whatever road the mission has, that start is
%% fought at once (first_battle.terms).
first_battle(Id, R, #{config := C}) ->
    case maps:get(first_battle, C, none) of
        F = #{mission := Id, guide := Step} ->
            case maps:get(guide, R, <<>>) =:= integer_to_binary(Step) andalso not cleared(R, Id) of
                true -> F;
                false -> none
            end;
        _ -> none
    end.

%% Another role as a figure on the road.
visitor(Uid, R, T) ->
    Main = [maps:get(sid, C, 0) || C <- maps:get(cards, R, []), maps:get(uid, C) =:= maps:get(main_card, R, none)],
    Figure = case Main of [Sid | _] when is_integer(Sid) -> Sid rem 4 + 1; _ -> 1 end,
    {game_server_rules:wire_text(Uid), game_server_rules:wire_text(maps:get(name, R, <<"Role">>)),
     level(R, {player, T}), level(R, {vip, T}), 1, integer_to_list(Figure), []}.
