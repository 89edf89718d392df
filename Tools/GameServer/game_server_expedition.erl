%% The serve mode's expedition: the day's state a role keeps (the stage
%% reached, the supply points, the coins and the HP its wounded cards kept),
%% the current stage's opponent, the supply actions that heal and revive
%% the role's cards for supply points, the stage's fight and the shop's
%% coins. Called under
%% game_server_actions' catch, so a throw is a refusal, and a refused action
%% leaves the record as it was.
%%
%% Where the state lives: the role's record keeps expedition => #{stage,
%% supply, coins, states}, states a list of {CardUid, Hp, MaxHp} of the
%% cards that are not whole (Hp 0 for a fallen card), and resets => {Day,
%% N}, the resets used on that day. A role without it
%% starts on stage 0 with 100 supply points, no coins and every card whole.
%% The opponent is the configuration's expedition_opponent.
-module(game_server_expedition).
-export([action/3, info/1, spend_coins/3, boxes_reached/1]).

%% The coins a won stage gives.
-define(STAGE_COINS, 50).
%% The route's stages, a reward box beside each.
-define(STAGES, 15).
%% The free resets of the route a day.
-define(RESETS, 1).
%% The VIP privilege that adds resets a day, as the client reads it: the
%% fifteenth value of the level's row, none when the row leaves it out.
-define(RESET_VIP_PRIVILEGE, 14).

-import(game_server_rules, [status/2]).
-import(game_server_actions, [update/2, record/1, need_int/3, atom/2, currency_pushes/2, grant/3]).

%% The supply costs of the expedition's settings row (timed switch 2):
%% revive, heal one, heal all, the boosted challenge.
-define(REVIVE_COST, 10).
-define(HEAL_COST, 5).
-define(HEAL_ALL_COST, 30).
-define(BOOST_COST, 100).

state(R) ->
    maps:merge(#{stage => 0, supply => 100, coins => 0, states => []}, maps:get(expedition, R, #{})).

%% The bindings of the information reply: the role's state and the
%% opponent in the reply's shapes.
info(St = #{config := C}) ->
    E = state(record(St)),
    #{stage => maps:get(stage, E), supply => maps:get(supply, E), coins => maps:get(coins, E), resets => resets_today(E),
      states => [{U, H, M} || {U, H, M} <- maps:get(states, E)],
      opponent => opponent(maps:get(expedition_opponent, C, none))}.

%% {card states, power, cards, shown card, name, level, head, badge, id};
%% each card {sid, uid, level, value 1, value 2, full HP, position}.
opponent(none) -> {};
opponent(O) ->
    Cards = maps:get(cards, O, []),
    {[{U, H, M} || {U, H, M} <- maps:get(states, O, [])], maps:get(power, O, 0),
     [{Sid, Uid, Lv, 0, 0, Hp, Pos} || {Sid, Uid, Lv, Hp, Pos} <- Cards],
     maps:get(card, O, 0), maps:get(name, O, <<>>), maps:get(level, O, 1), maps:get(head, O, 1),
     maps:get(badge, O, 0), maps:get(id, O, <<"expedition-foe">>)}.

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

%% A supply action: kind 1 heals one wounded card, kind 2 revives one
%% fallen card (both name the card), kind 4 heals every wounded card that
%% is not fallen, kind 6 pays for the boosted challenge and fights it (a
%% team with every card fallen is refused first). Each needs the supply
%% points it costs.
action(expedition_supply, Pairs, St) ->
    Kind = need_int(Pairs, 'KindKey', St),
    update(St, fun(R) ->
        E = state(R),
        States = maps:get(states, E),
        {Cost, States1} =
            case Kind of
                1 -> {?HEAL_COST, take(card(Pairs, R, St), States, fun(H, M) -> H > 0 andalso H < M end, St)};
                2 -> {?REVIVE_COST, take(card(Pairs, R, St), States, fun(H, _) -> H == 0 end, St)};
                4 -> Wounded = [S || S = {_, H, _} <- States, H > 0],
                     Wounded =/= [] orelse throw({refuse, status(St, expedition_no_wounded), "no wounded card"}),
                     {?HEAL_ALL_COST, States -- Wounded};
                6 -> Down = [U || {U, 0, _} <- States],
                     [U || U <- maps:get(team, R), U =/= <<"-">>, not lists:member(U, Down)] =/= []
                         orelse throw({refuse, status(St, expedition_none_alive), "no card can fight"}),
                     {?BOOST_COST, States};
                _ -> throw({refuse, status(St, bad_request), "no such supply kind"})
            end,
        Supply = maps:get(supply, E),
        Supply >= Cost orelse throw({refuse, status(St, expedition_supply_short), "too few supply points"}),
        {ok, R#{expedition => E#{supply => Supply - Cost, states => States1}}}
    end),
    {ok, #{}, case Kind of 6 -> [fight(St)]; _ -> [] end, St};

%% The stage's fight: the role's team without its fallen cards against the
%% opponent's standing cards; a won fight moves the role to the next stage
%% and gives its coins. The report comes as any battle's.
action(expedition_fight, _, St) ->
    {ok, #{}, [fight(St)], St};

%% A reset of the route: back to its first stage with a full supply, every
%% card whole and its boxes closed again; refused while the route has not
%% begun and once the day's resets (the free one and the VIP level's) are
%% used. A refusal changes nothing.
action(expedition_reset, _, St = #{tables := T}) ->
    update(St, fun(R) ->
        E = state(R),
        maps:get(stage, E) > 0 orelse throw({refuse, status(St, expedition_not_begun), "the route has not begun"}),
        Used = resets_today(E),
        Used < resets_allowed(R, T) orelse throw({refuse, status(St, expedition_no_resets), "no reset left today"}),
        {ok, maps:remove(expedition_claimed, R#{expedition => E#{stage => 0, supply => 100, states => [], resets => {today(), Used + 1}}})}
    end),
    io:format("EXPEDITION reset~n"),
    {ok, #{}, [], St};

action(Name, _, St) ->
    {refused, status(St, bad_request), io_lib:format("no expedition action ~p", [Name]), St}.

%% The resets a day: the free one and what the role's VIP level adds.
resets_allowed(R, T) ->
    Extra = case game_server_tables:vip(T, game_server_actions:level(R, {vip, T})) of
                #{privileges := P} when length(P) > ?RESET_VIP_PRIVILEGE -> lists:nth(?RESET_VIP_PRIVILEGE + 1, P);
                _ -> 0
            end,
    ?RESETS + Extra.

%% The resets used today.
resets_today(E) ->
    Today = today(),
    case maps:get(resets, E, none) of
        {Today, N} -> N;
        _ -> 0
    end.

today() -> (erlang:system_time(second) + 28800) div 86400.

%% The boxes of the stages won, by key: box K beside stage K.
boxes_reached(R) ->
    lists:seq(1, min(?STAGES, maps:get(stage, state(R)))).

%% The fight and its record's change; its report push. A route whose last
%% stage is won has no fight left.
fight(St = #{tables := T, config := C, uid := Uid}) ->
    R = record(St),
    E = state(R),
    maps:get(stage, E) < ?STAGES orelse throw({refuse, status(St, expedition_route_done), "the route's last stage is won"}),
    Fallen = [U || {U, 0, _} <- maps:get(states, E)],
    Own = game_server_actions:side_team(R#{team => [case lists:member(U, Fallen) of true -> <<"-">>; false -> U end
                                                    || U <- maps:get(team, R)]}, 1, St),
    Own =/= [] orelse throw({refuse, status(St, expedition_none_alive), "no card can fight"}),
    O = maps:get(expedition_opponent, C, #{}),
    %% The opponent's wounded cards fight on with the HP they kept.
    Kept = maps:get(states, O, []),
    Down = [U || {U, 0, _} <- Kept],
    Enemy = [kept_hp(game_server_battle:fighter(game_server_tables:card(T, Sid), {2, Pos, false}, Sid, Lv), lists:keyfind(U, 1, Kept))
             || {Sid, U, Lv, _, Pos} <- maps:get(cards, O, []), not lists:member(U, Down)],
    Fight = game_server_battle:fight(Own, Enemy, erlang:phash2({Uid, maps:get(stage, E)})),
    Won = maps:get(result, Fight) =:= won,
    update(St, fun(R0) ->
        E0 = state(R0),
        E1 = case Won of
                 true -> E0#{stage => maps:get(stage, E0) + 1, coins => maps:get(coins, E0) + ?STAGE_COINS};
                 false -> E0
             end,
        {ok, R0#{expedition => E1}}
    end),
    io:format("EXPEDITION fight ~s~n", [case Won of true -> "won"; false -> "lost" end]),
    game_server_actions:report_push(Fight, St).

kept_hp(F, {_, H, _}) when H > 0 -> F#{hp => min(H, maps:get(hp, F))};
kept_hp(F, _) -> F.

%% The expedition shop's price (its goods' cost type 19) in coins; too few
%% refuse the purchase.
spend_coins(Amount, R, St) ->
    E = state(R),
    Coins = maps:get(coins, E),
    Coins >= Amount orelse throw({refuse, status(St, not_enough_coins), "too few expedition coins"}),
    R#{expedition => E#{coins => Coins - Amount}}.

%% The card a supply action names: one of the role's own.
card(Pairs, R, St) ->
    {ok, Uid} = case game_server_rules:arg_text(Pairs, 'SearchKey', St) of
                    {ok, U} -> {ok, U};
                    Other -> throw(Other)
                end,
    game_server_actions:find(uid, Uid, maps:get(cards, R), {refuse, status(St, no_card), "a card the player lacks"}),
    Uid.

%% The states without the card's, which must be in the state Fits.
take(Uid, States, Fits, St) ->
    case lists:keyfind(Uid, 1, States) of
        {_, H, M} = S -> Fits(H, M) orelse throw({refuse, status(St, expedition_card_state), "the card is not in that state"}),
                         States -- [S];
        false -> throw({refuse, status(St, expedition_card_state), "the card is whole"})
    end.
