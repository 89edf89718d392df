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

action(Name, _, St) ->
    {refused, status(St, no_action), io_lib:format("no action ~p", [Name]), St}.
