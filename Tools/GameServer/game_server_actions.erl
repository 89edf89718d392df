%% The serve mode's actions: the requests whose answer depends on the
%% role's record or changes it. act(Name, Pairs, Session) returns
%%   {ok, Binds, Pushes, Session}      the rule's reply is sent, filled with
%%                                     Binds, then the pushes
%%   {silent, Binds, Pushes, Session}  no reply, only the pushes
%%   {refused, Status, Why, Session}   the refusal's reply with Status; Why
%%                                     goes to the log
%% A push is {push, CommandRole, Pairs}, {reply, Pairs} or close; their
%% values are ready for the client (texts as character lists). Every change
%% of the record goes through game_server_roles:update, which writes it
%% before the reply leaves.
%% Each action is its feature's module's (game_server_<feature>, named by
%% the dispatch below); this module keeps the dispatch, its catch and what
%% the feature modules share: the role's record, its grants and spending,
%% the pushes of its changes, the fights' teams and reports, the request's
%% values.
-module(game_server_actions).
-export([act/3, fault_kind/1, stamina_point_ms/0, new_record/2, regen/2, client/1, level/2, battle_text/4, renew/2, sample_skills/2, card_skills/2]).
%% What the feature actions of game_server_features share with these.
-export([tell/2]).
%% What the mines' raids, the realms and the arena share with the ladder's fights.
-export([side_team/3, client_time/2, opponent/2, report_push/2, report_push/3]).
-export([friend_records/1]).
%% The award entries of a grant, as the award pushes carry them.
-export([prize_entries/3]).
-export([record/1, update/2, spend/4, grant/3, gain_pushes/2, currency_pushes/2, need_text/3, need_int/3, find/4, replace/4, new_uid/2]).
-export([number_cards/1, new_card_uid/1]).
%% What the platform friends (game_server_platform_friends) share with these.
-export([update_role/2, stamina_pushes/2]).
-export([card_record/1, client_seconds/1]).
%% A card as another player reads it, as the chat shares it.
-export([shared_card/3]).
%% A piece as the chat shows it.
-export([starred_record/1]).
%% Another role's profile, as the profile and guild-member lookups answer it.
-export([role_profile/2]).
%% What the feature modules share with these.
-export([atom/2, attachment/1, award_name/1, card_group/2, card_pushes/3, chapter_kind/2, cleared/2, cup_card_uid/2, cup_player/1, currency_pushes/1, decimal_uid/1, equip_record/1, fight_body/2, item_pairs/1, local_day/1, mail_pairs/2, mission_prizes/3, now_ms/0, opponent_team/2, own_cup_player/2, own_team/2, pick_goods/3, prop_pushes/2, pvp_points/1, pvp_regen/2, quality_price/3, report_body_push/4, stamina_gain/2, take_props/3, take_props/4, team_places/1, turn/1, worn_souls/1]).
%% The clock the player's data gives the client (its server time in ms when
%% the player's data was read, new_player.terms).
-define(CLIENT_CLOCK_MS, 1700000000000).

-import(game_server_rules, [arg/3, arg_int/3, arg_text/3, lit/2, status/2]).

-define(STAMINA_POINT_MS, 450000).
-define(FIRST_ELAPSED_MS, 449000).
-define(PVP_POINTS_START, 5).
-define(PVP_POINTS_MAX, 10).
%% One PvP point comes back each half hour, as the client counts them.
-define(PVP_POINT_MS, 1800000).

act(Name, Pairs, St) ->
    try action(Name, Pairs, St)
    catch
        throw:{refuse, Status, Why} -> {refused, Status, Why, St};
        throw:{missing, K} -> {refused, status(St, bad_request), io_lib:format("missing key ~s", [K]), St};
        throw:{bad, K} -> {refused, status(St, bad_request), io_lib:format("bad value of ~s", [K]), St};
        %% A fault of an action (a request before the login, a record of an
        %% older shape) is this request's failure, not the session's end.
        %% The line names the fault's kind and where it happened, never its
        %% terms: a reason or a frame's arguments can hold the request's or
        %% the record's values (a name, a chat line, the gems).
        error:Reason:Stack ->
            io:format("FAIL action ~p: ~p at ~s~n", [Name, fault_kind(Reason), fault_places(lists:sublist(Stack, 2))]),
            {refused, status(St, server_error), "the action failed", St}
    end.

%% A fault's kind: its reason's name, without the terms it carries.
fault_kind(R) when is_atom(R) -> R;
fault_kind(R) when is_tuple(R), tuple_size(R) > 0, is_atom(element(1, R)) -> element(1, R);
fault_kind(_) -> error.

fault_places(Frames) ->
    lists:join(" < ", [fault_place(F) || F <- Frames]).

fault_place({M, F, Args, Where}) when is_atom(M), is_atom(F) ->
    Arity = case Args of A when is_integer(A) -> A; A when is_list(A) -> length(A); _ -> 0 end,
    Line = case lists:keyfind(line, 1, Where) of {line, L} -> io_lib:format(":~b", [L]); _ -> "" end,
    io_lib:format("~s:~s/~b~s", [M, F, Arity, Line]);
fault_place(_) -> "?".

%% --- the dispatch --------------------------------------------------------------
%% Each action is answered by its feature's module; one this table does not
%% name is the features' (game_server_features), which hands it on by its
%% name and refuses an action no module knows.
action(Name, Pairs, St) ->
    Module = feature(Name),
    Module:action(Name, Pairs, St).

feature(channel_login) -> game_server_login;
feature(relogin) -> game_server_login;
feature(logout) -> game_server_login;
feature(create_role) -> game_server_login;
feature(player_info) -> game_server_login;
feature(login_snapshot) -> game_server_login;
feature(equip_wear) -> game_server_equipment;
feature(card_equip_change) -> game_server_equipment;
feature(card_equips) -> game_server_equipment;
feature(equip_intensify) -> game_server_equipment;
feature(equip_star_up) -> game_server_equipment;
feature(auto_equip) -> game_server_equipment;
feature(army_save) -> game_server_team;
feature(army_send) -> game_server_team;
feature(mission_team) -> game_server_team;
feature(mission_team_swap) -> game_server_team;
feature(star_soul_transfer) -> game_server_team;
feature(team_edit) -> game_server_team;
feature(storage_expand) -> game_server_bag;
feature(card_revive) -> game_server_bag;
feature(card_heal) -> game_server_bag;
feature(prop_use) -> game_server_bag;
feature(prop_box_open) -> game_server_bag;
feature(timed_claim_info) -> game_server_stamina;
feature(timed_claim) -> game_server_stamina;
feature(stamina_buy) -> game_server_stamina;
feature(stamina_request) -> game_server_stamina;
feature(card_training) -> game_server_training;
feature(card_slot) -> game_server_card_slots;
feature(sunday_state) -> game_server_sunday;
feature(sunday_draw) -> game_server_sunday;
feature(card_training_list) -> game_server_training;
feature(intensify_card) -> game_server_card_growth;
feature(intensify_plain) -> game_server_card_growth;
feature(intensify_guided) -> game_server_card_growth;
feature(intensify_count) -> game_server_card_growth;
feature(intensify_extra) -> game_server_card_growth;
feature(card_feed) -> game_server_card_growth;
feature(card_inherit) -> game_server_card_growth;
feature(text_pair) -> game_server_card_growth;
feature(card_surmount) -> game_server_card_growth;
feature(surmount_third) -> game_server_card_growth;
feature(card_skill_choose) -> game_server_card_growth;
feature(card_skill_learn) -> game_server_card_growth;
feature(main_card_advance) -> game_server_card_growth;
feature(main_card_surmount) -> game_server_card_growth;
feature(hallows_state) -> game_server_hallows;
feature(hallows_strengthen) -> game_server_hallows;
feature(pvp_battle) -> game_server_pvp;
feature(pvp_cup) -> game_server_pvp;
feature(pvp_cup_rounds) -> game_server_pvp;
feature(rank_list) -> game_server_pvp;
feature(pvp_rank) -> game_server_pvp;
feature(player_profile) -> game_server_pvp;
feature(card_view) -> game_server_pvp;
feature(lucky_draw_list) -> game_server_lucky_draws;
feature(lucky_draw) -> game_server_lucky_draws;
feature(lucky_activity_standing) -> game_server_lucky_draws;
feature(lucky_entry_info) -> game_server_lucky_draws;
feature(mail_read) -> game_server_mail;
feature(mail_delete) -> game_server_mail;
feature(mail_delete_all) -> game_server_mail;
feature(mail_take) -> game_server_mail;
feature(mail_take_all) -> game_server_mail;
feature(shop_buy) -> game_server_shops;
feature(activity_state) -> game_server_points_shop;
feature(guild_exchange) -> game_server_shops;
feature(guild_exchange_counts) -> game_server_shops;
feature(shop_list) -> game_server_shops;
feature(level_shop) -> game_server_shops;
feature(level_shop_refresh) -> game_server_shops;
feature(rshop_info) -> game_server_shops;
feature(rshop_refresh_count) -> game_server_shops;
feature(rshop_refresh) -> game_server_shops;
feature(rshop_buy) -> game_server_shops;
feature(notice_data) -> game_server_notices;
feature(notice_data_list) -> game_server_notices;
feature(notice_records) -> game_server_notices;
feature(equip_remake_claim) -> game_server_notices;
feature(equip_remake) -> game_server_notices;
feature(notice_update) -> game_server_notices;
feature(prize_notice_claim) -> game_server_notices;
feature(vip_gift) -> game_server_vip;
feature(vip_gift_list) -> game_server_vip;
feature(mission_info) -> game_server_missions;
feature(mission_players) -> game_server_missions;
feature(fuben_info) -> game_server_missions;
feature(fuben_timed) -> game_server_missions;
feature(mission_start) -> game_server_missions;
feature(activity_fight) -> game_server_missions;
feature(mission_step) -> game_server_missions;
feature(mission_event) -> game_server_missions;
feature(mission_formation) -> game_server_missions;
feature(mission_exit) -> game_server_missions;
feature(mission_abandon) -> game_server_missions;
feature(chapter_award_list) -> game_server_missions;
feature(chapter_award_claim) -> game_server_missions;
feature(guide_step) -> game_server_tutorial;
feature(friend_overview) -> game_server_friends;
feature(friend_delete) -> game_server_friends;
feature(friend_requests) -> game_server_friends;
feature(friend_add) -> game_server_friends;
feature(friend_ask) -> game_server_friends;
feature(friend_answer) -> game_server_friends;
feature(friend_search) -> game_server_friends;
feature(friend_recommend) -> game_server_friends;
feature(share_list) -> game_server_friends;
feature(share_receive_all) -> game_server_friends;
feature(share_send_all) -> game_server_friends;
feature(star_soul_equip) -> game_server_star_souls;
feature(star_soul_unequip) -> game_server_star_souls;
feature(star_soul_resolve) -> game_server_star_souls;
feature(item_resolve) -> game_server_star_souls;
feature(item_sell) -> game_server_star_souls;
feature(star_soul_hunt) -> game_server_star_souls;
feature(star_soul_hunt_batch) -> game_server_star_souls;
feature(star_soul_collect) -> game_server_star_souls;
feature(star_soul_feed) -> game_server_star_souls;
feature(star_soul_marks) -> game_server_star_souls;
feature(expedition_info) -> game_server_expedition;
feature(expedition_box) -> game_server_expedition;
feature(task_list) -> game_server_tasks;
feature(task_claim) -> game_server_tasks;
feature(sweep_start) -> game_server_sweeps;
feature(sweep_state) -> game_server_sweeps;
feature(sweep_stop) -> game_server_sweeps;
feature(sweep_finish) -> game_server_sweeps;
feature(sweep_confirm) -> game_server_sweeps;
feature(cross_tile) -> game_server_cross_tile;
feature(_) -> game_server_features.


%% --- the day's renewals -------------------------------------------------------------

%% A record brought up to now as it is read: on a new day (the server's
%% local date) the missions' starts of the day, the chapters' challenges
%% bought, the renewals by hand of
%% the rotating shops and of the level shop count from none again; a
%% rotating shop whose daily hour of renewal (the table's times for its
%% tab) came since its goods were set offers its next goods, with nothing
%% bought. Runs in the role keeper: it only reads the tables.
renew(R, Ctx) -> renew(R, Ctx, erlang:system_time(second)).

renew(R, Ctx, Now) ->
    Today = local_day(Now),
    %% A record from before the team kept its beast has none.
    R0 = sample_skills(maps:merge(#{team_beast => <<"-">>}, R), maps:get(tables, Ctx)),
    R1 = case maps:get(day, R0, undefined) of
             Today -> R0;
             _ -> R0#{day => Today, starts => [], chapter_bought => #{}, renewals => 0, shares_sent => [], pf_given => [], pf_received => [], friend_fights => 0,
                     rotating => maps:map(fun(_, O) -> O#{renewals => 0} end, maps:get(rotating, R0, #{}))}
         end,
    Times = case game_server_tables:shop_refresh(maps:get(tables, Ctx)) of
                #{times := T} -> T;
                _ -> []
            end,
    Rotating = maps:map(
        fun(Shop, O) ->
            case last_hour(Shop, Times, Now) of
                At when is_integer(At) ->
                    case maps:get(renewed_at, O, 0) < At of
                        true ->
                            Turn = turn(O) + 1,
                            O#{turn => Turn, goods => pick_goods(Shop, Turn, Ctx), bought => [], renewed_at => Now};
                        false -> O
                    end;
                none -> O
            end
        end, maps:get(rotating, R1, #{})),
    case maps:get(rotating, R1, #{}) =:= Rotating of
        true -> R1;
        false -> R1#{rotating => Rotating}
    end.

%% A card carries the skills its kind gives ({sid, EXP} each, EXP 0 when
%% they come): the first and second lists, and the third unless a choice
%% already kept one; each list's slots are at least its kind's count. A
%% card that already has them keeps its own, so this changes a record once.
%% A beast is a card of the beasts' bag and carries its kind's skills alike.
sample_skills(R, Tables) ->
    lists:foldl(fun(Bag, Acc) -> bag_skills(Bag, Acc, Tables) end, R, [cards, beasts]).

bag_skills(Bag, R, Tables) ->
    case maps:get(Bag, R, undefined) of
        Cards when is_list(Cards) ->
            case [card_skills(C, Tables) || C <- Cards] of
                Cards -> R;
                Cards2 -> R#{Bag => Cards2}
            end;
        _ -> R
    end.

card_skills(C, _) when is_map(C), is_map_key(skills1, C) -> C;
card_skills(C = #{sid := Sid}, Tables) ->
    Kind = case Tables of #{cards := _} -> game_server_tables:card(Tables, Sid); _ -> #{} end,
    [G1, G2, G3] = maps:get(skill_groups, Kind, [[], [], []]),
    Third = maps:get(skills, C, [{S, 0} || S <- G3]),
    C#{skills1 => [{S, 0} || S <- G1], skills2 => [{S, 0} || S <- G2], skill_slots1 => length(G1), skill_slots2 => length(G2),
       skills => Third, skill_slots => max(maps:get(skill_slots, C, 0), length(G3))};
card_skills(C, _) -> C.

local_day(Now) ->
    {{Y, M, D}, _} = calendar:system_time_to_local_time(Now, second),
    iolist_to_binary(io_lib:format("~4..0b-~2..0b-~2..0b", [Y, M, D])).

%% The latest of the shop's daily hours of renewal at or before Now (in
%% seconds of the epoch): today's, else yesterday's last; none without hours.
last_hour(Shop, Times, Now) when length(Times) > Shop ->
    case lists:nth(Shop + 1, Times) of
        [] -> none;
        Hours ->
            {_, {H, M, S}} = calendar:system_time_to_local_time(Now, second),
            Midnight = Now - (H * 3600 + M * 60 + S),
            case [Midnight + T || T <- Hours, Midnight + T =< Now] of
                [] -> Midnight - 86400 + lists:last(Hours);
                Passed -> lists:last(Passed)
            end
    end;
last_hour(_, _, _) -> none.

%% --- friend helpers -----------------------------------------------------------------------

%% Players as the friend lists show them: uid, portrait (the role's own
%% head when its record has one, a picture index or an uploaded picture's
%% path, else the main card's kind), name, experience, VIP experience, no
%% further text.
friend_records(Uids) ->
    [begin
         R = game_server_roles:record(U),
         Main = case [C || C <- maps:get(cards, R, []), maps:get(uid, C) =:= maps:get(main_card, R, none)] of
                    [C | _] -> maps:get(sid, C);
                    [] -> 0
                end,
         {client(U), client(maps:get(head, R, integer_to_list(Main))), client(maps:get(name, R, <<"Role">>)), maps:get(exp, R, 0),
          maps:get(vip_exp, R, 0), "nil", 0}
     end || U <- Uids].

%% --- PvP cup helpers ----------------------------------------------------------------------

%% A cup player as the client's player record reads it: uid, name, a free
%% text, level, experience as text, head, {formation, no custom head,
%% cards}, power, VIP level, leader card, title. A card is {sid, experience
%% as text, uid, 0, 0} at the list place of its formation place; places
%% without a card are empty entries.
cup_player({Uid, Name, Exp, Power, Cards}) ->
    Lineup = [case lists:keyfind(Place, 2, Cards) of
                  {Sid, _} -> {Sid, "0", cup_card_uid(Uid, Place), 0, 0};
                  {Sid, _, CardUid} -> {Sid, "0", CardUid, 0, 0};
                  false -> {}
              end || Place <- lists:seq(0, lists:max([-1 | [element(2, P) || P <- Cards]]))],
    Leader = case Cards of [P | _] -> element(1, P); [] -> 0 end,
    {Uid, Name, "-", 0, integer_to_list(Exp), 1, {0, {}, Lineup}, Power, 0, Leader, 0}.

%% Another role of the server (a guild's member or applicant) with his
%% team's cards at their places, each by its own uid so that the card view
%% finds it in his record, his VIP level, and as his power the sum of his
%% team's cards' powers as the card view gives each; an unknown uid is
%% refused.
role_profile(Uid, St) ->
    V = game_server_guilds:view(),
    case lists:member(Uid, V(uids)) of
        true ->
            R = V({role, Uid}),
            Team = viewed_team(R, St),
            Power = lists:sum([element(4, C) || C <- Team, is_tuple(C)]),
            Vip = case St of #{tables := T} -> level(R, {vip, T}); _ -> 0 end,
            Profile = setelement(9, setelement(8, own_cup_player(R, St), Power), Vip),
            {ok, #{profile => setelement(3, Profile, "A player of this server."), team => Team}, [], St};
        false -> throw({refuse, status(St, player_unknown), "no such player"})
    end.

%% A role's team as another player looks at it: each place's card as the
%% card book reads another player's card, an empty place an empty list.
viewed_team(R, #{tables := T}) ->
    Cards = maps:get(cards, R, []),
    [case find(uid, U, Cards, none) of none -> []; C -> shared_card(C, R, T) end || U <- maps:get(team, R, [])];
viewed_team(_, _) -> [].

%% A role in the cup: his team's cards at their places.
own_cup_player(R, _St) ->
    cup_player({client(maps:get(uid, R)), client(maps:get(name, R, <<"Role">>)), maps:get(exp, R, 0), 0, team_places(R)}).

%% A role's team as {sid, place, card uid}, places counted from 0; a team
%% entry naming no card of his is left out.
team_places(R) ->
    Cards = maps:get(cards, R, []),
    Team = maps:get(team, R, []),
    [{maps:get(sid, C), I - 1, client(maps:get(uid, C))}
     || {I, U} <- lists:zip(lists:seq(1, length(Team)), Team), C <- [find(uid, U, Cards, none)], C =/= none].

%% The uid a cup player's card at a place goes by.
cup_card_uid(Uid, Place) -> client(Uid) ++ "_" ++ integer_to_list(Place).

%% A card as another player's card reads: uid, sid, experience as text,
%% power, the five attribute values, the three skill lists ({sid, level},
%% in the order the bag's record has them), the worn equipment's records,
%% state, advance, surmount, the three slot counts, an extra value, the
%% related cards, the star souls it wears by slot and the talents opened. Skills
%% keep no level here, so each shows at level 1.
shared_card(C, R, T) ->
    A = fun(K) -> maps:get(K, C, 0) end,
    Skills = fun(K) -> list_to_tuple([{Sid, 1} || {Sid, _} <- maps:get(K, C, [])]) end,
    Worn = [equip_record(E) || U <- maps:get(equips, C, []), E <- [find(uid, U, maps:get(equips, R, []), none)], E =/= none],
    Level = game_server_tables:level_of(T, 2, maps:get(exp, C, 0)),
    Souls = list_to_tuple([{Slot, game_server_star_souls:soul_record(S)} || {Slot, S} <- game_server_card_power:worn_souls(C, R)]),
    {client(maps:get(uid, C)), maps:get(sid, C), integer_to_list(maps:get(exp, C, 0)),
     game_server_card_power:power(card_skills(C, T), R, Level, T),
     A(t1), A(t2), A(t4), A(t3), A(t5), Skills(skills), Skills(skills1), Skills(skills2),
     list_to_tuple(Worn), 0, A(advance), A(surmount), A(skill_slots2), A(skill_slots), A(skill_slots1), 0, {}, Souls,
     shown_talents(C, T)}.

%% Another player's card has opened the talents of its group's rule whose
%% awakening its advance has reached.
shown_talents(C, T) ->
    case game_server_tables:card_rule(T, card_group(T, C)) of
        undefined -> 0;
        Rule -> length([V || V <- maps:get(talent_steps, Rule, []), V =< maps:get(advance, C, 0)])
    end.

%% --- star-soul helpers --------------------------------------------------------------------

%% Each stored star soul's worn bit (state bit 0) as the cards' slots have it.
worn_souls(R) ->
    Worn = [U || C <- maps:get(cards, R), {_, U} <- maps:get(souls, C, [])],
    R#{star_souls => [S#{state => case lists:member(maps:get(uid, S), Worn) of
                                      true -> maps:get(state, S, 0) bor 1;
                                      false -> maps:get(state, S, 0) band (bnot 1)
                                  end} || S <- maps:get(star_souls, R, [])]}.

%% --- bag helpers -------------------------------------------------------------------------

stamina_gain(Gains, R) ->
    case lists:member({currency, stamina}, Gains) of
        true -> stamina_pushes(R, now_ms());
        false -> []
    end.

%% --- rotating-shop helpers ------------------------------------------------------------------

%% The shop's goods for a renewal: its number of goods, taken in turn from
%% the goods of its shop kind ({rotating_shops, Kinds} of the rules).
pick_goods(Shop, Renewal, #{tables := T, config := C}) ->
    Kind = lists:nth(Shop + 1, maps:get(rotating_shops, C, [7, 0, 0])),
    Ids = [maps:get(id, G) || G <- game_server_tables:goods_of_shop(T, Kind)],
    Number = case game_server_tables:shop_refresh(T) of
                 #{numbers := Ns} when length(Ns) > Shop -> lists:nth(Shop + 1, Ns);
                 _ -> 0
             end,
    case Ids of
        [] -> [];
        _ -> Start = Renewal * Number rem length(Ids),
             lists:sublist(lists:nthtail(Start, Ids) ++ Ids, min(Number, length(Ids)))
    end.

%% The goods' place in the shop's turn of goods: one more at each renewal,
%% by hand or at its hour.
turn(Offer) -> maps:get(turn, Offer, maps:get(renewals, Offer, 0)).

%% --- mission helpers -------------------------------------------------------------

record(#{uid := Uid}) -> game_server_roles:record(Uid);
record(St) -> throw({refuse, atom(St, 'LoginStatus9'), "no role"}).

%% The kind of a mission's chapter (1 the story, 501 an activity chapter,
%% ...), read from the chapter's own row; a chapter the table lacks counts
%% as its sid.
chapter_kind(T, Id) ->
    case game_server_tables:mission(T, Id) of
        undefined -> 0;
        M ->
            Chapter = maps:get(chapter, M),
            case maps:get(Chapter, game_server_tables:stages(T), undefined) of
                #{kind := Kind} -> Kind;
                _ -> Chapter
            end
    end.

cleared(R, Id) -> lists:any(fun(M) -> maps:get(id, M) =:= Id end, maps:get(missions, R)).

%% The award entries of what a grant gave, as an award part carries them:
%% the currencies' new amounts in the record, then the items.
prize_entries(Gains, R, St) ->
    [{atom(St, 'AwardMoneyName'), maps:get(money, R)} || lists:member({currency, money}, Gains)] ++
    [{atom(St, 'AwardGemName'), maps:get(gems, R)} || lists:member({currency, gems}, Gains)] ++
    [{atom(St, 'AwardExpName'), maps:get(exp, R)} || lists:member({currency, exp}, Gains)] ++
    [{atom(St, 'AwardItemName'), S, N} || {item, prop, {S, N}} <- Gains] ++
    [{atom(St, 'AwardGiftName'), game_server_gift_boxes:record(B)} || {item, gift, B} <- Gains].

%% A common fight: the kind that marks nothing, in the first mode.
report_push(Fight, St = #{lit := L}) ->
    report_push(Fight, {binary_to_list(lit(L, 'BattleKind9')), binary_to_list(lit(L, 'BattleMode1'))}, St).

%% The same with the battle's kind tuple of the client's kinds (its first
%% element the kind's text), which picks the battle's way back.
report_push(Fight, Kind, St) ->
    report_body_push(Kind, fight_body(Fight, St), [], St).

%% A fight's report body in the client's action codes.
fight_body(Fight, #{lit := L}) ->
    Code = fun(N) -> binary_to_list(lit(L, list_to_atom("ActionCode" ++ integer_to_list(N)))) end,
    game_server_battle:body(Fight, Code, entry_names(L)).

%% The battle report push of a kind and a body, with what else the report
%% carries (a mission's award) after them: the one place a report is made.
report_body_push(Kind, Body, More, _St) ->
    {push, 'BattleReportPush', [{'ArgumentKey', Kind}, {'BattleBodyKey', Body} | More]}.

%% The names of a battle report's buff entries, atoms of the client's texts.
entry_names(L) -> fun(Role) -> binary_to_atom(lit(L, Role), latin1) end.

%% A mail's attachment as the mail list shows it, from a prize.
attachment({1, _, N}) -> {<<"money">>, N};
attachment({2, _, N}) -> {<<"gem">>, N};
attachment({17, _, N}) -> {<<"exp">>, N};
attachment({Type, Sid, N}) -> {<<"prop">>, {list_to_binary(award_name(Type)), Sid, N}}.

%% A mail as its nine pairs, its time on the role's clock as the mail
%% list gives it.
mail_pairs(M, St) ->
    client({{k0, maps:get(id, M)}, {k1, 1}, {k2, 2}, {k3, client_time(maps:get(time, M, 0), St)}, {k4, 604800},
            {k5, maps:get(title, M)}, {k6, maps:get(text, M)}, {k7, maps:get(attachments, M, [])}, {k8, maps:get(state, M, 0)}}).

%% A won mission's award: its first prize list and the experience of a win.
mission_prizes(Id, T, C) ->
    Prizes = case game_server_tables:mission(T, Id) of #{prizes := [P | _]} -> [P]; _ -> [] end,
    [P || P = {Type, _, _} <- Prizes, Type =/= 0] ++ [{17, 0, maps:get(mission_exp, C, 50)}].

award_name(1) -> "money";
award_name(2) -> "gem";
award_name(3) -> "item";
award_name(4) -> "equipment";
award_name(5) -> "card";
award_name(17) -> "exp";
award_name(_) -> "item".

%% The player's team as fighters.
own_team(R, St) -> side_team(R, 1, St).

%% A role's team as side 1 (the player's) or as side 2 (a friend's): every
%% card of the team is fielded at its place in the army, slot 1 the first,
%% which is where the battle scene looks the player's own card up, and goes
%% in the report by its card's uid (the key its award entries name). The
%% side has no leader: that place belongs to a beast, which no served army
%% has.
side_team(R, Side, #{tables := T}) ->
    Cards = maps:get(cards, R),
    Places = maps:get(team, R),
    Team = [{I, C} || {I, U} <- lists:zip(lists:seq(1, length(Places)), Places),
                      C <- [find(uid, U, Cards, none)], C =/= none],
    lists:map(fun({I, C}) ->
                  Sid = maps:get(sid, C),
                  Level = game_server_tables:level_of(T, 2, maps:get(exp, C, 0)),
                  (game_server_battle:fighter(game_server_tables:card(T, Sid), {Side, I, false}, Sid, Level))#{key => maps:get(uid, C)}
              end, Team).

%% The mission's opponent: its {opponent, Id, [{Sid, Level} | {Sid, Level,
%% Percent}]} entry of the rules, else the default one.
opponent(Id, #{tables := T, config := C}) ->
    opponent_team(maps:get({opponent, Id}, C, maps:get(default_opponent, C, [{101, 1, 60}])), T).

%% An opponent's cards as fighters: {CardSid, Level} or {CardSid, Level,
%% Percent} each, on the places in order.
opponent_team(Team, T) ->
    [game_server_battle:fighter(scaled(game_server_tables:card(T, Sid), Percent), {2, I, false}, Sid, Level)
     || {I, E} <- lists:zip(lists:seq(1, length(Team)), Team),
        {Sid, Level, Percent} <- [case E of {S, L} -> {S, L, 100}; {S, L, P} -> {S, L, P} end]].

%% A card kind's fighting values at a percentage: an opponent weaker or
%% stronger than the kind. Its agility, skill, quality and group stay.
scaled(Card, 100) -> Card;
scaled(Card, Percent) ->
    Scaled = [hp, attack, defence, hp_growth, attack_growth, defence_growth],
    maps:map(fun(K, V) when is_integer(V) -> case lists:member(K, Scaled) of
                                                 true -> max(0, V * Percent div 100);
                                                 false -> V
                                             end;
                (_, V) -> V end, Card).

%% The stamina and its clock as the player's attribute push carries them.
stamina_pushes(R, Now) ->
    R1 = regen(R, Now),
    [{push, 'PlayerAttrPush', [{'Resource1AmountKey', maps:get(stamina, R1)}, {'Resource1ElapsedKey', Now - maps:get(stamina_at, R1)}]}].

%% The role's PvP points: a record from before they were kept starts with
%% the new player's five.
pvp_points(R) -> maps:get(pvp_points, R, ?PVP_POINTS_START).

%% The PvP points grown by the points whole since their clock, up to the
%% maximum, where the clock stands. A record whose clock never ran starts
%% it now, or pvp_points_elapsed ms before now when the record names that
%% much of the next point as already waited.
pvp_regen(R, Now) ->
    At = case maps:find(pvp_points_at, R) of
             {ok, A} -> A;
             error -> Now - max(0, maps:get(pvp_points_elapsed, R, 0))
         end,
    P = pvp_points(R),
    Gained = max(0, Now - At) div ?PVP_POINT_MS,
    {P2, At2} = if P >= ?PVP_POINTS_MAX -> {P, Now};
                   P + Gained >= ?PVP_POINTS_MAX -> {?PVP_POINTS_MAX, Now};
                   true -> {P + Gained, At + Gained * ?PVP_POINT_MS}
                end,
    maps:remove(pvp_points_elapsed, R#{pvp_points => P2, pvp_points_at => At2}).

%% The fight of a record's team against a mission's opponent with a seed,
%% as text.
battle_text(Record, Mission, Seed, St) ->
    game_server_battle:rounds_text(game_server_battle:fight(own_team(Record, St), opponent(Mission, St), Seed)).

%% --- live sessions -------------------------------------------------------------

%% Sends pushes to the role's live session, when it has one; a role that is
%% not playing finds the change at its next query. Never called inside a
%% change of a record: the keeper is asked for the session.
tell(Uid, Pushes) ->
    case game_server_roles:session(Uid) of
        Pid when is_pid(Pid), Pid =/= self() -> Pid ! {deliver, Pushes}, ok;
        _ -> ok
    end.

%% --- the record --------------------------------------------------------------

%% The new player's record, named and with its uid.
new_record(Template, {Uid, Name}) -> Template#{uid => Uid, name => Name}.

update(#{uid := Uid}, Fun) -> update_role(Uid, Fun);
update(St, _) -> throw({refuse, atom(St, 'LoginStatus9'), "no role"}).

update_role(Uid, Fun) ->
    case game_server_roles:update(Uid, Fun) of
        {error, {throw, Thrown}} -> throw(Thrown);
        %% A change that asked the keeper again is a fault of the server's
        %% own, failed and logged as one.
        {error, {error, Why = {keeper_called_from_a_change, _}}} -> error(Why);
        {error, {Class, Why}} when is_atom(Class) ->
            throw({refuse, refused, io_lib:format("the record could not be changed: ~p ~p", [Class, fault_kind(Why)])});
        {error, Why} -> throw({refuse, refused, io_lib:format("the record could not be changed: ~p", [fault_kind(Why)])});
        Result -> Result
    end.

%% Stamina grown by the points whole since its clock, up to its cap; at the
%% cap the clock stands. A record that never had its clock started gets it
%% now, a second before the next point, or as long into its point as its
%% stamina_first_elapsed_ms says (a role made to wait minutes for it).
regen(R, Now) ->
    Max = maps:get(stamina_max, R, 60),
    At = case maps:get(stamina_at, R, undefined) of
             undefined -> Now - maps:get(stamina_first_elapsed_ms, R, ?FIRST_ELAPSED_MS);
             A -> A
         end,
    S = maps:get(stamina, R),
    Points = max(0, (Now - At) div ?STAMINA_POINT_MS),
    {S2, At2} = if S >= Max -> {S, Now};
                   S + Points >= Max -> {Max, Now};
                   true -> {S + Points, At + Points * ?STAMINA_POINT_MS}
                end,
    R#{stamina => S2, stamina_at => At2}.

now_ms() -> erlang:system_time(millisecond).

%% How long one stamina point takes to come back.
stamina_point_ms() -> ?STAMINA_POINT_MS.

level(R, {player, T}) -> game_server_tables:level_of(T, 1, maps:get(exp, R));
level(R, {vip, T}) -> game_server_tables:level_of(T, 3, maps:get(vip_exp, R, 0)).

%% Spends Amount of a cost type (1 money, 2 gems) or refuses.
spend(_, 0, R, _) -> R;
spend(18, Amount, R, St) -> game_server_cross:spend_points(Amount, R, St);
spend(20, Amount, R, St) -> game_server_points_shop:spend_points(Amount, R, St);
spend(14, Amount, R, St) -> game_server_star_soul_shop:spend_points(Amount, R, St);
spend(11, Amount, R, St) -> game_server_guilds:spend_contribution(Amount, R, St);
spend(19, Amount, R, St) -> game_server_expedition:spend_coins(Amount, R, St);
%% Merit, which the cup's fights earn and the merit shop takes.
spend(4, Amount, R, St) ->
    Have = maps:get(merit, R, 0),
    Have >= Amount orelse throw({refuse, status(St, no_merit), io_lib:format("merit ~b short", [Amount - Have])}),
    R#{merit => Have - Amount};
spend(Type, Amount, R, St) ->
    Field = case Type of 1 -> money; 2 -> gems; _ -> throw({refuse, status(St, no_currency), "an unknown currency"}) end,
    Have = maps:get(Field, R),
    Have >= Amount orelse throw({refuse, status(St, case Field of money -> no_money; gems -> no_gems end),
                                 io_lib:format("~p ~b short", [Field, Amount - Have])}),
    R#{Field => Have - Amount}.

%% Grants prizes {Type, Sid, Count}: currencies and experience are added, a
%% prop joins its stack, equipment and cards each take a place (a full bag
%% refuses the whole grant). The gains: {currency, Field} and
%% {item, Kind, Record} in grant order.
%% Count props of one sample out of the record's bag; a stack used up leaves it.
take_props(Sid, N, R) ->
    Props = maps:get(props, R),
    case find(sid, Sid, Props, none) of
        none -> R;
        P ->
            case maps:get(count, P) - N of
                Left when Left =< 0 -> R#{props => [Q || Q <- Props, maps:get(sid, Q) =/= Sid]};
                Left -> R#{props => replace(sid, Sid, P#{count => Left}, Props)}
            end
    end.

grant(Prizes, R, St) ->
    {Gains, R2} = lists:foldl(fun(P, {G, Acc}) -> {G1, Acc1} = grant_one(P, Acc, St), {G ++ G1, Acc1} end,
                              {[], R}, Prizes),
    {Gains, R2}.

grant_one({1, _, N}, R, _) -> {[{currency, money}], R#{money => maps:get(money, R) + N}};
grant_one({2, _, N}, R, _) -> {[{currency, gems}], R#{gems => maps:get(gems, R) + N}};
grant_one({17, _, N}, R, St) -> {[{currency, exp}], game_server_realm_story:exp_gained(R, R#{exp => maps:get(exp, R) + N}, St)};
grant_one({10, _, N}, R, _) -> {[{currency, stamina}], R#{stamina => maps:get(stamina, R) + N}};
grant_one({3, Sid, N}, R, St) ->
    Props = maps:get(props, R),
    Places = maps:get(prop_places, R, 99),
    Held = find(sid, Sid, Props, none),
    Props2 = case Held of
                 none ->
                     length(Props) < Places orelse throw({refuse, status(St, bag_full), "the prop bag is full"}),
                     Props ++ [#{sid => Sid, count => N}];
                 P -> replace(sid, Sid, P#{count => maps:get(count, P) + N}, Props)
             end,
    {[{item, prop, {Sid, N}}], R#{props => Props2}};
grant_one({4, Sid, N}, R, St) ->
    lists:foldl(fun(_, {G, Acc}) ->
        Equips = maps:get(equips, Acc),
        length(Equips) < maps:get(equip_places, Acc, 30) orelse throw({refuse, status(St, bag_full), "the equipment bag is full"}),
        {Uid, Acc1} = new_uid("e", Acc),
        E = #{uid => Uid, sid => Sid, exp => 0},
        {G ++ [{item, equip, E}], Acc1#{equips => Equips ++ [E]}}
    end, {[], R}, lists:seq(1, N));
grant_one({21, Sid, N}, R, St) -> game_server_gift_boxes:grant(Sid, N, R, St);
grant_one({5, Sid, N}, R, St) ->
    lists:foldl(fun(_, {G, Acc}) ->
        Cards = maps:get(cards, Acc),
        length(Cards) < maps:get(card_places, Acc, 40) orelse throw({refuse, status(St, bag_full), "the card bag is full"}),
        {Uid, Acc1} = new_card_uid(Acc),
        C = card_skills(#{uid => Uid, sid => Sid, exp => 0, equips => []}, maps:get(tables, St, #{})),
        {G ++ [{item, card, C}], Acc1#{cards => Cards ++ [C]}}
    end, {[], R}, lists:seq(1, N));
%% PvP points are added up to their maximum; the client adds the same on
%% the use's reply, so nothing is pushed.
grant_one({pvp_points, _, N}, R0, _) ->
    R = pvp_regen(R0, now_ms()),
    {[{currency, pvp_points}], R#{pvp_points => min(?PVP_POINTS_MAX, pvp_points(R) + N)}};
grant_one({_, _, _}, R, _) -> {[], R}.

new_uid(Prefix, R) ->
    N = maps:get(next_uid, R, 100),
    {iolist_to_binary([Prefix, integer_to_list(N)]), R#{next_uid => N + 1}}.

%% A card's uid is its number written as decimal text: the card record
%% carries the text, and the battle formation names the card by the number.
%% A new card takes the role's next uid number that no card of his has.
new_card_uid(R) ->
    Taken = [maps:get(uid, C) || C <- maps:get(cards, R, [])],
    free_card_uid(maps:get(next_uid, R, 100), Taken, R).

free_card_uid(N, Taken, R) ->
    Uid = integer_to_binary(N),
    case lists:member(Uid, Taken) of
        true -> free_card_uid(N + 1, Taken, R);
        false -> {Uid, R#{next_uid => N + 1}}
    end.

%% Earlier servers named a role's cards by texts with a letter ("c1" for
%% a card, "m1" for the starting materials). Such a record is read with
%% its cards numbered: "cN" becomes "N" where no other card has that
%% number, any other card takes a free number from the role's next uid on,
%% and every place of the record that names a card (the main card, the
%% team and its substitutes, the training places, the expedition's card
%% states, the worked mines' cards) names it by its new uid. A record whose
%% cards are all numbered is returned as it is.
number_cards(R = #{cards := Cards}) when is_list(Cards) ->
    Uids = [maps:get(uid, C) || C <- Cards, is_map(C), is_binary(maps:get(uid, C, none))],
    case [U || U <- Uids, not decimal_uid(U)] of
        [] -> R;
        Old0 ->
            %% The "cN" cards first, so that each keeps its number where it can.
            Old = [U || U = <<"c", _/binary>> <- Old0] ++ [U || U <- Old0, not is_c_uid(U)],
            Kept = [U || U <- Uids, decimal_uid(U)],
            {Map, R1} = lists:foldl(fun(U, {M, Acc}) ->
                                        Taken = Kept ++ maps:values(M),
                                        case U of
                                            <<"c", Digits/binary>> when Digits =/= <<>> ->
                                                case decimal_uid(Digits) andalso not lists:member(Digits, Taken) of
                                                    true -> {M#{U => Digits}, Acc};
                                                    false -> fresh_card_uid(U, M, Taken, Acc)
                                                end;
                                            _ -> fresh_card_uid(U, M, Taken, Acc)
                                        end
                                    end, {#{}, R}, Old),
            renamed_cards(Map, R1)
    end;
number_cards(R) -> R.

fresh_card_uid(U, M, Taken, R) ->
    {New, R1} = free_card_uid(maps:get(next_uid, R, 100), Taken, R),
    {M#{U => New}, R1}.

is_c_uid(<<"c", _/binary>>) -> true;
is_c_uid(_) -> false.

decimal_uid(<<>>) -> false;
decimal_uid(B) -> lists:all(fun(Ch) -> Ch >= $0 andalso Ch =< $9 end, binary_to_list(B)).

renamed_cards(Map, R) ->
    New = fun(U) -> maps:get(U, Map, U) end,
    Places = fun(K, Rec) -> case maps:find(K, Rec) of
                                {ok, L} when is_list(L) -> Rec#{K => [New(U) || U <- L]};
                                _ -> Rec
                            end
             end,
    R1 = R#{cards => [case C of #{uid := U} -> C#{uid => New(U)}; _ -> C end || C <- maps:get(cards, R)]},
    R2 = case maps:find(main_card, R1) of {ok, Main} -> R1#{main_card => New(Main)}; error -> R1 end,
    R3 = Places(team_subs, Places(team, R2)),
    R4 = maps:from_list([case KV of
                             {{training_card, S}, U} -> {{training_card, S}, New(U)};
                             _ -> KV
                         end || KV <- maps:to_list(R3)]),
    R5 = case maps:find(expedition, R4) of
             {ok, E = #{states := States}} when is_list(States) ->
                 R4#{expedition => E#{states => [case S of {U, H, Mx} -> {New(U), H, Mx}; _ -> S end || S <- States]}};
             _ -> R4
         end,
    R6 = case maps:find(mine, R5) of
             {ok, Mi = #{mines := Mines}} when is_list(Mines) ->
                 R5#{mine => Mi#{mines => [case Mn of #{cards := Cs} when is_list(Cs) -> Mn#{cards => [New(U) || U <- Cs]}; _ -> Mn end
                                           || Mn <- Mines]}};
             _ -> R5
         end,
    case maps:find(current, R6) of
        {ok, Cur = #{wounds := W}} when is_list(W) ->
            R6#{current => Cur#{wounds => [case X of {U, Mx, L} -> {New(U), Mx, L}; _ -> X end || X <- W]}};
        _ -> R6
    end.

%% The pushes that tell the client what a grant changed: each currency's new
%% amount once, then the items as storage additions.
gain_pushes(Gains, R) ->
    currency_pushes([F || {currency, F} <- Gains], R) ++
    case item_pairs(Gains) of
        [] -> [];
        Items -> [{push, 'StorageChangePush', [{'StorageAddKey', list_to_tuple(Items)}]}]
    end.

currency_pushes(R) -> currency_pushes([money, gems], R).

currency_pushes(Fields, R) ->
    [{push, 'GameEventPush', [{Key, Value}]}
     || {F, Key, Value} <- [{money, 'AwardMoneyName', maps:get(money, R)}, {gems, 'AwardGemName', maps:get(gems, R)},
                            {exp, 'ExpKey', maps:get(exp, R)}],
        lists:member(F, lists:usort(Fields))].

%% {kind, record} of the items gained, as the storages read them.
item_pairs(Gains) ->
    [case I of
         {prop, {Sid, N}} -> {"prop", {Sid, N}};
         {equip, E} -> {"equip", equip_record(E)};
         {card, C} -> {"card", card_record(C)};
         {gift, B} -> {"gift", game_server_gift_boxes:record(B)}
     end || {item, K, V} <- Gains, I <- [{K, V}]].

card_pushes(Card, Gone, R) ->
    [{push, 'StorageChangePush', [{'StorageRemoveKey', {{"card", client(Gone)}}} || Gone =/= []]
                                 ++ [{'StorageChangePush', {{"card", card_record(Card)}}}]}]
    ++ currency_pushes([money], R).

%% The client's clock in seconds: the player's data gave it, and it has run
%% on since.
client_seconds(St) ->
    (maps:get(clock_ms, St, ?CLIENT_CLOCK_MS) + now_ms() - maps:get(clock_at, St, now_ms())) div 1000.

client_time(Seconds, St) ->
    (Seconds * 1000 + maps:get(clock_ms, St, ?CLIENT_CLOCK_MS) - maps:get(clock_at, St, now_ms())) div 1000.

take_props(_, 0, R, _) -> R;
take_props(Sid, N, R, St) ->
    Held = case find(sid, Sid, maps:get(props, R), none) of none -> 0; P -> maps:get(count, P) end,
    Held >= N orelse throw({refuse, atom(St, 'PropExhaustedStatus'), "fewer props held than needed"}),
    R#{props => case Held - N of
                    0 -> [P || P <- maps:get(props, R), maps:get(sid, P) =/= Sid];
                    Left -> replace(sid, Sid, #{sid => Sid, count => Left}, maps:get(props, R))
                end}.

%% The stack of a prop sample as it now is (gone when none is left).
prop_pushes(Sid, R) ->
    case find(sid, Sid, maps:get(props, R), none) of
        none -> [{push, 'StorageChangePush', [{'StorageRemoveKey', {{"prop", integer_to_list(Sid)}}}]}];
        P -> [{push, 'StorageChangePush', [{'StorageChangePush', {{"prop", {Sid, maps:get(count, P)}}}}]}]
    end.

quality_price(T, Row, Quality) ->
    Prices = game_server_tables:prices(T, Row),
    case Quality >= 1 andalso Quality =< length(Prices) of
        true -> lists:nth(Quality, Prices);
        false -> 0
    end.

%% The five attribute values go in the record's order t1, t2, t4, t3, t5;
%% the state bits (4: standing in the main card's support slot); after the
%% star souls come the cards in the card's support slots ("0" an empty one,
%% only the main card has them) and the main card's opened talents, one for each surmount step;
%% the skill lists ({sid, EXP} each) go third, first, second, and their
%% slot counts second, third, first.
card_record(C) ->
    A = fun(K) -> maps:get(K, C, 0) end,
    {client(maps:get(uid, C)), maps:get(sid, C), integer_to_list(maps:get(exp, C)), A(t1), A(t2), A(t4), A(t3), A(t5),
     list_to_tuple(maps:get(skills, C, [])), list_to_tuple(maps:get(skills1, C, [])), list_to_tuple(maps:get(skills2, C, [])),
     list_to_tuple(client(maps:get(equips, C, []))), A(state), A(advance), A(surmount), A(skill_slots2), A(skill_slots), A(skill_slots1),
     list_to_tuple(client(maps:get(souls, C, []))), list_to_tuple(client(maps:get(support, C, []))), A(surmount)}.

equip_record(E) -> {client(maps:get(uid, E)), maps:get(sid, E), integer_to_list(maps:get(exp, E, 0)), maps:get(state, E, 0), 0}.

%% A piece with its star level, the record's sixth element.
starred_record(E) -> erlang:append_element(equip_record(E), maps:get(star, E, 0)).

%% --- helpers -------------------------------------------------------------------

card_group(T, C) -> maps:get(group, game_server_tables:card(T, maps:get(sid, C)), 0).

find(Key, Value, List, Otherwise) ->
    case [E || E <- List, maps:get(Key, E, undefined) =:= Value] of
        [E | _] -> E;
        [] when is_tuple(Otherwise), element(1, Otherwise) =:= refuse -> throw(Otherwise);
        [] -> Otherwise
    end.

replace(Key, Value, New, List) ->
    [case maps:get(Key, E, undefined) of Value -> New; _ -> E end || E <- List].

need_text(Pairs, K, St) ->
    case arg_text(Pairs, K, St) of {ok, V} -> V; Other -> throw(Other) end.

need_int(Pairs, K, St) ->
    case arg_int(Pairs, K, St) of {ok, V} -> V; Other -> throw(Other) end.

atom(#{lit := L}, Role) -> binary_to_atom(lit(L, Role), latin1).

%% Texts as the client reads them: binaries become character lists.
client(B) when is_binary(B) -> game_server_rules:wire_text(B);
client(L) when is_list(L) -> [client(E) || E <- L];
client(T) when is_tuple(T) -> list_to_tuple([client(E) || E <- tuple_to_list(T)]);
client(X) -> X.
