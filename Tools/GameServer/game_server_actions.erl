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
-module(game_server_actions).
-export([act/3, new_record/2, regen/2, client/1, level/2, battle_text/4, renew/2, sample_skills/2]).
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
-export([atom/2, attachment/1, card_group/2, card_pushes/3, cup_card_uid/2, cup_player/1, currency_pushes/1, equip_record/1, item_pairs/1, local_day/1, mail_pairs/1, now_ms/0, own_cup_player/2, own_team/2, pick_goods/3, prop_pushes/2, pvp_points/1, pvp_regen/2, quality_price/3, stamina_gain/2, take_props/3, take_props/4, team_places/1, turn/1, worn_souls/1]).
%% The clock the player's data gives the client (its server time in ms when
%% the player's data was read, new_player.terms).
-define(CLIENT_CLOCK_MS, 1700000000000).
%% The props a card broken down yields, in the order of its sample's values.
-define(RESOLVE_PROPS, [71150, 71151, 71232]).
%% The strengthening stone pieces of equipment break down into.
-define(EQUIP_STONE, 71196).


-import(game_server_rules, [arg/3, arg_int/3, arg_text/3, lit/2, status/2]).

-define(STAMINA_POINT_MS, 450000).
-define(FIRST_ELAPSED_MS, 449000).
-define(FRIEND_LIMIT, 20).
-define(RECOMMENDED, 10).
%% Shares a player may send a day.
-define(SHARE_LIMIT, 50).
-define(PVP_POINTS_START, 5).
-define(PVP_POINTS_MAX, 10).
%% One PvP point comes back each half hour, as the client counts them.
-define(PVP_POINT_MS, 1800000).
%% A sweep's most runs; the server clock the player record gives at login
%% (the player data's thirtieth element in new_player.terms).
-define(SWEEP_MOST, 5).
-define(LOGIN_CLOCK_MS, 1700000000000).
%% The chapter kind whose missions are fought as activities.
-define(ACTIVITY_CHAPTER, 501).

act(Name, Pairs, St) ->
    try action(Name, Pairs, St)
    catch
        throw:{refuse, Status, Why} -> {refused, Status, Why, St};
        throw:{missing, K} -> {refused, status(St, bad_request), io_lib:format("missing key ~s", [K]), St};
        throw:{bad, K} -> {refused, status(St, bad_request), io_lib:format("bad value of ~s", [K]), St};
        %% A fault of an action (a request before the login, a record of an
        %% older shape) is this request's failure, not the session's end.
        error:Reason:Stack ->
            io:format("FAIL action ~p: ~p at ~p~n", [Name, Reason, lists:sublist(Stack, 2)]),
            {refused, status(St, server_error), "the action failed", St}
    end.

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
    {ok, #{entries => Main, counts => Counts, ids => Ids, used => Used}, [], St};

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

action(mission_exit, _, St) ->
    update(St, fun(R) -> {ok, R#{current => #{mission => 0, step => 0}}} end),
    {ok, #{}, [], St};

%% --- the tutorial ------------------------------------------------------------------

%% A reached main step (kind 2) becomes the role's guide step, a finished
%% side step (kind 3) joins its finished steps; the next login's extra data
%% carries both. The report wants no answer, so a bad one is only logged.
action(guide_step, Pairs, St) ->
    try
        Kind = need_int(Pairs, 'KindKey', St),
        Step = need_int(Pairs, 'GuideStepKey', St),
        Step > 0 orelse throw({bad, 'GuideStepKey'}),
        update(St, fun(R) ->
            case Kind of
                2 -> {ok, R#{guide => integer_to_binary(Step)}};
                3 -> {ok, R#{guide_done => lists:usort([Step | maps:get(guide_done, R, [])])}};
                _ -> throw({bad, 'KindKey'})
            end
        end),
        io:format("GUIDE kind ~b step ~b~n", [Kind, Step]),
        {ok, #{}, [], St}
    catch
        throw:{refuse, Status, Why} -> {refused, Status, Why, St};
        throw:{_, K} -> {refused, status(St, bad_request), io_lib:format("bad or missing ~s", [K]), St}
    end;

%% --- friends ------------------------------------------------------------------------

%% The friend list with each friend's name and levels as his role has them
%% now, and the count of requests waiting.
action(friend_overview, _, St) ->
    R = record(St),
    {ok, #{limit => ?FRIEND_LIMIT, friends => list_to_tuple(friend_records(maps:get(friends, R, []))),
           requests => length(maps:get(friend_requests, R, []))}, [], St};

%% Ending a friendship takes each from the other's list; a player who is
%% no friend is refused and nothing changes.
action(friend_delete, Pairs, St = #{uid := Own}) ->
    Other = other_player(Pairs, St),
    lists:member(Other, maps:get(friends, record(St), [])) orelse throw({refuse, atom(St, 'FriendStatus2'), "not a friend"}),
    Drop = fun(Gone) -> fun(R) -> {ok, R#{friends => maps:get(friends, R, []) -- [Gone]}} end end,
    update_roles(Other, Drop(Own), Own, Drop(Other)),
    io:format("FRIEND deleted~n"),
    {ok, #{}, [], St};

action(friend_requests, _, St) ->
    {ok, #{requests => friend_records(maps:get(friend_requests, record(St), []))}, [], St};

%% Adding a player by uid makes both friends at once.
action(friend_add, Pairs, St) ->
    Other = other_player(Pairs, St),
    befriend(maps:get(uid, St), Other, St),
    io:format("FRIEND added~n"),
    {ok, #{}, [], St};

%% A request waits in the other player's list until he answers it.
action(friend_ask, Pairs, St = #{uid := Own}) ->
    Other = other_player(Pairs, St),
    R = record(St),
    lists:member(Other, maps:get(friends, R, [])) andalso throw({refuse, atom(St, 'FriendStatus1'), "already friends"}),
    length(maps:get(friends, R, [])) < ?FRIEND_LIMIT orelse throw({refuse, atom(St, 'FriendStatus5'), "the friend list is full"}),
    update_role(Other, fun(O) ->
        length(maps:get(friends, O, [])) < ?FRIEND_LIMIT orelse throw({refuse, atom(St, 'FriendStatus6'), "the other's friend list is full"}),
        Asked = maps:get(friend_requests, O, []),
        lists:member(Own, Asked) andalso throw({refuse, atom(St, 'FriendStatus3'), "asked before"}),
        {ok, O#{friend_requests => Asked ++ [Own]}}
    end),
    tell(Other, [friend_push('FriendRequestKind', Own)]),
    io:format("FRIEND asked~n"),
    {ok, #{}, [], St};

%% Accepting (kind 1) a waiting request makes both friends; refusing
%% (kind 2) deletes it. A request that is not waiting is gone.
action(friend_answer, Pairs, St = #{uid := Own}) ->
    Other = need_text(Pairs, 'UidKey', St),
    Kind = need_int(Pairs, 'KindKey', St),
    lists:member(Other, maps:get(friend_requests, record(St), [])) orelse
        throw({refuse, atom(St, 'FriendStatus7'), "no such request"}),
    Drop = fun() -> update(St, fun(R) -> {ok, R#{friend_requests => maps:get(friend_requests, R, []) -- [Other]}} end) end,
    case Kind of
        1 ->
            case game_server_roles:exists(Other) of
                true -> ok;
                false -> Drop(), throw({refuse, atom(St, 'FriendStatus2'), "no such player"})
            end,
            befriend(Own, Other, St),
            Drop(),
            io:format("FRIEND accepted~n");
        2 ->
            Drop(),
            io:format("FRIEND request deleted~n");
        _ -> throw({bad, 'KindKey'})
    end,
    {ok, #{}, [], St};

%% A search by uid (kind 0) or by a part of the name (kind 1, either case)
%% among the server's other roles; none found answers the search's "none"
%% status.
action(friend_search, Pairs, St = #{uid := Own}) ->
    Kind = need_int(Pairs, 'KindKey', St),
    Text = need_text(Pairs, 'SearchKey', St),
    Others = [U || U <- game_server_roles:uids(), U =/= Own],
    Found = case Kind of
                0 -> [U || U <- Others, U =:= Text];
                1 -> Part = string:lowercase(Text),
                     [U || U <- Others, Part =/= <<>>,
                           string:find(string:lowercase(maps:get(name, game_server_roles:record(U), <<>>)), Part) =/= nomatch];
                _ -> throw({bad, 'KindKey'})
            end,
    Found =/= [] orelse throw({refuse, atom(St, 'FriendStatus11'), "no player found"}),
    {ok, #{found => friend_records(lists:sublist(Found, ?FRIEND_LIMIT))}, [], St};

%% The players offered: the server's other roles that are not yet friends.
action(friend_recommend, _, St = #{uid := Own}) ->
    Friends = maps:get(friends, record(St), []),
    Offered = [U || U <- game_server_roles:uids(), U =/= Own, not lists:member(U, Friends)],
    {ok, #{found => friend_records(lists:sublist(Offered, ?RECOMMENDED))}, [], St};

%% --- friend sharing --------------------------------------------------------------------

%% The shares received (who shared, with the name), the friends the player
%% can still send to today (uid, name, level, VIP level) and the shares
%% sent today.
action(share_list, _, St = #{tables := T}) ->
    R = record(St),
    Received = [{client(U), client(maps:get(name, game_server_roles:record(U), <<>>))} || U <- maps:get(shares_in, R, [])],
    Sendable = [begin
                    F = game_server_roles:record(U),
                    {client(U), client(maps:get(name, F, <<>>)), integer_to_list(level(F, {player, T})),
                     integer_to_list(level(F, {vip, T}))}
                end || U <- share_targets(R)],
    {ok, #{list => [list_to_tuple(Received), list_to_tuple(Sendable), length(maps:get(shares_sent, R, []))]}, [], St};

%% Receiving every share: each gives the share's prop; the reply is
%% [prop, count], count 0 when there was nothing to receive.
action(share_receive_all, _, St = #{config := C}) ->
    {Sid, Each} = maps:get(friend_share_gift, C, {71001, 1}),
    {Gains, N, R2} = update(St, fun(R) ->
        N = length(maps:get(shares_in, R, [])) * Each,
        {G, R1} = grant([{3, Sid, N} || N > 0], R#{shares_in => []}, St),
        {{G, N, R1}, R1}
    end),
    io:format("SHARE received ~b~n", [N]),
    {ok, #{claimed => [Sid, N]}, gain_pushes(Gains, R2), St};

%% Sending a share to every friend not sent to today, up to the day's
%% limit: each share waits in the friend's received list and gives the
%% sender money, and every tenth share of the day the share's prop. The
%% reply is [prop, prop count, shares sent, money].
action(share_send_all, _, St = #{uid := Own, config := C}) ->
    {Sid, _} = maps:get(friend_share_gift, C, {71001, 1}),
    Money = maps:get(friend_share_money, C, 100),
    R0 = record(St),
    Sent0 = length(maps:get(shares_sent, R0, [])),
    Targets = lists:sublist(share_targets(R0), max(0, ?SHARE_LIMIT - Sent0)),
    Targets =/= [] orelse throw({refuse, "nothing_to_send", "nobody to send a share to today"}),
    [update_role(U, fun(F) ->
        In = maps:get(shares_in, F, []),
        case lists:member(Own, In) of true -> {ok}; false -> {ok, F#{shares_in => In ++ [Own]}} end
     end) || U <- Targets],
    N = length(Targets),
    Props = (Sent0 + N) div 10 - Sent0 div 10,
    {Gains, R2} = update(St, fun(R) ->
        {G, R1} = grant([{1, 0, N * Money}] ++ [{3, Sid, Props} || Props > 0],
                        R#{shares_sent => maps:get(shares_sent, R, []) ++ Targets}, St),
        {{G, R1}, R1}
    end),
    %% Each friend playing now sees the share among those received.
    Name = client(maps:get(name, R2, <<>>)),
    [tell(U, [{push, 'FriendSharePush', [{'KindKey', {'$atom', 'ShareKind1'}}, {'DataKey', {{client(Own), Name}}}]}])
     || U <- Targets],
    io:format("SHARE sent ~b~n", [N]),
    {ok, #{sent => [Sid, Props, N, N * Money]}, currency_pushes([money], R2) ++ gain_pushes([G || G = {item, _, _} <- Gains], R2), St};

%% --- star souls -----------------------------------------------------------------------

%% A held star soul goes into a card's open slot (a slot opens at its player
%% level): off any card that wore it, and the slot's old one comes off.
action(star_soul_equip, Pairs, St = #{tables := T}) ->
    CardUid = need_text(Pairs, 'StarSoulCardKey', St),
    Slot = need_int(Pairs, 'StarSoulSlotKey', St),
    Soul = need_text(Pairs, 'StarSoulIdKey', St),
    update(St, fun(R) ->
        Opens = maps:get(slots, game_server_tables:hunt(T), []),
        (Slot >= 1 andalso Slot =< length(Opens)) orelse throw({refuse, status(St, no_slot), "no such slot"}),
        level(R, {player, T}) >= lists:nth(Slot, Opens) orelse throw({refuse, status(St, slot_locked), "the slot is not open yet"}),
        find(uid, CardUid, maps:get(cards, R), {refuse, status(St, no_card), "no such card"}),
        find(uid, Soul, maps:get(star_souls, R, []), {refuse, status(St, no_star_soul), "no such star soul"}),
        Cards = [C#{souls => [{S, U} || {S, U} <- maps:get(souls, C, []), U =/= Soul]} || C <- maps:get(cards, R)],
        Card = find(uid, CardUid, Cards, none),
        Card2 = Card#{souls => lists:keysort(1, [{Slot, Soul} | [{S, U} || {S, U} <- maps:get(souls, Card), S =/= Slot]])},
        {ok, worn_souls(R#{cards => replace(uid, CardUid, Card2, Cards)})}
    end),
    {ok, #{data => {client(CardUid), integer_to_list(Slot), client(Soul)}}, [], St};

action(star_soul_unequip, Pairs, St) ->
    CardUid = need_text(Pairs, 'StarSoulCardKey', St),
    Slot = need_int(Pairs, 'StarSoulSlotKey', St),
    Soul = update(St, fun(R) ->
        Card = find(uid, CardUid, maps:get(cards, R), {refuse, status(St, no_card), "no such card"}),
        case lists:keyfind(Slot, 1, maps:get(souls, Card, [])) of
            {Slot, U} ->
                Card2 = Card#{souls => lists:keydelete(Slot, 1, maps:get(souls, Card))},
                {U, worn_souls(R#{cards => replace(uid, CardUid, Card2, maps:get(cards, R))})};
            false -> throw({refuse, status(St, no_star_soul), "the slot is empty"})
        end
    end),
    {ok, #{data => {client(CardUid), integer_to_list(Slot), client(Soul)}}, [], St};

%% Stored star souls that no card wears become experience of the hunt's
%% pool: each its resolve value and half its own experience.
action(star_soul_resolve, Pairs, St = #{config := C, lit := L}) ->
    Ids = soul_ids(need_text(Pairs, 'StarSoulIdKey', St)),
    Gained = update(St, fun(R) ->
        Souls = loose_souls(Ids, R, St),
        G = lists:sum([maps:get(star_soul_resolve_exp, C, 100) + maps:get(exp, S, 0) div 2 || S <- Souls]),
        Hunt = maps:get(star_soul_hunt, R),
        {G, R#{star_souls => maps:get(star_souls, R) -- Souls, star_soul_hunt => Hunt#{exp => maps:get(exp, Hunt) + G}}}
    end),
    {ok, #{resolved => {binary_to_list(lit(L, 'StarSoulResolveKind1')), integer_to_list(Gained), list_to_tuple(client(Ids))}}, [], St};

%% Cards broken down ("card,<uid>,..."), all or none: each must be held,
%% not the main card nor in the team, wear nothing and have the resolve
%% yields of its sample (the sample's values times its breakthrough step
%% + 1 of the three resolve props); a card past step 0 also gives 7/10 of
%% its rule's cost of that step in money. The reply is the gains
%% {prop 1, prop 2, prop 3, money}. Pieces of equipment ("equip,<uid>,...")
%% break down the same way, all or none (resolve_equips), with the reply
%% {stones, money}.
action(item_resolve, Pairs, St = #{tables := T}) ->
    case need_text(Pairs, 'ResolveListKey', St) of
        <<"equip", Pieces/binary>> -> resolve_equips(sell_uids(Pieces), St, T);
        List -> resolve_cards(List, St, T)
    end;

%% The sell screen's list "card,<uid>,...;equip,<uid>,..." sells cards and
%% pieces of equipment; any other list names star souls.
action(item_sell, Pairs, St = #{tables := T}) ->
    case binary:split(need_text(Pairs, 'SellListKey', St), <<";">>) of
        [<<"card", Cards/binary>>, <<"equip", Equips/binary>>] -> sell_items(sell_uids(Cards), sell_uids(Equips), St, T);
        _ -> sell_star_souls(Pairs, St)
    end;

%% A hunt in mode 0 spends the money of the current hunter (hunt level 1
%% to 5) and may call the next hunter, else the first comes back; mode 1
%% spends the gems of a premium hunt and needs its VIP level. Both need the
%% hunt's player level, and the star soul found waits in the holding area
%% until it is collected. The request names its mode under the kind key;
%% one without it is refused. The reply names the hunt level after the hunt.
action(star_soul_hunt, Pairs, St) ->
    Mode = hunt_mode(Pairs, St),
    {Found, After, R2} = update(St, fun(R) ->
        Hunt = maps:get(star_soul_hunt, R),
        Level = maps:get(level, Hunt, 1),
        soul_room(R, St) >= 1 orelse throw({refuse, status(St, bag_full), "no room for a star soul"}),
        R1 = pay_hunts(Mode, 1, false, R, St),
        {[Soul], R3} = hunt_souls(1, R1, St),
        Next = case Mode of
                   0 -> next_hunter(Level, maps:get(uid, R), maps:get(uid, Soul));
                   1 -> Level
               end,
        R4 = R3#{star_soul_hunt => Hunt#{level => Next}},
        {{Soul, Next, R4}, R4}
    end),
    io:format("HUNT star soul ~b, hunt level ~b~n", [maps:get(sid, Found), After]),
    {ok, #{level => After, found => {soul_record(Found)}}, currency_pushes(R2), St};

%% The batch hunt: in mode 0 as many hunts as the money pays and the
%% holding area and the bag have room for, in mode 1 as many as the gems pay
%% and fit but never fewer than 2; each needs the batch VIP level of its
%% mode. The hunter stays the one the batch began with.
action(star_soul_hunt_batch, Pairs, St) ->
    Mode = hunt_mode(Pairs, St),
    {Souls, R2} = update(St, fun(R) ->
        Free = soul_room(R, St),
        Free >= 1 orelse throw({refuse, status(St, bag_full), "no room for a star soul"}),
        Count = case Mode of
                    0 -> min(maps:get(money, R) div max(1, hunt_cost(0, R, St)), Free);
                    1 -> max(min(maps:get(gems, R) div max(1, hunt_cost(1, R, St)), Free), 2)
                end,
        Count =< Free orelse throw({refuse, status(St, bag_full), "no room for the batch's star souls"}),
        R1 = pay_hunts(Mode, max(Count, 1), true, R, St),
        {Found, R3} = hunt_souls(Count, R1, St),
        {{Found, R3}, R3}
    end),
    io:format("HUNT batch of ~b star souls~n", [length(Souls)]),
    {ok, #{found => list_to_tuple([soul_record(S) || S <- Souls])}, currency_pushes(R2), St};

%% Collecting the holding area. The named star souls (a list the window
%% joins with ",") all move into the bag. With the player's setting (a
%% quality from 1 to 5; any other counts as 1) every held star soul below
%% that quality is released for star points, its quality times the points
%% of one, and the rest move into the bag. The bag must have room for all
%% that move; the reply is {points gained, released ids, kept ids}.
action(star_soul_collect, Pairs, St = #{config := C, tables := T}) ->
    Chosen = case arg(Pairs, 'StarSoulSelectionKey', St) of
                 {ok, _} -> {ids, soul_ids(need_text(Pairs, 'StarSoulSelectionKey', St))};
                 missing -> case need_int(Pairs, 'StarSoulSettingKey', St) of
                                Setting when Setting >= 1, Setting =< 5 -> {below, Setting};
                                _ -> {below, 1}
                            end
             end,
    {Points, Released, Kept} = update(St, fun(R) ->
        Held = maps:get(star_souls_held, R, []),
        {Free, Kept} = case Chosen of
                           {ids, Ids} ->
                               {[], [find(uid, Id, Held, {refuse, status(St, no_star_soul), "no such star soul held"}) || Id <- Ids]};
                           {below, Least} ->
                               lists:partition(fun(S) -> game_server_tables:star_soul_quality(T, maps:get(sid, S)) < Least end, Held)
                       end,
        Bag = maps:get(star_souls, R, []),
        length(Bag) + length(Kept) =< places(star_soul_places, R, C)
            orelse throw({refuse, status(St, bag_full), "the star-soul bag has no room"}),
        P = lists:sum([maps:get(star_soul_points, C, 10) * game_server_tables:star_soul_quality(T, maps:get(sid, S)) || S <- Free]),
        Hunt = maps:get(star_soul_hunt, R),
        R1 = R#{star_souls_held => Held -- (Free ++ Kept), star_souls => Bag ++ Kept,
                star_soul_hunt => Hunt#{points => maps:get(points, Hunt, 0) + P}},
        {{P, Free, Kept}, R1}
    end),
    io:format("COLLECT ~b star souls kept, ~b released~n", [length(Kept), length(Released)]),
    Ids = fun(L) -> list_to_tuple([client(maps:get(uid, S)) || S <- L]) end,
    {ok, #{collected => {Points, Ids(Released), Ids(Kept)}}, [], St};

%% Feeding a stored star soul experience out of the hunt's pool: the pool
%% must hold that much, and the experience (a decimal text, 64-bit) must be
%% above 0.
action(star_soul_feed, Pairs, St) ->
    Id = need_text(Pairs, 'StarSoulIdKey', St),
    Exp = need_int(Pairs, 'StarSoulExpKey', St),
    (Exp >= 1 andalso Exp < 1 bsl 63) orelse throw({refuse, status(St, bad_count), "experience below 1 or beyond 64 bits"}),
    update(St, fun(R) ->
        Soul = find(uid, Id, maps:get(star_souls, R, []), {refuse, status(St, no_star_soul), "no such star soul"}),
        Hunt = maps:get(star_soul_hunt, R),
        Pool = maps:get(exp, Hunt, 0),
        Pool >= Exp orelse throw({refuse, status(St, no_soul_exp), io_lib:format("the pool is ~b short", [Exp - Pool])}),
        Fed = Soul#{exp => maps:get(exp, Soul, 0) + Exp},
        R1 = R#{star_souls => replace(uid, Id, Fed, maps:get(star_souls, R)), star_soul_hunt => Hunt#{exp => Pool - Exp}},
        {ok, R1}
    end),
    {ok, #{data => {client(Id), integer_to_list(Exp)}}, [], St};

%% --- the team, stamina and the expedition ----------------------------------------

%% The expedition's day (game_server_expedition keeps its state and its
%% opponent): the box of every stage won reached (box K beside stage K, from
%% 1); a box opened stays claimed in the role's record.
action(expedition_info, _, St) ->
    R = record(St),
    Claimed = maps:get(expedition_claimed, R, []),
    Boxes = [{integer_to_list(K), case lists:member(K, Claimed) of true -> "claimed"; false -> "reached" end}
             || K <- game_server_expedition:boxes_reached(R)],
    {ok, maps:merge(game_server_expedition:info(St), #{boxes => Boxes}), [], St};

%% A reached box opens once and gives 500 money.
action(expedition_box, Pairs, St) ->
    Key = need_int(Pairs, 'ValueKey', St),
    lists:member(Key, game_server_expedition:boxes_reached(record(St)))
        orelse throw({refuse, atom(St, 'ExpeditionTeamListStatus'), "a box not reached"}),
    R2 = update(St, fun(R) ->
        Claimed = maps:get(expedition_claimed, R, []),
        lists:member(Key, Claimed) andalso throw({refuse, atom(St, 'ExpeditionTeamListStatus'), "a box opened before"}),
        {_, R1} = grant([{1, 0, 500}], R#{expedition_claimed => [Key | Claimed]}, St),
        {R1, R1}
    end),
    {ok, #{money => maps:get(money, R2)}, currency_pushes([money], R2), St};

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
    {ok, #{}, gain_pushes(Gains, R2), St};

%% --- tasks -------------------------------------------------------------------------------

%% The role's tasks: each task of the table at the step the role has
%% reached (the first until a claim), {sid, step, {}, finished}; a task
%% whose last step was claimed is finished.
action(task_list, _, St = #{tables := T}) ->
    Steps = maps:get(task_steps, record(St), []),
    Tasks = game_server_tables:tasks(T),
    {ok, #{tasks => list_to_tuple([task_entry(Sid, proplists:get_value(Sid, Steps, 1), Task)
                                   || {Sid, Task} <- lists:sort(maps:to_list(Tasks))])}, [], St};

%% A claim of a task's current step: the step's condition must hold on the
%% role's record (the player level for "level" tasks; the serve mode keeps
%% no other counters, so every other kind is refused); its prize is given
%% and the task moves a step on.
action(task_claim, Pairs, St = #{tables := T}) ->
    Sid = need_int(Pairs, 'IdKey', St),
    Task = case maps:find(Sid, game_server_tables:tasks(T)) of
               {ok, Found} -> Found;
               error -> throw({refuse, atom(St, 'TaskRefusedStatus'), "no such task"})
           end,
    #{key := Key, targets := Targets, prizes := Prizes} = Task,
    {Gains, R2} = update(St, fun(R) ->
        Steps = maps:get(task_steps, R, []),
        Step = proplists:get_value(Sid, Steps, 1),
        Step =< length(Targets) orelse throw({refuse, atom(St, 'TaskRefusedStatus'), "the task is finished"}),
        Target = lists:nth(Step, Targets),
        (Key =:= <<"level">> andalso level(R, {player, T}) >= Target)
            orelse throw({refuse, atom(St, 'TaskRefusedStatus'), "the step's condition does not hold"}),
        Prize = case Step =< length(Prizes) of true -> [lists:nth(Step, Prizes)]; false -> [] end,
        {G, R1} = grant(Prize, R#{task_steps => lists:keystore(Sid, 1, Steps, {Sid, Step + 1})}, St),
        {{G, R1}, R1}
    end),
    {ok, #{task => Sid}, gain_pushes(Gains, R2), St};

%% --- sweeps ------------------------------------------------------------------------------

%% A sweep repeats a cleared mission of the story (or the activity chapter)
%% without its fights. The start pays every run's stamina and counts every
%% run among the day's starts; each run takes the sweep table's seconds
%% (the role's VIP or player level at the table's thresholds makes them
%% done at once); a stop ends the runs early and gives back the stamina of
%% those not made; the finish gives the prizes and experience of the runs
%% made, once; the confirmation ends the sweep and frees the team. The
%% sweep is kept in the role's record, so it outlives the session.
action(sweep_start, Pairs, St = #{tables := T, config := C}) ->
    Id = need_int(Pairs, 'SweepMissionKey', St),
    Type = need_int(Pairs, 'SweepValueBKey', St),
    Army = need_int(Pairs, 'SweepValueDKey', St),
    Repeats = need_int(Pairs, 'SweepRepeatsKey', St),
    (Repeats >= 1 andalso Repeats =< ?SWEEP_MOST) orelse throw({refuse, status(St, bad_count), "a sweep of that many runs"}),
    M = case game_server_tables:mission(T, Id) of
            undefined -> throw({refuse, status(St, no_mission), "no such mission"});
            Found -> Found
        end,
    Track = sweep_track(maps:get(chapter, M), St),
    Cost = case Track of main -> maps:get(mission_stamina, C, 5); activity -> 0 end,
    Now = now_ms(),
    R2 = update(St, fun(R0) ->
        R = regen(R0, Now),
        %% A sweep whose awards were given and that was never confirmed
        %% (its award window closed) gives way to the new one.
        case maps:get(sweep, R, none) of
            none -> ok;
            #{collected := true} -> ok;
            _ -> throw({refuse, atom(St, 'SweepBusyStatus'), "a sweep is under way"})
        end,
        cleared(R, Id) orelse throw({refuse, status(St, mission_locked), "the mission is not cleared"}),
        Starts = maps:get(starts, R, []),
        Today = proplists:get_value(Id, Starts, 0),
        Daily = maps:get(daily, M),
        (Daily =:= 0 orelse Today + Repeats =< Daily) orelse throw({refuse, atom(St, 'ShownTextStatus'), "the daily limit is reached"}),
        maps:get(stamina, R) >= Cost * Repeats orelse throw({refuse, atom(St, 'SweepNoStaminaStatus'), "stamina short"}),
        Sweep = #{mission => Id, type => Type, army => Army, repeats => Repeats, track => Track, cost => Cost,
                  start_ms => Now, seconds => sweep_seconds(Track, T)},
        R1 = R#{stamina => maps:get(stamina, R) - Cost * Repeats, starts => lists:keystore(Id, 1, Starts, {Id, Today + Repeats}),
                sweep => Sweep},
        {R1, R1}
    end),
    io:format("SWEEP started ~b x~b~n", [Id, Repeats]),
    {ok, #{state => sweep_pairs(maps:get(sweep, R2), R2, true, Now, St)}, stamina_pushes(R2, Now), St};

%% The sweep under way, or the text that there is none.
%% The login snapshot answers from it too: with the activity chapter's
%% challenges used (its missions' starts) and bought.
action(sweep_state, _, St = #{tables := T}) ->
    Now = now_ms(),
    R = record(St),
    Roads = game_server_hero_roads:roads(R, St),
    Kind = 501,
    Times = #{activity_used => lists:sum([N || {Id, N} <- maps:get(starts, R, []), chapter_kind(T, Id) =:= Kind]),
              activity_bought => maps:get(Kind, maps:get(chapter_bought, R, #{}), 0)},
    case maps:get(sweep, R, none) of
        none -> {ok, Times#{state => atom(St, 'SweepNoneStatus'), hero_roads => Roads}, [], St};
        S -> {ok, Times#{state => sweep_pairs(S, R, false, Now, St), hero_roads => Roads}, [], St}
    end;

%% The runs end where they stand; the stamina of the runs not made comes
%% back. A stopped or finished sweep stays as it is.
action(sweep_stop, _, St) ->
    Now = now_ms(),
    R2 = update(St, fun(R0) ->
        R = regen(R0, Now),
        S = case maps:get(sweep, R, none) of
                none -> throw({refuse, atom(St, 'SweepNoneStatus'), "no sweep"});
                Found -> Found
            end,
        R1 = end_runs(S, R, Now, St),
        {R1, R1}
    end),
    io:format("SWEEP stopped after ~b~n", [maps:get(made, maps:get(sweep, R2))]),
    {ok, #{}, stamina_pushes(R2, Now), St};

%% The awards of the runs made, once: the mission's first prizes and its
%% experience each run, the same experience for each card of the team. The
%% experience goes first, as the player's and the cards' new values, then
%% the reply names what the runs gave (the currencies' new amounts and the
%% items). Runs still going end here as a stop would end them. A second
%% finish finds nothing to collect.
action(sweep_finish, _, St = #{tables := T, config := C}) ->
    Now = now_ms(),
    Done = update(St, fun(R0) ->
        R = regen(R0, Now),
        case maps:get(sweep, R, none) of
            none -> throw({refuse, atom(St, 'SweepNoneStatus'), "no sweep"});
            #{collected := true} -> {nothing, R};
            _ ->
                R1 = end_runs(maps:get(sweep, R), R, Now, St),
                S = maps:get(sweep, R1),
                Made = maps:get(made, S),
                Prizes = lists:append(lists:duplicate(Made, mission_prizes(maps:get(mission, S), T, C))),
                {Gains, R2} = grant(Prizes, R1, St),
                Gain = Made * maps:get(mission_exp, C, 50),
                Team = maps:get(team, R2),
                Cards = [case lists:member(maps:get(uid, X), Team) of
                             true -> X#{exp => maps:get(exp, X, 0) + Gain};
                             false -> X
                         end || X <- maps:get(cards, R2)],
                R3 = R2#{cards => Cards, sweep => S#{collected => true}},
                {{Made, Gains, R3}, R3}
        end
    end),
    case Done of
        nothing -> {ok, #{awards => atom(St, 'SweepNothingStatus')}, [], St};
        {Made, Gains, R} ->
            io:format("SWEEP finished ~b runs~n", [Made]),
            Team = [X || X <- maps:get(cards, R), lists:member(maps:get(uid, X), maps:get(team, R))],
            Exp = [{push, 'GameEventPush', [{'ExpKey', maps:get(exp, R)}]} || lists:member({currency, exp}, Gains)],
            Changed = [{push, 'StorageChangePush', [{'StorageChangePush', {{"card", card_record(X)}}}]} || X <- Team],
            Entries = [{"money", maps:get(money, R)} || lists:member({currency, money}, Gains)]
                      ++ [{"gem", maps:get(gems, R)} || lists:member({currency, gems}, Gains)]
                      ++ [sweep_entry(G) || {item, _, _} = G <- Gains],
            {silent, #{awards => list_to_tuple(Entries)},
             Exp ++ Changed ++ stamina_pushes(R, Now) ++ [{reply, [{'CommonReplyKey', {'$b', awards}}]}], St}
    end;

%% A collected sweep ends and the team is free; one whose awards wait is
%% kept, so they cannot be lost.
action(sweep_confirm, _, St) ->
    update(St, fun(R) ->
        case maps:get(sweep, R, none) of
            none -> throw({refuse, atom(St, 'SweepNoneStatus'), "no sweep"});
            #{collected := true} -> {ok, maps:remove(sweep, R)};
            _ -> throw({refuse, atom(St, 'SweepBusyStatus'), "the sweep's awards are not collected"})
        end
    end),
    io:format("SWEEP confirmed~n"),
    {ok, #{}, [], St};

%% --- the rotating shops -------------------------------------------------------------------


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
feature(card_training) -> game_server_training;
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
feature(rank_list) -> game_server_pvp;
feature(pvp_rank) -> game_server_pvp;
feature(player_profile) -> game_server_pvp;
feature(card_view) -> game_server_pvp;
feature(lucky_draw_list) -> game_server_lucky_draws;
feature(lucky_draw) -> game_server_lucky_draws;
feature(lucky_activity_standing) -> game_server_lucky_draws;
feature(mail_read) -> game_server_mail;
feature(mail_delete) -> game_server_mail;
feature(mail_delete_all) -> game_server_mail;
feature(mail_take) -> game_server_mail;
feature(mail_take_all) -> game_server_mail;
feature(shop_buy) -> game_server_shops;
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
feature(notice_records) -> game_server_notices;
feature(equip_remake_claim) -> game_server_notices;
feature(equip_remake) -> game_server_notices;
feature(notice_update) -> game_server_notices;
feature(prize_notice_claim) -> game_server_notices;
feature(vip_gift) -> game_server_vip;
feature(vip_gift_list) -> game_server_vip;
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
sample_skills(R, Tables) ->
    case maps:get(cards, R, undefined) of
        Cards when is_list(Cards) ->
            case [card_skills(C, Tables) || C <- Cards] of
                Cards -> R;
                Cards2 -> R#{cards => Cards2}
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

%% The friends a share can go to today: those not sent one yet.
share_targets(R) -> [U || U <- maps:get(friends, R, []), not lists:member(U, maps:get(shares_sent, R, []))].

%% The uid of another player of this server the request names.
other_player(Pairs, St = #{uid := Own}) ->
    Other = need_text(Pairs, 'UidKey', St),
    Other =:= Own andalso throw({refuse, atom(St, 'FriendStatus4'), "the player's own uid"}),
    game_server_roles:exists(Other) orelse throw({refuse, atom(St, 'FriendStatus2'), "no such player"}),
    Other;
other_player(_, St) -> throw({refuse, atom(St, 'LoginStatus9'), "no role"}).

%% Both players become each other's friends; a full list on either side
%% refuses it, and a request either had from the other is answered by it.
befriend(Own, Other, St) ->
    Mine = record(St),
    lists:member(Other, maps:get(friends, Mine, [])) andalso throw({refuse, atom(St, 'FriendStatus1'), "already friends"}),
    length(maps:get(friends, Mine, [])) < ?FRIEND_LIMIT orelse throw({refuse, atom(St, 'FriendStatus5'), "the friend list is full"}),
    Join = fun(New, Full) -> fun(R) ->
        Friends = maps:get(friends, R, []),
        length(Friends) < ?FRIEND_LIMIT orelse throw(Full),
        {ok, R#{friends => (Friends -- [New]) ++ [New], friend_requests => maps:get(friend_requests, R, []) -- [New]}}
    end end,
    update_roles(Other, Join(Own, {refuse, atom(St, 'FriendStatus6'), "the other's friend list is full"}),
                 Own, Join(Other, {refuse, atom(St, 'FriendStatus5'), "the friend list is full"})),
    tell(Other, [friend_push('FriendAddedKind', Own)]).

%% The friend push of a kind about the player Uid, as his friend record.
friend_push(Kind, Uid) ->
    {push, 'FriendPush', [{'KindKey', {'$atom', Kind}}, {'DataKey', list_to_tuple(friend_records([Uid]))}]}.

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
%% finds it in his record; an unknown uid is refused.
role_profile(Uid, St) ->
    V = game_server_guilds:view(),
    case lists:member(Uid, V(uids)) of
        true ->
            Profile = own_cup_player(V({role, Uid}), St),
            {ok, #{profile => setelement(3, Profile, "A player of this server.")}, [], St};
        false -> throw({refuse, status(St, player_unknown), "no such player"})
    end.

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
%% related cards, the star souls (none here) and the talents opened. Skills
%% keep no level here, so each shows at level 1.
shared_card(C, R, T) ->
    A = fun(K) -> maps:get(K, C, 0) end,
    Skills = fun(K) -> list_to_tuple([{Sid, 1} || {Sid, _} <- maps:get(K, C, [])]) end,
    Worn = [equip_record(E) || U <- maps:get(equips, C, []), E <- [find(uid, U, maps:get(equips, R, []), none)], E =/= none],
    Level = game_server_tables:level_of(T, 2, maps:get(exp, C, 0)),
    {client(maps:get(uid, C)), maps:get(sid, C), integer_to_list(maps:get(exp, C, 0)), shared_card_power(C, Level, T),
     A(t1), A(t2), A(t4), A(t3), A(t5), Skills(skills), Skills(skills1), Skills(skills2),
     list_to_tuple(Worn), 0, A(advance), A(surmount), A(skill_slots2), A(skill_slots), A(skill_slots1), 0, {}, {},
     shown_talents(C, T)}.

%% A shared card's combat power, worked out as the player's own card book
%% works it out from what the record shows: its kind's values at its level
%% with what its third-kind skills add (values, then percents), each
%% weighted by its card type's weight, scaled by its first- and
%% second-kind skills' quality and level, plus 31 a skill level. The
%% skills count at level 1, as the record shows them; a card known only by
%% its kind (a cup player's) counts its kind's skills.
shared_card_power(C0, Level, T) ->
    C = card_skills(C0, T),
    Kind = game_server_tables:card(T, maps:get(sid, C)),
    K = fun(Key) -> maps:get(Key, Kind, 0) end,
    Grown = [K(hp) + K(hp_growth) * (Level - 1), K(attack) + K(attack_growth) * (Level - 1),
             K(defence) + K(defence_growth) * (Level - 1), K(magic) + K(magic_growth) * (Level - 1),
             K(agility) + K(agility_growth) * (Level - 1)],
    Skills = maps:get(skill_powers, T, #{}),
    Skill = fun(Sid) -> maps:get(Sid, Skills, #{quality => 1, effects => []}) end,
    Keys = [<<"hp">>, <<"attack">>, <<"defence">>, <<"magic">>, <<"agility">>],
    Pct = [<<Key/binary, "_pct">> || Key <- Keys],
    Effects = [{Key, skill_effect_at(Rest, 1)} || {Sid, _} <- maps:get(skills, C, []),
                                                  [Key | Rest] <- maps:get(effects, Skill(Sid))],
    Add = fun(Names) -> [lists:sum([V || {N, V} <- Effects, N =:= Name]) || Name <- Names] end,
    Values = [trunc((G + A) * (P + 100) / 100) || {G, A, P} <- lists:zip3(Grown, Add(Keys), Add(Pct))],
    Weights = maps:get(maps:get(card_type, Kind, 1), maps:get(power_weights, T, #{}), [0, 0, 0, 0, 0]),
    Rated = [{Sid, 1} || K2 <- [skills2, skills1], {Sid, _} <- maps:get(K2, C, [])],
    Sum = lists:sum([0.036 * maps:get(quality, Skill(Sid)) + 0.0017 * L + 0.5 || {Sid, L} <- Rated]),
    Scale = case Sum > 0 of true -> math:pow(Sum, 0.43); false -> 0.0 end,
    lists:sum([trunc(Scale * trunc(V * W) / 100) || {V, W} <- lists:zip(Values, Weights)])
        + 31 * lists:sum([L || {_, L} <- Rated]).

%% An effect's value at a level: "base,step" grows by step a level; a
%% list of values is read by level, its key standing at level 1. A value
%% that is no number counts 0.
skill_effect_at([Base, Step], L) -> effect_number(Base) + (L - 1) * effect_number(Step);
skill_effect_at(Values, L) when L >= 2, L - 1 =< length(Values) -> effect_number(lists:nth(L - 1, Values));
skill_effect_at(_, _) -> 0.

effect_number(B) ->
    case string:to_integer(string:trim(B)) of
        {N, <<>>} -> N;
        _ -> 0
    end.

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

%% The star-soul ids of a list the window joins with ",".
soul_ids(Text) ->
    case lists:usort([I || I <- binary:split(Text, <<",">>, [global]), I =/= <<>>]) of
        [] -> throw({refuse, "nothing_selected", "no star souls named"});
        Ids -> Ids
    end.

%% The named star souls, each held and worn by no card.
loose_souls(Ids, R, St) ->
    [case find(uid, Id, maps:get(star_souls, R, []), {refuse, status(St, no_star_soul), "no such star soul"}) of
         S -> maps:get(state, S, 0) band 1 =:= 0 orelse throw({refuse, status(St, star_soul_worn), "a card wears the star soul"}), S
     end || Id <- Ids].

soul_record(S) -> {client(maps:get(uid, S)), maps:get(sid, S), integer_to_list(maps:get(exp, S, 0)), maps:get(state, S, 0)}.

%% Stored star souls that no card wears are sold for money; the reply is the
%% amount.
sell_star_souls(Pairs, St = #{config := C}) ->
    Ids = soul_ids(need_text(Pairs, 'SellListKey', St)),
    {Amount, R2} = update(St, fun(R) ->
        Souls = loose_souls(Ids, R, St),
        A = maps:get(star_soul_price, C, 100) * length(Souls),
        R1 = R#{star_souls => maps:get(star_souls, R) -- Souls, money => maps:get(money, R) + A},
        {{A, R1}, R1}
    end),
    {ok, #{amount => integer_to_list(Amount)}, currency_pushes([money], R2), St}.

%% The resolve list "card,<uid>,..." breaks cards down.
resolve_cards(List, St, T) ->
    Uids = case List of
               <<"card", Rest/binary>> -> sell_uids(Rest);
               _ -> throw({refuse, "nothing_to_resolve", "not a card list"})
           end,
    Uids =/= [] orelse throw({refuse, "nothing_to_resolve", "no cards named"}),
    length(lists:usort(Uids)) =:= length(Uids) orelse throw({refuse, "cannot_resolve", "a card named twice"}),
    Bad = fun(Why) -> throw({refuse, "cannot_resolve", Why}) end,
    {Gains, Granted, R2} = update(St, fun(R) ->
        Team = maps:get(team, R, []) ++ maps:get(team_subs, R, []),
        Cards = [find(uid, U, maps:get(cards, R), {refuse, status(St, no_card), "no such card"}) || U <- Uids],
        [Bad("the main card") || U <- Uids, U =:= maps:get(main_card, R, none)],
        [Bad("a card of the team") || U <- Uids, lists:member(U, Team)],
        [Bad("a card wearing equipment") || C <- Cards, maps:get(equips, C, []) =/= []],
        Yields = [resolve_yield(C, T) || C <- Cards],
        [Bad("a card without resolve yields") || none <- Yields],
        G = lists:foldl(fun({A, B, Cx, M}, {A0, B0, C0, M0}) -> {A0 + A, B0 + B, C0 + Cx, M0 + M} end, {0, 0, 0, 0}, Yields),
        {P1, P2, P3, Money} = G,
        Prizes = [{3, Sid, N} || {Sid, N} <- lists:zip(?RESOLVE_PROPS, [P1, P2, P3]), N > 0] ++ [{1, 0, Money} || Money > 0],
        R0 = R#{cards => [C || C <- maps:get(cards, R), not lists:member(maps:get(uid, C), Uids)]},
        {Gained, R1} = grant(Prizes, R0, St),
        {{G, Gained, R1}, R1}
    end),
    io:format("RESOLVE ~b cards for ~p~n", [length(Uids), Gains]),
    {P1, P2, P3, Money} = Gains,
    {ok, #{gains => {P1, P2, P3, Money}},
     [{push, 'StorageChangePush', [{'StorageRemoveKey', {{"card", client(Uids)}}}]}] ++ gain_pushes(Granted, R2), St}.

%% The resolve list "equip,<uid>,..." breaks pieces of equipment down into
%% the strengthening stones and money of each sample's dismantling record
%% at the piece's evolution value. Worn, locked and strengthened pieces and
%% pieces without a record are refused, and nothing changes.
resolve_equips([], _, _) -> throw({refuse, "nothing_to_resolve", "no pieces named"});
resolve_equips(Uids, St, T) ->
    length(lists:usort(Uids)) =:= length(Uids) orelse throw({refuse, "cannot_resolve", "a piece named twice"}),
    Bad = fun(Why) -> throw({refuse, "cannot_resolve", Why}) end,
    {Gains, Granted, R2} = update(St, fun(R) ->
        Worn = lists:append([maps:get(equips, C, []) || C <- maps:get(cards, R)]),
        Pieces = [find(uid, U, maps:get(equips, R), {refuse, status(St, no_equip), "no such piece"}) || U <- Uids],
        [Bad("a worn piece") || U <- Uids, lists:member(U, Worn)],
        [Bad("a locked piece") || E <- Pieces, maps:get(state, E, 0) =/= 0],
        [Bad("a strengthened piece") || E <- Pieces, maps:get(exp, E, 0) > 0],
        Yields = [game_server_tables:equip_resolve(T, maps:get(sid, E), maps:get(star, E, 0)) || E <- Pieces],
        [Bad("a piece without a dismantling record") || none <- Yields],
        {Stones, Money} = lists:foldl(fun({A, B}, {A0, B0}) -> {A0 + A, B0 + B} end, {0, 0}, Yields),
        Prizes = [{3, ?EQUIP_STONE, Stones} || Stones > 0] ++ [{1, 0, Money} || Money > 0],
        R0 = R#{equips => [E || E <- maps:get(equips, R), not lists:member(maps:get(uid, E), Uids)]},
        {Gained, R1} = grant(Prizes, R0, St),
        {{{Stones, Money}, Gained, R1}, R1}
    end),
    io:format("RESOLVE ~b pieces for ~p~n", [length(Uids), Gains]),
    {Stones, Money} = Gains,
    {ok, #{gains => {Stones, Money}},
     [{push, 'StorageChangePush', [{'StorageRemoveKey', {{"equip", client(Uids)}}}]}] ++ gain_pushes(Granted, R2), St}.

sell_uids(Text) -> [U || U <- binary:split(Text, <<",">>, [global]), U =/= <<>>].

%% What breaking a card down gives: {prop 1, prop 2, prop 3, money}, or
%% none for a card whose sample has no resolve yields.
resolve_yield(Card, T) ->
    Step = maps:get(advance, Card, 0),
    Sample = game_server_tables:card(T, maps:get(sid, Card)),
    case maps:get(resolve, Sample, []) of
        [] -> none;
        Base ->
            [A, B, C | _] = [V * (Step + 1) || V <- Base] ++ [0, 0, 0],
            Costs = case game_server_tables:card_rule(T, maps:get(group, Sample, 0)) of
                        undefined -> [];
                        Rule -> maps:get(costs, Rule, [])
                    end,
            Money = case Step >= 1 andalso Step =< length(Costs) of
                        true -> lists:nth(Step, Costs) * 7 div 10;
                        false -> 0
                    end,
            {A, B, C, Money}
    end.

%% Cards and pieces sold at their tables' prices, all or none: a card that
%% is not held, is the main card, stands in the team, wears equipment or
%% has no price, and a piece that is not held, is worn or has no price
%% refuse the whole sale. The storage loses what was sold.
sell_items([], [], _, _) -> throw({refuse, "nothing_selected", "nothing to sell"});
sell_items(CardUids, EquipUids, St, T) ->
    Bad = fun(Why) -> throw({refuse, "cannot_sell", Why}) end,
    length(lists:usort(CardUids)) =:= length(CardUids) andalso length(lists:usort(EquipUids)) =:= length(EquipUids)
        orelse Bad("an item named twice"),
    {Amount, R2} = update(St, fun(R) ->
        Team = maps:get(team, R, []) ++ maps:get(team_subs, R, []),
        Cards = [find(uid, U, maps:get(cards, R), {refuse, status(St, no_card), "no such card"}) || U <- CardUids],
        [Bad("the main card") || U <- CardUids, U =:= maps:get(main_card, R, none)],
        [Bad("a card of the team") || U <- CardUids, lists:member(U, Team)],
        [Bad("a card wearing equipment") || C <- Cards, maps:get(equips, C, []) =/= []],
        CardPrices = [game_server_tables:card_price(T, maps:get(sid, C)) || C <- Cards],
        [Bad("a card without a price") || P <- CardPrices, P =< 0],
        Worn = lists:append([maps:get(equips, C, []) || C <- maps:get(cards, R)]),
        Pieces = [find(uid, U, maps:get(equips, R), {refuse, status(St, no_equip), "no such piece"}) || U <- EquipUids],
        [Bad("a worn piece") || U <- EquipUids, lists:member(U, Worn)],
        EquipPrices = [game_server_tables:equip_price(T, maps:get(sid, E)) || E <- Pieces],
        [Bad("a piece without a price") || P <- EquipPrices, P =< 0],
        A = lists:sum(CardPrices) + lists:sum(EquipPrices),
        R1 = R#{cards => [C || C <- maps:get(cards, R), not lists:member(maps:get(uid, C), CardUids)],
                equips => [E || E <- maps:get(equips, R), not lists:member(maps:get(uid, E), EquipUids)],
                money => maps:get(money, R) + A},
        {{A, R1}, R1}
    end),
    io:format("SELL ~b cards, ~b pieces for ~b~n", [length(CardUids), length(EquipUids), Amount]),
    Removed = list_to_tuple([{"card", client(CardUids)} || CardUids =/= []] ++ [{"equip", client(EquipUids)} || EquipUids =/= []]),
    {ok, #{amount => integer_to_list(Amount)}, [{push, 'StorageChangePush', [{'StorageRemoveKey', Removed}]}] ++ currency_pushes([money], R2), St}.

%% The hunt's mode from the request: 0 (money) or 1 (gems).
hunt_mode(Pairs, St) ->
    case need_int(Pairs, 'KindKey', St) of
        M when M =:= 0; M =:= 1 -> M;
        _ -> throw({bad, 'KindKey'})
    end.

%% One hunt's price in its mode: the current hunter's money, or the gems of
%% a premium hunt.
hunt_cost(0, R, St = #{tables := T}) ->
    Costs = maps:get(costs, hunt_table(T), []),
    Costs =/= [] orelse throw({refuse, status(St, no_hunt), "no hunt table"}),
    lists:nth(max(1, min(maps:get(level, maps:get(star_soul_hunt, R), 1), length(Costs))), Costs);
hunt_cost(1, _, #{tables := T}) -> maps:get(gem_cost, hunt_table(T), 0).

hunt_table(T) ->
    case game_server_tables:hunt(T) of undefined -> #{}; H -> H end.

%% Checks the hunt's player level and the mode's VIP level (the batch's own
%% in a batch) and spends Count hunts' price.
pay_hunts(Mode, Count, Batch, R, St = #{tables := T}) ->
    H = hunt_table(T),
    level(R, {player, T}) >= maps:get(top_level, H, 1) orelse throw({refuse, status(St, hunt_locked), "below the hunt's player level"}),
    {B0, B1} = maps:get(batch_vips, H, {0, 0}),
    Vip = case {Mode, Batch} of {0, false} -> 0; {1, false} -> maps:get(gem_vip, H, 0); {0, true} -> B0; {1, true} -> B1 end,
    level(R, {vip, T}) >= Vip orelse throw({refuse, status(St, vip_short), "below the hunt's VIP level"}),
    Count >= 1 orelse throw({refuse, status(St, no_money), "no hunt is paid"}),
    spend(Mode + 1, hunt_cost(Mode, R, St) * Count, R, St).

%% Count star souls found into the holding area, each of a kind the star
%% souls' table has, picked by the role and the soul's new uid.
hunt_souls(Count, R, St = #{tables := T}) ->
    Kinds = maps:get(star_souls, T),
    Kinds =/= [] orelse throw({refuse, status(St, no_hunt), "no star souls to find"}),
    {Souls, R2} = lists:foldl(fun(_, {Acc, R0}) ->
                                     {Uid, R1} = new_uid("s", R0),
                                     Sid = lists:nth(1 + erlang:phash2({maps:get(uid, R), Uid}, length(Kinds)), Kinds),
                                     {[#{uid => Uid, sid => Sid, exp => 0, state => 0} | Acc], R1}
                             end, {[], R}, lists:seq(1, Count)),
    Found = lists:reverse(Souls),
    {Found, R2#{star_souls_held => maps:get(star_souls_held, R2, []) ++ Found}}.

%% After a hunt of the chain the next hunter comes (or, after the last, the
%% first) when the hunt's roll says so, else the first comes back: the roll
%% is the role's and the found soul's, so a run is played the same again.
next_hunter(Level, RoleUid, SoulUid) ->
    case erlang:phash2({RoleUid, SoulUid, hunter}, 2) of
        0 when Level < 5 -> Level + 1;
        _ -> 1
    end.

%% The places left for found star souls: the smaller of the holding area's
%% and the bag's free places.
soul_room(R, #{config := C}) ->
    min(places(star_soul_held_places, R, C) - length(maps:get(star_souls_held, R, [])),
        places(star_soul_places, R, C) - length(maps:get(star_souls, R, []))).

%% A storage's number of places: the record's own, else the rules', else 50.
places(Field, R, C) -> maps:get(Field, R, maps:get(Field, C, 50)).

%% --- bag helpers -------------------------------------------------------------------------

stamina_gain(Gains, R) ->
    case lists:member({currency, stamina}, Gains) of
        true -> stamina_pushes(R, now_ms());
        false -> []
    end.

%% --- sweep helpers -------------------------------------------------------------------------

%% The story's chapters and the listed kinds sweep on the main track, paid
%% with stamina; the activity chapter on its own; no other kind sweeps.
sweep_track(1, _) -> main;
sweep_track(501, _) -> activity;
sweep_track(_, St) -> throw({refuse, atom(St, 'ShownTextStatus'), "the mission's chapter does not sweep"}).

sweep_seconds(Track, T) ->
    {A, M} = maps:get(seconds, game_server_tables:sweep(T)),
    max(1, case Track of main -> M; activity -> A end).

%% Whether the role's VIP level or level makes the track's runs done at once.
sweep_instant(Track, R, #{tables := T}) ->
    Table = game_server_tables:sweep(T),
    Pick = fun({A, M}) -> case Track of main -> M; activity -> A end end,
    level(R, {vip, T}) >= Pick(maps:get(instant_vip, Table)) orelse level(R, {player, T}) >= Pick(maps:get(instant_level, Table)).

%% The runs made by now: all once their time is over or for a role that
%% sweeps at once, else the whole runs the time since the start holds.
runs_made(#{made := Made}, _, _, _) -> Made;
runs_made(S = #{repeats := N, start_ms := Start, seconds := Sec}, R, Now, St) ->
    case sweep_instant(maps:get(track, S), R, St) of
        true -> N;
        false -> min(N, max(0, (Now - Start) div (Sec * 1000)))
    end.

%% The runs end where they stand: the stamina of those not made comes back
%% (the day's starts stay counted, as the client counts them).
end_runs(S = #{made := _}, R, _, _) -> R#{sweep => S};
end_runs(S, R, Now, St) ->
    Made = runs_made(S, R, Now, St),
    Back = (maps:get(repeats, S) - Made) * maps:get(cost, S),
    R#{stamina => maps:get(stamina, R) + Back, sweep => S#{made => Made}}.

%% The sweep as its start and state replies carry it: {key, value} pairs,
%% its start time on the client's clock. Ended runs read as a sweep whose
%% time is over.
sweep_pairs(S, R, WithStamina, Now, St = #{lit := L}) ->
    K = fun(Role) -> binary_to_list(lit(L, Role)) end,
    Sec = maps:get(seconds, S),
    {Repeats, Start} = case maps:find(made, S) of
                           {ok, Made} -> {Made, client_clock(Now, St) - Made * Sec};
                           error -> {maps:get(repeats, S), client_clock(Now, St) - (Now - maps:get(start_ms, S)) div 1000}
                       end,
    _ = R,
    [{K('SweepCounterKey'), 0}, {K('SweepStartTimeKey'), Start}, {K('SweepSecondsKey'), Sec},
     {K('SweepRepeatsKey'), Repeats}, {K('SweepMissionKey'), maps:get(mission, S)}, {K('SweepValueBKey'), maps:get(type, S)},
     {K('SweepValueCKey'), 0}, {K('SweepValueDKey'), maps:get(army, S)}]
    ++ [{K('SweepStaminaKey'), maps:get(cost, S) * Repeats} || WithStamina].

%% The client's server clock in seconds: the clock the player record gave
%% it at the session's login (new_player.terms), run on since then.
client_clock(Now, St) -> (maps:get(clock_ms, St, ?LOGIN_CLOCK_MS) + Now - maps:get(clock_at, St, Now)) div 1000.

%% An item a sweep gave as the award reader takes it.
sweep_entry({item, prop, {Sid, N}}) -> {"item", Sid, N};
sweep_entry({item, equip, E}) -> {"equip", equip_record(E)};
sweep_entry({item, card, X}) -> {"card", card_record(X)}.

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
        case game_server_tables:stage_of(T, Id) of
            {_, Before} when Before =/= none ->
                cleared(R, Before) orelse throw({refuse, status(St, mission_locked), "the mission before it is not cleared"});
            _ -> ok
        end,
        Starts = maps:get(starts, R, []),
        Today = proplists:get_value(Id, Starts, 0),
        Daily = maps:get(daily, M),
        (Daily =:= 0 orelse Today < Daily) orelse throw({refuse, atom(St, 'ShownTextStatus'), "the daily limit is reached"}),
        maps:get(stamina, R) >= Cost orelse throw({refuse, status(St, no_stamina), "stamina short"}),
        R1 = R#{stamina => maps:get(stamina, R) - Cost, starts => lists:keystore(Id, 1, Starts, {Id, Today + 1}),
                current => #{mission => Id, step => Step, event => 0, cursor => 1, stars => 3, fought => false}},
        {R1, R1}
    end),
    Stamina = stamina_pushes(R2, Now),
    case Road of
        true -> {ok, #{status => atom(St, 'FinishedStatus')}, Stamina, St};
        false ->
            {Pushes, _} = mission_battle(Id, St, First),
            {ok, #{status => atom(St, 'SuccessStatus')}, Stamina ++ Pushes ++ finish_mission(Id, St), St}
    end.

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
    Award = case Won of true -> mission_prizes(Id, T, C); false -> [] end,
    {Gains, R2} = update(St, fun(Rec) ->
        Cur = maps:get(current, Rec, #{}),
        Rec1 = Rec#{current => Cur#{stars => min(maps:get(stars, Cur, 3), Stars), fought => true,
                                    wounds => fight_wounds(Full, Own, Wounds, maps:get(left, Fight))}},
        {G, Rec2} = grant(Award, Rec1, St),
        {{G, Rec2}, Rec2}
    end),
    {[mission_report(fight_body(Fight, St), Award, St) | gain_pushes(Gains, R2)], Won}.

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

%% The award entries of what a grant gave, as an award part carries them:
%% the currencies' new amounts in the record, then the items.
prize_entries(Gains, R, St) ->
    [{atom(St, 'AwardMoneyName'), maps:get(money, R)} || lists:member({currency, money}, Gains)] ++
    [{atom(St, 'AwardGemName'), maps:get(gems, R)} || lists:member({currency, gems}, Gains)] ++
    [{atom(St, 'AwardExpName'), maps:get(exp, R)} || lists:member({currency, exp}, Gains)] ++
    [{atom(St, 'AwardItemName'), S, N} || {item, prop, {S, N}} <- Gains] ++
    [{atom(St, 'AwardGiftName'), game_server_gift_boxes:record(B)} || {item, gift, B} <- Gains].

report_push(Fight, St = #{lit := L}) ->
    report_push(Fight, {binary_to_list(lit(L, 'BattleKind8')), 1, 0, 0}, St).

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

%% A mission's report: its fight kind, the body and the mission's prizes.
mission_report(Body, Award, St = #{lit := L}) ->
    report_body_push({binary_to_list(lit(L, 'BattleKind8')), 3, 0, 0}, Body,
                     [{'BattleAward2Key', [{award_name(Type), integer_to_list(Sid) ++ "|" ++ integer_to_list(N)}
                                           || {Type, Sid, N} <- Award]}], St).

%% The names of a battle report's buff entries, atoms of the client's texts.
entry_names(L) -> fun(Role) -> binary_to_atom(lit(L, Role), latin1) end.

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
        {mail, Mail} -> [{push, 'MailPush', [{'MailArrivalKey', mail_pairs(Mail)}]}];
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

%% A mail's attachment as the mail list shows it, from a prize.
attachment({1, _, N}) -> {<<"money">>, N};
attachment({2, _, N}) -> {<<"gem">>, N};
attachment({17, _, N}) -> {<<"exp">>, N};
attachment({Type, Sid, N}) -> {<<"prop">>, {list_to_binary(award_name(Type)), Sid, N}}.

%% A mail as its nine pairs.
mail_pairs(M) ->
    client({{k0, maps:get(id, M)}, {k1, 1}, {k2, 2}, {k3, maps:get(time, M, 0)}, {k4, 604800},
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

%% Two roles changed as one: both records written, or neither.
update_roles(A, FunA, B, FunB) ->
    case game_server_roles:update_two(A, FunA, B, FunB) of
        {error, {throw, Thrown}} -> throw(Thrown);
        {error, Why} -> throw({refuse, refused, io_lib:format("the records could not be changed: ~p", [Why])});
        Result -> Result
    end.

update_role(Uid, Fun) ->
    case game_server_roles:update(Uid, Fun) of
        {error, {throw, Thrown}} -> throw(Thrown);
        {error, Why} -> throw({refuse, refused, io_lib:format("the record could not be changed: ~p", [Why])});
        Result -> Result
    end.

%% Stamina grown by the points whole since its clock, up to its cap; at the
%% cap the clock stands. A record that never had its clock started gets it
%% now, a second before the next point.
regen(R, Now) ->
    Max = maps:get(stamina_max, R, 60),
    At = case maps:get(stamina_at, R, undefined) of
             undefined -> Now - ?FIRST_ELAPSED_MS;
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

level(R, {player, T}) -> game_server_tables:level_of(T, 1, maps:get(exp, R));
level(R, {vip, T}) -> game_server_tables:level_of(T, 3, maps:get(vip_exp, R, 0)).

%% Spends Amount of a cost type (1 money, 2 gems) or refuses.
spend(_, 0, R, _) -> R;
spend(18, Amount, R, St) -> game_server_cross:spend_points(Amount, R, St);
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
grant_one({17, _, N}, R, _) -> {[{currency, exp}], R#{exp => maps:get(exp, R) + N}};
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
%% after the star souls come the attached cards (none) and the main card's
%% opened talents, one for each surmount step;
%% the skill lists ({sid, EXP} each) go third, first, second, and their
%% slot counts second, third, first.
card_record(C) ->
    A = fun(K) -> maps:get(K, C, 0) end,
    {client(maps:get(uid, C)), maps:get(sid, C), integer_to_list(maps:get(exp, C)), A(t1), A(t2), A(t4), A(t3), A(t5),
     list_to_tuple(maps:get(skills, C, [])), list_to_tuple(maps:get(skills1, C, [])), list_to_tuple(maps:get(skills2, C, [])),
     list_to_tuple(client(maps:get(equips, C, []))), 0, A(advance), A(surmount), A(skill_slots2), A(skill_slots), A(skill_slots1),
     list_to_tuple(client(maps:get(souls, C, []))), {}, A(surmount)}.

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

task_entry(Sid, Step, #{targets := Targets}) ->
    Finished = case Step > length(Targets) of true -> 1; false -> 0 end,
    {Sid, min(Step, length(Targets)), {}, Finished}.

%% Texts as the client reads them: binaries become character lists.
client(B) when is_binary(B) -> game_server_rules:wire_text(B);
client(L) when is_list(L) -> [client(E) || E <- L];
client(T) when is_tuple(T) -> list_to_tuple([client(E) || E <- tuple_to_list(T)]);
client(X) -> X.
