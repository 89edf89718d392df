%% The game's own configuration records (Tools/ConfigGen/Data/*.rec), read
%% by the serve mode so that its missions, goods, levels and cards are the
%% ones the client's tables are built from: a record file is either rows
%% ("id|field|field...", one a line) or records ("[id]" then "name = value"
%% lines). Lines starting with "#" and empty lines are skipped, as the table
%% generator skips them.
-module(game_server_tables).
-export([beast_chains/1]).
-export([growup_awards/1, exchange/2, guild_donation/2, shake_prices/1, guild_buildings/1, guild_skill/2, tasks/1]).
-export([guild_param/2]).
-export([card_rule/2, surmount/2, curve/2, card_price/2, equip_price/2, equip_resolve/3]).
-export([arena_awards/1, realms/1, isf/2, online_award/2]).
-export([holiday_prizes/3, holiday_has_rewards/2]).
-export([ladder_stage/2, signin_entry/3]).
-export([levelup_rewards/1]).
-export([invite_rewards/1]).
-export([astrolabe_stars/1]).
-export([setting/2]).
-export([gift_box/2, ladder_rank_prizes/1, level_infos/1, friend_rewards/1, weekday_awards/1]).
-export([level_info_levels/1]).
-export([slot_levels/1]).
-export([award_text/2]).
-export([records/2, lines/2]).
-export([load/1, stages/1, mission/2, goods/2, level_of/3, card/2, missions/1, equip_part/2, vip/2, sub_event/2, stage_of/2, timed_kind/2,
         card_skill/2, hunt/1, shop_refresh/1, vip_exchange/1, quizzes/1, quiz_question/2, quiz_awards/1, goods_of_shop/2, star_soul_quality/2, sweep/1,
         equip_quality/2, equip_material_exp/2, learn_costs/1, prices/2, training/3, equip_star_step/3]).

%% The tables the serve mode uses, read once at start from the folder of
%% record files; a missing or unreadable file leaves its table empty and is
%% reported, so a broken table shows at start rather than in a reply.
load(Dir) ->
    #{missions => rows(Dir, "mission.rec", fun mission_row/1),
      goods => rows(Dir, "goods.rec", fun goods_row/1),
      levels => level_curves(Dir),
      cards => card_records(Dir),
      learn_costs => learn_costs(records(Dir, "card_quality_value.rec")),
      equips => equip_records(Dir),
      training => training_row(Dir),
      equip_stars => equip_star_records(Dir),
      equip_qualities => maps:from_list([{int(Id), int(maps:get(<<"quality">>, F, <<"1">>))} || {Id, F} <- records(Dir, "equip.rec")]),
      equip_prices => maps:from_list([{int(Id), int(maps:get(<<"sellPrice">>, F, <<"0">>))} || {Id, F} <- records(Dir, "equip.rec")]),
      equip_material_exps => maps:from_list([{int(Id), int(maps:get(<<"materialExp">>, F, <<"0">>))} || {Id, F} <- records(Dir, "equip.rec")]),
      equip_resolves => maps:from_list([{int(Id), resolve_groups(maps:get(<<"resolveGroups">>, F, <<"0">>))} || {Id, F} <- records(Dir, "equip.rec")]),
      prices => maps:from_list([{int(Id), [int(P) || P <- binary:split(maps:get(<<"prices">>, F, <<>>), <<",">>, [global]), P =/= <<>>]}
                                || {Id, F} <- records(Dir, "price.rec")]),
      vips => vip_records(Dir),
      sub_events => rows(Dir, "mission_event.rec", fun sub_event_row/1),
      stages => rows(Dir, "stage.rec", fun stage_row/1),
      timed_kinds => lists:append([ints(L) || L <- lines(Dir, "sid_list.rec")]),
      star_souls => [int(Id) || {Id, _} <- records(Dir, "star_soul.rec")],
      star_soul_qualities => maps:from_list([{int(Id), int(maps:get(<<"quality">>, F, <<"1">>))}
                                             || {Id, F} <- records(Dir, "star_soul.rec")]),
      hunts => rows(Dir, "star_soul_hunt.rec", fun hunt_row/1),
      shop_refresh => rows(Dir, "shop_refresh.rec", fun shop_refresh_row/1),
      vip_exchange => rows(Dir, "vip_exchange.rec", fun vip_exchange_row/1),
      quizzes => quiz_notices(records(Dir, "notice.rec")),
      quiz_questions => rows(Dir, "quiz_question.rec", fun quiz_question_row/1),
      quiz_awards => quiz_award_rows(Dir),
      growup_awards => [{int(Id), int(maps:get(<<"number1">>, F, <<"0">>))} || {Id, F} <- records(Dir, "growup_award.rec")],
      exchanges => rows(Dir, "exchange.rec", fun exchange_row/1),
      beast_chains => beast_chain_rows(Dir),
      guild_donations => maps:from_list([{int(Id), #{costs => ints(maps:get(<<"values1">>, F, <<>>)),
                                                     contributions => ints(maps:get(<<"values2">>, F, <<>>)),
                                                     funds => ints(maps:get(<<"values3">>, F, <<>>))}}
                                         || {Id, F} <- records(Dir, "guild_donation.rec")]),
      guild_buildings => maps:from_list([{Id, #{costs => ints(maps:get(<<"levelValues">>, F, <<>>)),
                                                requirements => ints(maps:get(<<"levelRequirements">>, F, <<>>)),
                                                max => int(maps:get(<<"maxLevel">>, F, <<"0">>))}}
                                         || {Id, F} <- records(Dir, "guild_building.rec")]),
      guild_params => maps:from_list([{int(Id), maps:get(<<"value">>, F, <<>>)} || {Id, F} <- records(Dir, "guild_param.rec")]),
      guild_skills => maps:from_list([{Id, #{required => int(maps:get(<<"requiredLevel">>, F, <<"1">>)),
                                             costs => ints(maps:get(<<"costs">>, F, <<>>))}}
                                      || {Id, F} <- records(Dir, "guild_skill.rec")]),
      shake_prices => shake_prices(records(Dir, "notice.rec")),
      sweep => rows(Dir, "sweep.rec", fun sweep_row/1),
      card_rules => rows(Dir, "card_rule.rec", fun card_rule_row/1),
      surmounts => rows(Dir, "surmount.rec", fun surmount_row/1),
      arena_awards => [A || {_, A} <- lists:keysort(1, maps:to_list(rows(Dir, "arena_award.rec", fun arena_award_row/1)))],
      tasks => task_records(Dir),
      %% The level-up rewards, by step: the level each needs and its prizes.
      levelup_rewards => rows(Dir, "levelup_reward.rec", fun levelup_reward_row/1),
      %% The friend activity's rewards in file order: {summary, prizes} or
      %% {row, {need, kind, prizes}}.
      friend_rewards => [case binary:split(L, <<"|">>, [global]) of
                             [<<"summary">>, P | _] -> {summary, prize_list(P)};
                             [_, Need, Kind, P | _] -> {row, {int(Need), int(Kind), prize_list(P)}}
                         end || L <- lines(Dir, "friend_reward.rec")],
      %% The weekday awards: {id, weekday (0 Sunday), count needed, prizes}.
      slot_levels => maps:get(1, rows(Dir, "unlock_level.rec", fun([Id, Ls]) -> {int(Id), ints(Ls)} end), []),
      weekday_awards => [{int(Id), int(W) rem 7, int(Need), prize_list(P)}
                         || L <- lines(Dir, "weekday_award.rec"),
                            [Id, Need, W, _, P | _] <- [binary:split(L, <<"|">>, [global])]],
      %% The level records' ids, in file order.
      level_infos => [int(Id) || L <- lines(Dir, "level_info.rec"), [Id | _] <- [binary:split(L, <<"|">>)]],
      %% The player levels the level records open at, in file order.
      level_info_levels => [int(N) || L <- lines(Dir, "level_info.rec"), [_, N | _] <- [binary:split(L, <<"|">>, [global])]],
      %% The award texts the server's notices and features name, by id:
      %% their prizes as "type,sid,count#...".
      award_texts => rows(Dir, "award_text.rec", fun([Id, P | _]) -> {int(Id), prize_list(P)} end),
      %% The ladder season's prizes by rank, in file order: the highest rank
      %% each row covers and its prizes.
      ladder_rank_prizes => [{int(Bound), prize_list(Prizes)}
                             || L <- lines(Dir, "ladder_rank_prize.rec"),
                                [_, Bound, _, Prizes | _] <- [binary:split(L, <<"|">>, [global])]],
      %% The gift boxes, by id: the gems an opening costs, the prizes it
      %% always gives and those of which it gives one.
      gift_boxes => maps:from_list([{int(Id), #{cost => int(maps:get(<<"openCost">>, F, <<"0">>)),
                                                fixed => prize_list(maps:get(<<"fixedAwards">>, F, <<"0">>)),
                                                random => prize_list(maps:get(<<"randomAwards">>, F, <<"0">>))}}
                                    || {Id, F} <- records(Dir, "gift_box.rec")]),
      %% The invitation rewards, by row: the invited players each needs, its
      %% kind and its prizes.
      invite_rewards => rows(Dir, "invite_reward.rec", fun invite_reward_row/1),
      %% The astrolabe's stars: each one's prerequisite and conditions.
      astrolabe_stars => rows(Dir, "goddess_astrolabe_star.rec", fun astrolabe_star_row/1),
      realms => realm_rows(Dir),
      isf => rows(Dir, "isf_dan.rec", fun([Id | Fields]) -> {int(Id), Fields} end),
      %% The online awards: the online seconds each needs and its prize.
      online_awards => rows(Dir, "online_award.rec", fun online_award_row/1),
      holidays => holiday_rows(Dir),
      ladder => rows(Dir, "time_activity_ladder.rec", fun ladder_row/1),
      signins => signin_rows(Dir),
      %% The honour levels: what the rise from each costs.
      honor_costs => rows(Dir, "honor_level.rec", fun([Level, _, _, _, _, Cost | _]) -> {int(Level), int(Cost)} end),
      %% The hero road rows: a card group's road stage.
      hero_road_rows => maps:from_list([{int(Id), int(maps:get(<<"stageSid">>, F, <<"0">>))}
                                        || {Id, F} <- records(Dir, "int_pair.rec")]),
      %% The settings by key ("key|value"), as the client reads them.
      settings => rows(Dir, "int_key_value.rec", fun([K, V | _]) -> {int(K), int(V)} end),
      %% What a card's combat power is worked out from: the five attribute
      %% weights of each card type (hp, attack, defence, magic, agility), and
      %% each skill's quality and attribute effects.
      %% The rest of what a shown card's power is worked out from.
      card_power => game_server_card_power:tables(Dir),
      power_weights => rows(Dir, "combat_power.rec", fun([Type, Hp, A, D, M, Ag | _]) -> {int(Type), [int(X) || X <- [Hp, A, D, M, Ag]]} end),
      skill_powers => maps:from_list([{int(Id), #{quality => int(maps:get(<<"quality">>, F, <<"1">>)),
                                                  effects => [binary:split(E, <<",">>, [global])
                                                              || E <- binary:split(maps:get(<<"effects">>, F, <<>>), <<"#">>, [global]), E =/= <<>>]}}
                                     || {Id, F} <- records(Dir, "skill.rec")])}.

mission(Tables, Id) -> maps:get(Id, maps:get(missions, Tables), undefined).
stages(Tables) -> maps:get(stages, Tables).
missions(Tables) -> lists:sort(maps:keys(maps:get(missions, Tables))).
goods(Tables, Id) -> maps:get(Id, maps:get(goods, Tables), undefined).
card(Tables, Sid) -> maps:get(Sid, maps:get(cards, Tables), #{}).
%% The learning costs of a skill's giving card, one a quality (row 6 of the
%% card-quality values); none when the table lacks the row.
learn_costs(Tables) when is_map(Tables) -> maps:get(learn_costs, Tables, []);
learn_costs(Records) -> [V || {Id, F} <- Records, int(Id) =:= 6, V <- ints(maps:get(<<"values">>, F, <<>>))].
equip_part(Tables, Sid) -> maps:get(Sid, maps:get(equips, Tables), 0).
%% A piece's quality (1 when the table lacks it) and a price row's
%% per-quality prices (none when the table lacks the row).
equip_quality(Tables, Sid) -> maps:get(Sid, maps:get(equip_qualities, Tables, #{}), 1).

%% The experience a piece of the sample is worth as a material, as its
%% table row gives it.
equip_material_exp(Tables, Sid) -> maps:get(Sid, maps:get(equip_material_exps, Tables, #{}), 0).
prices(Tables, Row) -> maps:get(Row, maps:get(prices, Tables, #{}), []).
%% What a card or a piece of equipment sells for; 0 when it cannot be sold.
card_price(Tables, Sid) -> maps:get(price, card(Tables, Sid), 0).
equip_price(Tables, Sid) -> maps:get(Sid, maps:get(equip_prices, Tables, #{}), 0).
%% What breaking down a piece of the sample at an evolution value gives:
%% {stones, money}, or none for a sample without a dismantling record or a
%% value beyond it.
equip_resolve(Tables, Sid, Evolve) ->
    Groups = maps:get(Sid, maps:get(equip_resolves, Tables, #{}), []),
    case Evolve >= 0 andalso Evolve < length(Groups) of
        true -> [Stones, Money | _] = lists:nth(Evolve + 1, Groups), {Stones, Money};
        false -> none
    end.

%% The dismantling record: "$"-separated groups of at least two whole
%% numbers; "0", or any group of one, is none.
resolve_groups(B) ->
    Groups = [[int(N) || N <- binary:split(G, <<",">>, [global]), N =/= <<>>] || G <- binary:split(B, <<"$">>, [global])],
    case lists:all(fun(G) -> length(G) >= 2 end, Groups) of
        true -> Groups;
        false -> []
    end.
%% What the star-up of a piece of the sample at a star level takes:
%% {material sid, count, money}, or none at the last star level or for a
%% sample the star table lacks.
equip_star_step(Tables, Sid, Star) ->
    Steps = maps:get(Sid, maps:get(equip_stars, Tables, #{}), []),
    case Star >= 0 andalso Star < length(Steps) of
        true -> lists:nth(Star + 1, Steps);
        false -> none
    end.
%% The training row's base EXP at a player level and a time choice's
%% (1-based) multiplier; 0 past either list.
training(Tables, Level, Choice) ->
    #{base := Base, mult := Mult} = maps:get(training, Tables, #{base => [], mult => []}),
    {nth_or_zero(Level, Base), nth_or_zero(Choice, Mult)}.
nth_or_zero(N, L) when N >= 1, N =< length(L) -> lists:nth(N, L);
nth_or_zero(_, _) -> 0.
vip(Tables, Level) -> maps:get(Level, maps:get(vips, Tables), undefined).
sub_event(Tables, Id) -> maps:get(Id, maps:get(sub_events, Tables), #{kind => 0, cost_type => 0, cost => 0}).
%% The star-soul hunt (its first row) and the rotating shops' renewals.
hunt(Tables) -> first_row(maps:get(hunts, Tables, #{})).
%% A star soul's quality (1 when the table lacks it).
star_soul_quality(Tables, Sid) -> maps:get(Sid, maps:get(star_soul_qualities, Tables, #{}), 1).
shop_refresh(Tables) -> first_row(maps:get(shop_refresh, Tables, #{})).

%% The VIP exchange: the lowest VIP level that exchanges and, by entry id,
%% its gem price and money amount; undefined without a row.
vip_exchange(Tables) -> first_row(maps:get(vip_exchange, Tables, #{})).
%% The sweep's seconds a run and its instant thresholds (the last row;
%% runs of 180 s and no instant sweeps without the table).
sweep(Tables) ->
    maps:get(sweep, maps:get(sweep, Tables, #{}),
             #{seconds => {300, 180}, instant_vip => {99, 99}, instant_level => {999, 999}}).
first_row(Rows) ->
    case lists:sort(maps:to_list(Rows)) of [{_, R} | _] -> R; [] -> undefined end.

%% The goods of a shop, by id.
goods_of_shop(Tables, Shop) ->
    lists:sort(fun(#{id := A}, #{id := B}) -> A =< B end,
               [G || G = #{shop := S} <- maps:values(maps:get(goods, Tables)), S =:= Shop]).

%% The tasks, by id: the condition's key, one target a step and one prize
%% {type, sid, count} a step ("#"-separated "type,sid,count").
tasks(Tables) -> maps:get(tasks, Tables, #{}).
task_records(Dir) ->
    maps:from_list([{int(Id), task_of(F)} || {Id, F} <- records(Dir, "task.rec")]).
task_of(F) ->
    [Key | Targets] = binary:split(maps:get(<<"condition">>, F, <<>>), <<",">>, [global]),
    #{key => Key, targets => [int(X) || X <- Targets, X =/= <<>>],
      prizes => [list_to_tuple(ints(P)) || P <- binary:split(maps:get(<<"prizes">>, F, <<>>), <<"#">>, [global]),
                                           length(ints(P)) =:= 3]}.

levelup_rewards(Tables) -> maps:get(levelup_rewards, Tables, #{}).
levelup_reward_row([Step, _Texts, Level, Prizes | _]) ->
    {int(Step), #{level => int(Level),
                  prizes => [list_to_tuple(ints(P)) || P <- binary:split(Prizes, <<"#">>, [global]), length(ints(P)) =:= 3]}}.

invite_reward_row([Id, Needed, Kind | Rest]) ->
    Prizes = case Rest of [P | _] -> P; [] -> <<>> end,
    {int(Id), #{needed => int(Needed), kind => int(Kind),
                prizes => [list_to_tuple(ints(X)) || X <- binary:split(Prizes, <<"#">>, [global]), length(ints(X)) =:= 3]}}.

invite_rewards(Tables) -> maps:get(invite_rewards, Tables, #{}).

%% id|group|kind|kind*need*text#...|prerequisite|...
astrolabe_star_row([Id, _, _, Conditions, Pre | _]) ->
    Cs = [begin [K, N | _] = binary:split(C, <<"*">>, [global]), {K, int(N)} end
          || C <- binary:split(Conditions, <<"#">>, [global]), C =/= <<"-">>, C =/= <<>>],
    {int(Id), #{prerequisite => int(Pre), conditions => Cs}}.

astrolabe_stars(Tables) -> maps:get(astrolabe_stars, Tables, #{}).

%% The growth fund's award steps, {player level, percent of the fund}.
growup_awards(Tables) -> maps:get(growup_awards, Tables, []).

%% A card group's advance rule and its main-card surmount steps, or
%% undefined.
%% The cumulative experience of each level of a curve.
curve(Tables, Curve) -> maps:get(Curve, maps:get(levels, Tables), []).

card_rule(Tables, Group) -> maps:get(Group, maps:get(card_rules, Tables, #{}), undefined).
surmount(Tables, Group) -> maps:get(Group, maps:get(surmounts, Tables, #{}), undefined).
%% A guild donation option by id: per guild level its cost, the
%% contribution and the funds it gives; undefined when the table lacks it.
guild_donation(Tables, Id) -> maps:get(Id, maps:get(guild_donations, Tables, #{}), undefined).

%% The guild's buildings by their id text: per current level the funds of
%% an upgrade and the main-hall level it needs, and the highest level.
guild_buildings(Tables) -> maps:get(guild_buildings, Tables, #{}).

%% A guild parameter as a number: 0 when the table lacks it or it is no
%% number.
guild_param(Tables, Id) ->
    try int(maps:get(Id, maps:get(guild_params, Tables, #{}))) catch _:_ -> 0 end.

%% A guild skill by its id text: the skill-hall level it needs and the
%% contribution of each level (the first for learning it); undefined when
%% the table has none.
guild_skill(Tables, Id) -> maps:get(Id, maps:get(guild_skills, Tables, #{}), undefined).

%% The shake draw's paid options, [{draws, gems}], from the content of the
%% shake draw's notice (notice type 12): pairs of draws and price.
shake_prices(Tables) when is_map(Tables) -> maps:get(shake_prices, Tables, []);
shake_prices(Notices) ->
    case [maps:get(<<"content">>, F, <<>>) || {_, F} <- Notices, maps:get(<<"noticeType">>, F, <<>>) =:= <<"12">>] of
        [Content | _] -> pairs(ints(Content));
        [] -> []
    end.

pairs([A, B | Rest]) -> [{A, B} | pairs(Rest)];
pairs(_) -> [].

%% An exchange offer by id, undefined when the table lacks it.
exchange(Tables, Id) -> maps:get(Id, maps:get(exchanges, Tables, #{}), undefined).

%% The beast evolution chains, each its stages in order as {card sid,
%% exchange id}.
beast_chains(Tables) -> maps:get(beast_chains, Tables, []).

card_skill(Tables, Sid) -> maps:get(skill, card(Tables, Sid), 1001).

%% The chapter a mission is in and the mission before it there, or none for
%% a mission no chapter lists.
%% Whether a chapter kind is one of the timed kinds, whose missions are
%% open in any order.
timed_kind(Tables, Kind) -> lists:member(Kind, maps:get(timed_kinds, Tables, [])).

stage_of(Tables, Mission) ->
    case [{K, Ids} || {K, #{missions := Ids}} <- maps:to_list(maps:get(stages, Tables)), lists:member(Mission, Ids)] of
        [{Kind, Ids} | _] ->
            Before = lists:takewhile(fun(M) -> M =/= Mission end, Ids),
            {Kind, case Before of [] -> none; _ -> lists:last(Before) end};
        [] -> none
    end.

%% The level an amount of experience reaches on curve Curve (1 players,
%% 2 cards, 3 VIP levels, 7 equipment): the last level whose threshold it has
%% passed, 0 below the first.
level_of(Tables, Curve, Exp) ->
    case maps:get(Curve, maps:get(levels, Tables), []) of
        [] -> 1;
        Thresholds -> length([T || T <- Thresholds, Exp >= T])
    end.

%% --- the files ---------------------------------------------------------------

lines(Dir, File) ->
    Path = filename:join(Dir, File),
    case file:read_file(Path) of
        {ok, Text} ->
            [L || L0 <- binary:split(Text, [<<"\n">>, <<"\r\n">>], [global]),
                  L <- [string:trim(L0)], L =/= <<>>, binary:first(L) =/= $#];
        {error, Reason} ->
            io:format("TABLE ~s unreadable: ~p~n", [File, Reason]),
            []
    end.

rows(Dir, File, Read) ->
    maps:from_list(lists:append([try [Read(binary:split(L, <<"|">>, [global]))]
                                 catch _:_ -> io:format("TABLE ~s: a row that does not read~n", [File]), []
                                 end || L <- lines(Dir, File)])).

%% [id] sections of "name = value" fields.
records(Dir, File) ->
    {Done, Last} = lists:foldl(
        fun(<<"[", _/binary>> = L, {Acc, Cur}) ->
                Id = string:trim(binary:part(L, 1, byte_size(L) - 2)),
                {push(Cur, Acc), {Id, #{}}};
           (L, {Acc, {Id, Fields}}) ->
                case binary:split(L, <<"=">>) of
                    [K, V] -> {Acc, {Id, Fields#{string:trim(K) => string:trim(V)}}};
                    _ -> {Acc, {Id, Fields}}
                end;
           (_, {Acc, none}) -> {Acc, none}
        end, {[], none}, lines(Dir, File)),
    lists:reverse(push(Last, Done)).

push(none, Acc) -> Acc;
push(R, Acc) -> [R | Acc].

int(B) -> binary_to_integer(string:trim(B)).

ints(B) -> [int(X) || X <- binary:split(B, <<",">>, [global]), X =/= <<>>, X =/= <<"-">>].

%% --- the tables --------------------------------------------------------------

%% sid|name|text|chapter|required level|limits "a#b#daily"|number|points|prizes|prizes|...
%% A mission costs the stamina of its daily limit's table entry; the first
%% prize list is money and experience as "type,sid,count".
mission_row([Sid, Name, _Text, Chapter, Level, Limits | Rest]) ->
    Points = case Rest of [_, P | _] -> P; _ -> <<"-">> end,
    Prizes = case Rest of [_, _, A, B | _] -> [prize(A), prize(B)]; _ -> [] end,
    Daily = case binary:split(Limits, <<"#">>, [global]) of [_, _, D | _] -> int(D); _ -> 0 end,
    {int(Sid), #{sid => int(Sid), name => Name, chapter => int(Chapter), level => int(Level),
                 daily => Daily, points => points(Points), prizes => Prizes}}.

%% "type,sid,count#...", "0" for none.
prize_list(B) -> [prize(P) || P <- binary:split(B, <<"#">>, [global]), P =/= <<>>, P =/= <<"0">>].

ladder_rank_prizes(Tables) -> maps:get(ladder_rank_prizes, Tables, []).
level_infos(Tables) -> maps:get(level_infos, Tables, []).
level_info_levels(Tables) -> maps:get(level_info_levels, Tables, []).
friend_rewards(Tables) -> maps:get(friend_rewards, Tables, []).
weekday_awards(Tables) -> maps:get(weekday_awards, Tables, []).

%% The player levels the main card's support slots open at, slot by slot
%% (the unlock table's team-slot row, as the client reads it).
slot_levels(Tables) -> maps:get(slot_levels, Tables, []).

%% The prizes of an award text, or none when the table lacks it.
award_text(Tables, Id) -> maps:get(Id, maps:get(award_texts, Tables, #{}), none).

%% A gift box of the table, or none.
gift_box(Tables, Id) -> maps:get(Id, maps:get(gift_boxes, Tables, #{}), none).

prize(B) ->
    case ints(B) of [Type, Sid, Count | _] -> {Type, Sid, Count}; _ -> {0, 0, 0} end.

%% "kind,a,b,c#kind,a,b,c": the road's points; "-" for none.
points(<<"-">>) -> [];
points(B) -> [list_to_tuple(ints(P)) || P <- binary:split(B, <<"#">>, [global]), P =/= <<>>].

%% id|kind|cost type|cost|extra|further|plots|result|number: a road's sub-event.
sub_event_row([Id, Kind, CostType, Cost | _]) ->
    {int(Id), #{kind => int(Kind), cost_type => int(CostType), cost => int(Cost)}}.

%% sid|name|text|kind|base times|number|mission ids|star awards|...: a
%% chapter, keyed by its sid, with its kind, its missions in order and its
%% star awards ({Id, Stars, Prizes}; "-" for none).
stage_row([Sid, _Name, _Text, Kind, Times, _N, Missions | Rest]) ->
    Awards = case Rest of [A | _] -> star_awards(A); _ -> [] end,
    %% An activity chapter's last field: the prices of its bought challenges.
    Prices = case Rest of [_, _, _, P | _] -> ints(P); _ -> [] end,
    {int(Sid), #{kind => int(Kind), times => int(Times), missions => ints(Missions), awards => Awards, prices => Prices}}.

%% "id*stars*prize$prize#...": a chapter's star awards.
star_awards(<<"-">>) -> [];
star_awards(B) ->
    [case binary:split(E, <<"*">>, [global]) of
         [Id, Stars, Prizes | _] -> {int(Id), int(Stars), [prize(P) || P <- binary:split(Prizes, <<"$">>, [global])]};
         _ -> {0, 0, []}
     end || E <- binary:split(B, <<"#">>, [global]), E =/= <<>>].

%% id|name|shop|icon|goods type|item sid|count|cost type|cost prop|unit price|buy limit|
%% number|sale start|sale end|number|alternative price|...
goods_row([Id, Name, Shop, _Icon, Type, Sid, Count, CostType, CostProp, Price, Limit | Rest]) ->
    Alt = case Rest of [_, _, _, _, A | _] -> int(A); _ -> 0 end,
    {int(Id), #{id => int(Id), name => Name, shop => int(Shop), type => int(Type), sid => int(Sid),
                count => int(Count), cost_type => int(CostType), cost_prop => int(CostProp), price => int(Price),
                alt_price => Alt, limit => int(Limit)}}.

%% id|name|category|item kind|item sid|number|limit|number|number|
%% conditions "key*value*text#..."|costs "type*sid*num#..." ("0" for none):
%% an exchange offer.
exchange_row([Id, _Name, Category, Kind, Sid, _, Limit, _, _, Conditions, Costs | _]) ->
    Pieces = fun(<<"0">>) -> [];
                (B) -> [binary:split(P, <<"*">>, [global]) || P <- binary:split(B, <<"#">>, [global]), P =/= <<>>]
             end,
    {int(Id), #{id => int(Id), category => int(Category), kind => int(Kind), sid => int(Sid), limit => int(Limit),
                conditions => [{Key, int(Value)} || [Key, Value | _] <- Pieces(Conditions)],
                costs => [{int(T), int(S), int(N)} || [T, S, N] <- Pieces(Costs)]}}.

%% id|hunt level|gem tab VIP|gold cost per hunt level|gem cost|...
%% ...|player level at which each card slot opens.
hunt_row([Id, Level, Vip, Costs, GemCost, BatchVip0, BatchVip1, Slots | _]) ->
    Hashed = fun(B) -> [int(C) || C <- binary:split(B, <<"#">>, [global]), C =/= <<>>] end,
    {int(Id), #{top_level => int(Level), gem_vip => int(Vip), costs => Hashed(Costs), gem_cost => int(GemCost),
                batch_vips => {int(BatchVip0), int(BatchVip1)}, slots => Hashed(Slots)}}.

%% id|lowest VIP level|"#" entries id*name key*price*amount|prizes.
vip_exchange_row([Id, MinVip, Entries | Rest]) ->
    Prizes = case Rest of [P | _] -> [prize(binary:replace(E, <<"*">>, <<",">>, [global])) || E <- binary:split(P, <<"#">>, [global]), E =/= <<>>]; [] -> [] end,
    {int(Id), #{min_vip => int(MinVip), prizes => Prizes,
                entries => maps:from_list([{int(E), {int(Price), int(Amount)}}
                                           || Entry <- binary:split(Entries, <<"#">>, [global]), Entry =/= <<>>,
                                              [E, _, Price, Amount] <- [binary:split(Entry, <<"*">>, [global])]])}}.

%% The quizzes: the notices of types 15 and 16, by notice id, as #{kind,
%% event, questions}: content is the event id, then the question ids in
%% asking order. A notice whose content does not read is left out.
quiz_notices(Records) ->
    maps:from_list(lists:append(
        [try
             Kind = int(maps:get(<<"noticeType">>, F, <<"0">>)),
             true = Kind =:= 15 orelse Kind =:= 16,
             [Event | Questions] = ints(maps:get(<<"content">>, F, <<>>)),
             [{int(Id), #{kind => Kind, event => Event, questions => Questions}}]
         catch _:_ -> []
         end || {Id, F} <- Records])).

%% id|question|captions|right answer|score right|score wrong.
quiz_question_row([Id, _Text, _Captions, Correct, Right, Wrong | _]) ->
    {int(Id), #{correct => int(Correct), right => int(Right), wrong => int(Wrong)}}.

%% id|type|threshold|prizes, kept in table order (the tiers are looked up
%% from the first row on).
quiz_award_rows(Dir) ->
    lists:append([try
                      [_Id, Type, Threshold, Prizes | _] = binary:split(L, <<"|">>, [global]),
                      [#{type => int(Type), threshold => int(Threshold),
                         prizes => [prize(P) || P <- binary:split(Prizes, <<"#">>, [global]), P =/= <<>>]}]
                  catch _:_ -> io:format("TABLE quiz_award.rec: a row that does not read~n"), []
                  end || L <- lines(Dir, "quiz_award.rec")]).

quizzes(Tables) -> maps:get(quizzes, Tables, #{}).
quiz_question(Tables, Id) -> maps:get(Id, maps:get(quiz_questions, Tables, #{}), undefined).
quiz_awards(Tables) -> maps:get(quiz_awards, Tables, []).

%% id|per tab the number of goods on offer|per tab the prices of the day's
%% renewals|per tab the renewal times|...: tab N is rotating shop N.
shop_refresh_row([Id, Numbers, Prices | Rest]) ->
    Times = case Rest of [T | _] -> [clock_times(Tab) || Tab <- binary:split(T, <<"#">>, [global])]; [] -> [] end,
    {int(Id), #{numbers => [int(N) || N <- binary:split(Numbers, <<"#">>, [global])],
                prices => [ints(P) || P <- binary:split(Prices, <<"#">>, [global])],
                times => Times}}.

%% group|steps|icon ids|card levels|player levels|cumulative costs|
%% materials ("#" steps of "*"-separated kind,sid,count, or -)|...: a card
%% group's advance rule; step s is read at index s.
card_rule_row([Group, Steps, _Icons, CardLevels, PlayerLevels, Costs, Materials | More]) ->
    {int(Group), #{steps => int(Steps), card_levels => ints(CardLevels), player_levels => ints(PlayerLevels),
                   costs => ints(Costs), needs => step_needs(Materials), talent_steps => talent_steps(More)}}.

%% The awakening each talent of the rule asks, the row's eleventh column.
talent_steps([_, _, _, Steps | _]) -> try ints(Steps) catch _:_ -> [] end;
talent_steps(_) -> [].

%% group|max count|icon ids|required advance steps|qualities|cumulative
%% costs|items ("#" steps of "*"-separated kind,sid,count)|...: a main-card
%% group's surmount steps.
surmount_row([Group, Max, _Icons, Required, _Qualities, Costs, Items | _]) ->
    {int(Group), #{max => int(Max), required => ints(Required), costs => ints(Costs), needs => step_needs(Items)}}.

step_needs(B) ->
    [case Step of
         <<"-">> -> [];
         _ -> [list_to_tuple([int(X) || X <- binary:split(N, <<",">>, [global])]) || N <- binary:split(Step, <<"*">>, [global]), N =/= <<>>]
     end || Step <- binary:split(B, <<"#">>, [global])].

%% list level|window level|instant VIP activity|instant VIP main|seconds
%% activity|seconds main|instant level activity|instant level main: one
%% key, so the last row holds. Pairs are {activity, main}.
sweep_row([_, _, VipA, VipM, SecA, SecM, LevelA, LevelM | _]) ->
    {sweep, #{seconds => {int(SecA), int(SecM)}, instant_vip => {int(VipA), int(VipM)},
              instant_level => {int(LevelA), int(LevelM)}}}.

%% "9:00,21:00": the seconds after midnight of each time, in order.
clock_times(B) ->
    lists:sort([begin [H, M] = binary:split(string:trim(C), <<":">>), int(H) * 3600 + int(M) * 60 end
                || C <- binary:split(B, <<",">>, [global]), string:trim(C) =/= <<>>]).

level_curves(Dir) ->
    maps:from_list([{int(Id), ints(maps:get(<<"exps">>, F, <<>>))} || {Id, F} <- records(Dir, "level_exp.rec")]).

%% A card kind's fighting values at level 1 and what each level adds.
card_records(Dir) ->
    Get = fun(F, K) -> case maps:find(K, F) of {ok, V} -> int(V); error -> 0 end end,
    maps:from_list(
        [{int(Id), #{name => maps:get(<<"name">>, F, Id),
                     hp => Get(F, <<"baseHp">>), attack => Get(F, <<"baseAttack">>),
                     defence => Get(F, <<"baseDefence">>), agility => Get(F, <<"baseAgility">>),
                     hp_growth => Get(F, <<"hpGrowth">>), attack_growth => Get(F, <<"attackGrowth">>),
                     defence_growth => Get(F, <<"defenceGrowth">>), quality => max(1, Get(F, <<"quality">>)),
                     group => Get(F, <<"groupId">>), price => Get(F, <<"number24">>),
                     resolve => ints(maps:get(<<"breakthroughValues">>, F, <<>>)), skill => first_skill(maps:get(<<"skills">>, F, <<>>)),
                     skill_groups => skill_groups(maps:get(<<"skills">>, F, <<>>)),
                     magic => Get(F, <<"baseMagic">>), magic_growth => Get(F, <<"magicGrowth">>),
                     agility_growth => Get(F, <<"agilityGrowth">>),
                     card_type => case maps:find(<<"cardType">>, F) of {ok, V} -> int(V); error -> 1 end}}
         || {Id, F} <- records(Dir, "card.rec")]).

%% A card's three skill lists, "#"-separated, each a ","-separated list of
%% skill ids; "-" anywhere in a list (or a list that does not read, or is
%% missing) makes it empty.
skill_groups(Skills) ->
    Groups = binary:split(Skills, <<"#">>, [global]),
    [skill_group(G) || G <- lists:sublist(Groups ++ [<<"-">>, <<"-">>, <<"-">>], 3)].

skill_group(G) ->
    Ids = [case string:to_integer(string:trim(P)) of {N, <<>>} when N > 0 -> N; _ -> none end
           || P <- binary:split(G, <<",">>, [global])],
    case lists:member(none, Ids) of
        true -> [];
        false -> Ids
    end.

%% A card's first skill of its "#"-separated skills ("-" an empty place),
%% the one its card strikes with in the served battles; 1001 when it has
%% none that reads.
first_skill(Skills) ->
    case binary:split(Skills, <<"#">>) of
        [First | _] ->
            case string:to_integer(string:trim(First)) of
                {N, <<>>} when N > 0 -> N;
                _ -> 1001
            end;
        _ -> 1001
    end.

%% The card training's row 0: the base EXP by player level and the time
%% choices' multipliers.
training_row(Dir) ->
    Ints = fun(F, K) -> [int(P) || P <- binary:split(maps:get(K, F, <<>>), <<",">>, [global]), P =/= <<>>] end,
    case [F || {<<"0">>, F} <- records(Dir, "card_training.rec")] of
        [F | _] -> #{base => Ints(F, <<"texts2">>), mult => Ints(F, <<"texts3">>)};
        [] -> #{base => [], mult => []}
    end.

%% A piece of equipment's part (its equipment type).
%% The star table's steps by equipment sample: "material sid,count,money,
%% returned stones,returned money" joined by '#'; a step with fewer than three
%% numbers ends the sample's steps there.
equip_star_records(Dir) ->
    maps:from_list([{int(Id), star_steps(binary:split(maps:get(<<"steps">>, F, <<>>), <<"#">>, [global]))}
                    || {Id, F} <- records(Dir, "equip_star.rec")]).

star_steps([]) -> [];
star_steps([Step | Rest]) ->
    case [int(N) || N <- binary:split(Step, <<",">>, [global]), N =/= <<>>] of
        [Sid, Count, Money | _] -> [{Sid, Count, Money} | star_steps(Rest)];
        _ -> []
    end.

equip_records(Dir) ->
    maps:from_list([{int(Id), int(maps:get(<<"equipType">>, F, <<"0">>))} || {Id, F} <- records(Dir, "equip.rec")]).

%% A VIP level's gift: the record's id names it, its prizes are "type,sid,count#...".
vip_records(Dir) ->
    maps:from_list(
        [{int(maps:get(<<"level">>, F)), #{id => int(Id), gift => [prize(P) || P <- binary:split(maps:get(<<"gift">>, F, <<>>), <<"#">>, [global]), P =/= <<>>],
                                           privileges => ints(maps:get(<<"privileges">>, F, <<>>))}}
         || {Id, F} <- records(Dir, "vip.rec"), maps:is_key(<<"level">>, F)]).

%% id|kind|text|key|prizes "type,sid,count#..."|text: an arena award; the
%% key of a score award (kind 3) is the score it needs.
arena_award_row([Id, Kind, _Text, Key, Prizes | _]) ->
    {int(Id), #{id => int(Id), kind => int(Kind), need => int(Key),
                prizes => [prize(P) || P <- binary:split(Prizes, <<"#">>, [global]), P =/= <<>>]}}.

arena_awards(T) -> maps:get(arena_awards, T, []).

%% A setting of the settings table, undefined when the table lacks it.
setting(T, Key) -> maps:get(Key, maps:get(settings, T, #{}), undefined).

%% The guild's secret realms, id => #{name, prizes, duration, guild_prices,
%% gem_prices, level, points}: mijing.rec's
%% id|name|prizes "type,sid,count#..."|text|picture|number|duration|guild
%% prices|gem prices|level, and each realm's fight points from
%% guild_mijing_point.rec's id|points, the points "$"-separated, each
%% "key,text,level,x,y,card sids '#'-separated,prizes '#' of type*sid*count,kind".
%% A realm without fight points is left out and reported.
realm_rows(Dir) ->
    Points = rows(Dir, "guild_mijing_point.rec", fun([Id, Ps | _]) ->
        {int(Id), [realm_point(binary:split(P, <<",">>, [global])) || P <- binary:split(Ps, <<"$">>, [global]), P =/= <<>>]}
    end),
    Realms = rows(Dir, "mijing.rec", fun([Id, Name, Prizes, _Text, _Picture, _Number, Duration, Guild, Gems, Level | _]) ->
        {int(Id), #{id => int(Id), name => Name, prizes => [prize(P) || P <- binary:split(Prizes, <<"#">>, [global]), P =/= <<>>],
                    duration => int(Duration), guild_prices => ints(Guild), gem_prices => ints(Gems), level => int(Level)}}
    end),
    maps:from_list([{Id, R#{points => Ps}} || {Id, R} <- maps:to_list(Realms), Ps <- [maps:get(Id, Points, [])], has_points(Id, Ps)]).

has_points(Id, []) ->
    io:format("TABLE mijing.rec: realm ~b has no fight points~n", [Id]),
    false;
has_points(_, _) -> true.

realm_point([Key, Text, Level, _X, _Y, Cards, Prizes, Kind | _]) ->
    #{key => Key, text => Text, level => int(Level), kind => Kind,
      cards => [int(C) || C <- binary:split(Cards, <<"#">>, [global]), C =/= <<>>],
      prizes => [prize(binary:replace(P, <<"*">>, <<",">>, [global])) || P <- binary:split(Prizes, <<"#">>, [global]), P =/= <<>>]}.

realms(T) -> maps:get(realms, T, #{}).

%% A row of the cross-server fight's table (isf_dan.rec) as its fields
%% after the id: divisions 1 to 6, the season's parameters 100 to 105;
%% none for a missing row.
isf(T, Row) -> maps:get(Row, maps:get(isf, T, #{}), none).

online_award(T, Id) -> maps:get(Id, maps:get(online_awards, T, #{}), none).

online_award_row([Id, Seconds, Prize | _]) ->
    [Type, Sid, Count] = [int(X) || X <- binary:split(Prize, <<",">>, [global])],
    {int(Id), #{seconds => int(Seconds), prize => {Type, Sid, Count}}}.

%% The holidays' rewards of the time-activity schedule: its period rows
%% "id|1|holiday|requirement|shown value|prizes", keyed by the holiday and
%% the requirement (what a claim names). The schedule's other rows are not
%% rewards.
holiday_rows(Dir) ->
    maps:from_list(lists:append([holiday_row(binary:split(L, <<"|">>, [global])) || L <- lines(Dir, "time_activity_config.rec")])).

holiday_row([_Id, <<"1">>, Holiday, Requirement, _Shown, Prizes | _]) ->
    try [{{int(Holiday), int(Requirement)}, [prize(P) || P <- binary:split(Prizes, <<"#">>, [global]), P =/= <<>>]}]
    catch _:_ -> io:format("TABLE time_activity_config.rec: a holiday reward that does not read~n"), []
    end;
holiday_row(_) -> [].

%% A holiday reward's prizes, or undefined when the holiday has none at
%% that requirement.
holiday_prizes(Tables, Holiday, Requirement) -> maps:get({Holiday, Requirement}, maps:get(holidays, Tables, #{}), undefined).

holiday_has_rewards(Tables, Holiday) -> lists:any(fun({H, _}) -> H =:= Holiday end, maps:keys(maps:get(holidays, Tables, #{}))).

%% The login ladder's stages (time_activity_ladder.rec, "id|requirement|
%% shown value|prizes"): a stage by its id, as #{requirement, prizes}.
ladder_row([Id, Requirement, _Shown, Prizes | _]) ->
    {int(Id), #{requirement => int(Requirement),
                prizes => [prize(P) || P <- binary:split(Prizes, <<"#">>, [global]), P =/= <<>>]}}.

ladder_stage(Tables, Id) -> maps:get(Id, maps:get(ladder, Tables, #{}), undefined).

%% "id|target count|weekday|minimum day count|prizes": a weekday award.
%% The weekly sign-in entries of the time-activity schedule, its rows
%% "id|0|-|weekday|text|shown value|prizes of even weeks|prizes of odd
%% weeks", keyed by id.
signin_rows(Dir) ->
    maps:from_list(lists:append([signin_row(binary:split(L, <<"|">>, [global])) || L <- lines(Dir, "time_activity_config.rec")])).

signin_row([Id, <<"0">>, _, Day, _Text, _Shown, Even, Odd | _]) ->
    Prizes = fun(B) -> [prize(P) || P <- binary:split(B, <<"#">>, [global]), P =/= <<>>] end,
    try [{int(Id), #{day => int(Day), even => Prizes(Even), odd => Prizes(Odd)}}]
    catch _:_ -> io:format("TABLE time_activity_config.rec: a sign-in entry that does not read~n"), []
    end;
signin_row(_) -> [].

%% A sign-in entry's weekday and the prizes of the week's parity (even or
%% odd), or undefined for an id that is no sign-in entry.
signin_entry(Tables, Id, Week) ->
    case maps:get(Id, maps:get(signins, Tables, #{}), undefined) of
        undefined -> undefined;
        #{day := Day} = E -> {Day, maps:get(Week, E)}
    end.
%% One chain a line: the stages joined by "|", each "card sid,exchange id";
%% a line that does not read is left out.
beast_chain_rows(Dir) ->
    lists:append([try [[list_to_tuple([int(V) || V <- binary:split(P, <<",">>)]) || P <- binary:split(L, <<"|">>, [global])]]
                  catch _:_ -> io:format("TABLE beast_evolve.rec: a row that does not read~n"), []
                  end || L <- lines(Dir, "beast_evolve.rec")]).
