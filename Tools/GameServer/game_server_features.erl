%% The serve mode's actions of the features beside the road, the shops and
%% the friends (game_server_actions holds those): each keeps its state in
%% the role's record and refuses what the feature's rules forbid, changing
%% nothing. Called by game_server_actions:act/3 for an action it does not
%% know, under its catch, so a throw here is a refusal as there.
-module(game_server_features).
-export([action/3]).

-import(game_server_rules, [arg_int/3, arg_text/3, status/2]).
-import(game_server_actions, [record/1, update/2, spend/4, grant/3, gain_pushes/2, need_text/3, need_int/3]).

%% --- the growth fund -----------------------------------------------------------
%% The fund's plans: the gems put in and the VIP level that may buy it.
-define(FUND_PLANS, [{500, 2}, {2000, 4}]).

%% The record keeps the fund as grow_fund => #{amount, claimed}: the gems
%% put in (none until bought) and the level texts of the award steps taken.

%% A purchase names its plan by the amount, as text. A fund is bought once.
action(grow_up_buy, Pairs, St = #{tables := T}) ->
    Amount = case string:to_integer(need_text(Pairs, 'GrowUpKey', St)) of
                 {N, <<>>} -> N;
                 _ -> throw({bad, 'GrowUpKey'})
             end,
    Vip = case lists:keyfind(Amount, 1, ?FUND_PLANS) of
              {_, V} -> V;
              false -> throw({refuse, status(St, no_plan), "no such plan"})
          end,
    R2 = update(St, fun(R) ->
        maps:get(amount, maps:get(grow_fund, R, #{}), 0) =:= 0
            orelse throw({refuse, status(St, fund_bought), "the fund was bought before"}),
        game_server_actions:level(R, {vip, T}) >= Vip
            orelse throw({refuse, status(St, vip_short), "below the plan's VIP level"}),
        R1 = (spend(2, Amount, R, St))#{grow_fund => #{amount => Amount, claimed => []}},
        {R1, R1}
    end),
    {ok, #{}, game_server_actions:currency_pushes([gems], R2), St};

%% A claim names its award step by its level: the step must exist, the
%% player must have reached it and not taken it; it gives its percent of
%% the fund in gems.
action(grow_up_claim, Pairs, St = #{tables := T}) ->
    Id = need_text(Pairs, 'IdKey', St),
    Percent = case [P || {Level, P} <- game_server_tables:growup_awards(T), integer_to_binary(Level) =:= Id] of
                  [P0 | _] -> P0;
                  [] -> throw({refuse, status(St, no_award), "no such award step"})
              end,
    {Gains, R2} = update(St, fun(R) ->
        Fund = maps:get(grow_fund, R, #{}),
        Amount = maps:get(amount, Fund, 0),
        Claimed = maps:get(claimed, Fund, []),
        Amount > 0 orelse throw({refuse, status(St, no_fund), "no fund bought"}),
        not lists:member(Id, Claimed) orelse throw({refuse, status(St, grow_claimed), "taken before"}),
        game_server_actions:level(R, {player, T}) >= binary_to_integer(Id)
            orelse throw({refuse, status(St, level_short), "below the award's level"}),
        {G, R1} = grant([{2, 0, Amount * Percent div 100}], R#{grow_fund => Fund#{claimed => Claimed ++ [Id]}}, St),
        {{G, R1}, R1}
    end),
    {ok, #{}, gain_pushes(Gains, R2), St};

%% --- exchanges -------------------------------------------------------------------
%% The record keeps exchanges => [#{id, count}]: the times each offer was
%% taken. An exchange names its offer (under the value key when it comes
%% from a notice) and how many times it is taken at once: the offer's
%% conditions must be met, its limit not passed and its costs held; the
%% costs leave the bag and the offer's item arrives, as many times.
action(exchange, Pairs, St = #{tables := T}) ->
    Id = case arg_int(Pairs, 'ValueKey', St) of {ok, V} -> V; _ -> need_int(Pairs, 'IdKey', St) end,
    N = need_int(Pairs, 'CountKey', St),
    N >= 1 orelse throw({refuse, status(St, bad_count), "a count below 1"}),
    Offer = case game_server_tables:exchange(T, Id) of
                undefined -> throw({refuse, status(St, no_exchange), "no such offer"});
                O -> O
            end,
    {Spent, Gains, R2} = update(St, fun(R) ->
        Taken = maps:get(exchanges, R, []),
        Count = maps:get(count, game_server_actions:find(id, Id, Taken, #{}), 0),
        [throw({refuse, status(St, condition_unmet), io_lib:format("condition ~s not met", [Key])})
         || {Key, Value} <- maps:get(conditions, Offer), not condition_met(Key, Value, R, Taken, T)],
        Limit = maps:get(limit, Offer),
        Limit < 1 orelse Count + N =< Limit orelse throw({refuse, status(St, limit_reached), "the offer's limit"}),
        {Sp, R1} = lists:foldl(fun({Type, Sid, Num}, {S0, Acc}) -> pay(Type, Sid, Num * N, S0, Acc, St) end,
                               {[], R}, maps:get(costs, Offer)),
        Taken2 = [E || E <- Taken, maps:get(id, E) =/= Id] ++ [#{id => Id, count => Count + N}],
        {G, R3} = grant([{maps:get(kind, Offer), maps:get(sid, Offer), N}], R1#{exchanges => Taken2}, St),
        {{Sp, G, R3}, R3}
    end),
    io:format("EXCHANGE ~b x~b~n", [Id, N]),
    {ok, #{}, spent_pushes(Spent, R2) ++ gain_pushes(Gains, R2), St};

action(Name, _, St) ->
    {refused, status(St, no_action), io_lib:format("no action ~p", [Name]), St}.

%% An offer's condition as the role's record meets it: the player's level,
%% the VIP level, an offer taken before, a card held under the id (its
%% level is the client's to judge), the record's progress counter; a closed
%% offer never; any other key always.
condition_met(<<"level">>, V, R, _, T) -> game_server_actions:level(R, {player, T}) >= V;
condition_met(<<"vip">>, V, R, _, T) -> game_server_actions:level(R, {vip, T}) >= V;
condition_met(<<"taken">>, V, _, Taken, _) -> maps:get(count, game_server_actions:find(id, V, Taken, #{}), 0) > 0;
condition_met(<<"card">>, V, R, _, _) -> game_server_actions:find(uid, integer_to_binary(V), maps:get(cards, R), none) =/= none;
condition_met(<<"counter">>, V, R, _, _) -> maps:get(progress_counter, R, 0) >= V;
condition_met(<<"closed">>, _, _, _, _) -> false;
condition_met(_, _, _, _, _) -> true.

%% Pays Num of a cost: a currency, props of a kind, pieces of equipment no
%% card wears, or cards that are neither the main card nor in the team.
%% The spent: {currency, Field}, {prop, Sid, Left}, {equip, Uids}, {card, Uids}.
pay(Type, _, Num, Spent, R, St) when Type =:= 1; Type =:= 2 ->
    {[{currency, case Type of 1 -> money; 2 -> gems end} | Spent], spend(Type, Num, R, St)};
pay(3, Sid, Num, Spent, R, St) ->
    Props = maps:get(props, R),
    Held = maps:get(count, game_server_actions:find(sid, Sid, Props, #{}), 0),
    Held >= Num orelse throw({refuse, status(St, no_goods), io_lib:format("prop ~b: ~b short", [Sid, Num - Held])}),
    Props2 = case Held - Num of
                 0 -> [P || P <- Props, maps:get(sid, P) =/= Sid];
                 Left -> game_server_actions:replace(sid, Sid, #{sid => Sid, count => Left}, Props)
             end,
    {[{prop, Sid, Held - Num} | Spent], R#{props => Props2}};
pay(4, Sid, Num, Spent, R, St) ->
    Worn = lists:append([maps:get(equips, C, []) || C <- maps:get(cards, R)]),
    Free = [maps:get(uid, E) || E <- maps:get(equips, R), maps:get(sid, E) =:= Sid, not lists:member(maps:get(uid, E), Worn)],
    length(Free) >= Num orelse throw({refuse, status(St, no_goods), io_lib:format("equipment ~b: ~b short", [Sid, Num - length(Free)])}),
    Gone = lists:sublist(Free, Num),
    {[{equip, Gone} | Spent], R#{equips => [E || E <- maps:get(equips, R), not lists:member(maps:get(uid, E), Gone)]}};
pay(5, Sid, Num, Spent, R, St) ->
    Kept = [maps:get(main_card, R, none) | maps:get(team, R, [])],
    Free = [maps:get(uid, C) || C <- maps:get(cards, R), maps:get(sid, C) =:= Sid, not lists:member(maps:get(uid, C), Kept)],
    length(Free) >= Num orelse throw({refuse, status(St, no_goods), io_lib:format("card ~b: ~b short", [Sid, Num - length(Free)])}),
    Gone = lists:sublist(Free, Num),
    {[{card, Gone} | Spent], R#{cards => [C || C <- maps:get(cards, R), not lists:member(maps:get(uid, C), Gone)]}};
pay(_, _, _, Spent, R, _) -> {Spent, R}.

%% What the client is told of what a payment took: the currencies' new
%% amounts, each prop's stack (gone at none) and the pieces and cards gone.
spent_pushes(Spent, R) ->
    game_server_actions:currency_pushes([F || {currency, F} <- Spent], R) ++
    [case S of
         {prop, Sid, 0} -> {push, 'StorageChangePush', [{'StorageRemoveKey', {{"prop", integer_to_list(Sid)}}}]};
         {prop, Sid, Left} -> {push, 'StorageChangePush', [{'StorageChangePush', {{"prop", {Sid, Left}}}}]};
         {equip, Uids} -> {push, 'StorageChangePush', [{'StorageRemoveKey', {{"equip", game_server_actions:client(Uids)}}}]};
         {card, Uids} -> {push, 'StorageChangePush', [{'StorageRemoveKey', {{"card", game_server_actions:client(Uids)}}}]}
     end || S <- lists:reverse(Spent), element(1, S) =/= currency].
