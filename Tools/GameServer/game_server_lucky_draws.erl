%% The serve mode's lucky draws: the draws' state, a draw paid and its
%% prizes, the lucky activity's standing and a counted activity's counters.
%% Called by game_server_actions:act/3 under its catch, so a throw here is
%% a refusal as there; a refused action leaves the record as it was.
-module(game_server_lucky_draws).
-export([action/3]).

-import(game_server_rules, [arg_int/3, status/2]).
-import(game_server_actions, [card_record/1, client/1, currency_pushes/1, grant/3, need_int/3, prop_pushes/2, record/1, spend/4, take_props/4, tell/2, update/2]).

%% The draws' state: for each draw of the table the pulls bought with each
%% of its options, no free pulls and no free timer.
action(lucky_draw_list, _, St = #{config := C}) ->
    Bought = maps:get(lucky_bought, record(St), #{}),
    States = [{Id, 0, [{O, maps:get({Id, O}, Bought, 0)} || {O, _, _, _} <- Options], -1}
              || {Id, Options, _} <- maps:get(lucky_draws, C, [])],
    {ok, #{states => list_to_tuple(States)}, [], St};

%% A draw: kind 1 is Count single pulls of the draw's first option (a
%% reduced multi draw is several), kind 2 one pull of its multi option.
%% Each pull is priced as the client prices it (rule 1 a fixed price, rule
%% 2 a price rising with the pulls bought), paid in its currency, and gives
%% the next prizes of the draw's pool; a draw priced in a prop takes it from
%% the bag. Too little money, too few props or a full card bag refuses the
%% draw and changes nothing.
action(lucky_draw, Pairs, St = #{config := C}) ->
    Count = need_int(Pairs, 'LuckyDrawKeyA', St),
    Id = need_int(Pairs, 'LuckyDrawKeyB', St),
    Kind = need_int(Pairs, 'LuckyDrawKeyC', St),
    {Options, Pool} = case lists:keyfind(Id, 1, maps:get(lucky_draws, C, []) ++ maps:get(lucky_wheel_draws, C, [])) of
                          {Id, O, P} -> {O, P};
                          false -> throw({refuse, status(St, no_draw), "no such draw"})
                      end,
    {Option, Pulls} = case Kind of
                          1 when Count >= 1, Count =< 10 -> {lists:nth(1, Options), Count};
                          2 when length(Options) >= 2 -> {lists:nth(2, Options), 1};
                          _ -> throw({refuse, status(St, no_draw), "a draw kind or count that does not read"})
                      end,
    {OptionId, PerPull, Currency, Rule} = Option,
    %% A counted activity's draws stop at its limit: a draw of more pulls
    %% than are left is refused whole.
    case arg_int(Pairs, 'ActivityKindKey', St) of
        {ok, Counted} ->
            case entry_draws_left(Counted, record(St), C) of
                Left when is_integer(Left), Left < Pulls * PerPull ->
                    throw({refuse, status(St, lucky_draws_used), "the activity's draws are used up"});
                _ -> ok
            end;
        _ -> ok
    end,
    {Drew, Results} = update(St, fun(R) ->
        Bought = maps:get(lucky_bought, R, #{}),
        Before = maps:get({Id, OptionId}, Bought, 0),
        Prices = [lucky_price(Rule, (Before + K * PerPull) div PerPull + 1) || K <- lists:seq(0, Pulls - 1)],
        Paid = case Currency of
                   {prop, Ticket} -> take_props(Ticket, lists:sum(Prices), R, St);
                   _ -> spend(Currency, lists:sum(Prices), R, St)
               end,
        Drawn = maps:get({Id, drawn}, Bought, 0),
        Prizes = [lists:nth((Drawn + K) rem length(Pool) + 1, Pool) || K <- lists:seq(0, Pulls * PerPull - 1)],
        {Gains, R2} = grant([lucky_prize(P) || P <- Prizes], Paid, St),
        Bought2 = Bought#{{Id, OptionId} => Before + Pulls * PerPull, {Id, drawn} => Drawn + Pulls * PerPull},
        {{Prizes, lucky_results(Prizes, Gains)}, lucky_score(Pairs, length(Prizes), R2#{lucky_bought => Bought2}, St)}
    end),
    io:format("LUCKY DRAW ~b ~b ~b~n", [Id, Kind, length(Results)]),
    Spent = case Currency of {prop, Sid} -> prop_pushes(Sid, record(St)); _ -> [] end,
    {ok, #{results => Results, id => Id}, currency_pushes(record(St)) ++ Spent ++ rare_card_broadcasts(Id, Drew, St), St};

%% A lucky activity's standing: the role's points in it and its place among
%% the roles that scored there (-1 before it scored), with the activity's
%% ranking rows, best first, and the broadcasts of the activity's draws the
%% role has been told, as its record keeps them (lucky_lines: #{activity,
%% name, level, count, card}, oldest first), each {name, level, count, card
%% sample}. A kept line that reads as none is left out with a line, so one
%% bad line keeps the others told.
action(lucky_activity_standing, Pairs, St) ->
    Activity = need_int(Pairs, 'ActivityKindKey', St),
    #{uid := Uid} = St,
    Scores = lists:reverse(lists:sort([{maps:get(Activity, maps:get(lucky_points, game_server_roles:record(U), #{}), 0), U}
                                       || U <- game_server_roles:uids()])),
    Scored = [{P, U} || {P, U} <- Scores, P > 0],
    Points = maps:get(Activity, maps:get(lucky_points, record(St), #{}), 0),
    Place = case [N || {N, {_, U}} <- lists:zip(lists:seq(1, length(Scored)), Scored), U =:= Uid] of
                [N | _] -> N;
                [] -> -1
            end,
    Rows = [{client(U), P, client(maps:get(name, game_server_roles:record(U), <<>>)), N, 0}
            || {N, {P, U}} <- lists:zip(lists:seq(1, length(Scored)), Scored)],
    Kept = [L || L = #{activity := A} <- kept_lines(record(St)), A =:= Activity],
    Lines = [Line || L <- Kept, Line <- [broadcast_line(L)], Line =/= none],
    length(Lines) =:= length(Kept)
        orelse io:format("LUCKY LINES: ~b kept lines of activity ~b left out~n", [length(Kept) - length(Lines), Activity]),
    {ok, #{standing => {Points, Place}, rows => Rows, lines => list_to_tuple(Lines)}, [], St};

%% A counted activity's two counters and its ranking: the draws the role
%% has left in it (its limit less the pulls it drew there), the prizes
%% left (-1: no limit), and the roles that drew there by their points,
%% best first, each {name, points}.
action(lucky_entry_info, Pairs, St = #{config := C}) ->
    Activity = need_int(Pairs, 'IdKey', St),
    {Left, Prizes} = case lists:keyfind(Activity, 1, maps:get(lucky_entry_limits, C, [])) of
                         {Activity, _, P} -> {entry_draws_left(Activity, record(St), C), P};
                         false -> throw({refuse, status(St, no_draw), "no counted draw activity"})
                     end,
    %% One read of every role's record, best points first (the later uid
    %% first between equal points, as the ranking always listed them).
    Scores = lists:reverse(lists:sort([{maps:get(Activity, maps:get(lucky_points, R, #{}), 0), U, R}
                                       || {U, R} <- game_server_roles:records(), is_map(R)])),
    Rows = [{client(maps:get(name, R, <<>>)), P} || {P, _U, R} <- Scores, P > 0],
    {ok, #{counts => {Left, Prizes}, ranking => Rows}, [], St}.

%% --- helpers -----------------------------------------------------------------

%% The draws a role has left in a counted activity: its limit less the
%% pulls it drew there, never below 0; none for an activity without a limit.
entry_draws_left(Activity, R, C) ->
    case lists:keyfind(Activity, 1, maps:get(lucky_entry_limits, C, [])) of
        {Activity, Limit, _} when is_integer(Limit) ->
            max(0, Limit - maps:get(Activity, maps:get(lucky_entry_drawn, R, #{}), 0));
        _ -> none
    end.

kept_lines(R) ->
    case maps:get(lucky_lines, R, []) of
        L when is_list(L) -> [X || X <- L, is_map(X)];
        _ -> []
    end.

broadcast_line(#{name := Name, level := Level, count := Count, card := Card})
  when is_binary(Name), Name =/= <<>>, is_integer(Level), Level >= 0, is_integer(Count), Count >= 0, is_integer(Card), Card > 0 ->
    {Name, Level, Count, Card};
broadcast_line(_) -> none.

%% A pull's price by its rule: {1, P} fixed; {2, [P0, Step, Rise, Cap]} the
%% Nth pull costs P0 + Rise * (N div Step), at most Cap.
lucky_price({1, P}, _) -> P;
lucky_price({2, [P0, Step, Rise, Cap]}, N) when Step > 0 -> min(Cap, P0 + Rise * (N div Step)).

%% A draw for a lucky activity scores ten points a prize there, and counts
%% its pulls against the activity's draws.
lucky_score(Pairs, Prizes, R, St) ->
    case arg_int(Pairs, 'ActivityKindKey', St) of
        {ok, Activity} ->
            Points = maps:get(lucky_points, R, #{}),
            Drawn = maps:get(lucky_entry_drawn, R, #{}),
            R#{lucky_points => Points#{Activity => maps:get(Activity, Points, 0) + 10 * Prizes},
               lucky_entry_drawn => Drawn#{Activity => maps:get(Activity, Drawn, 0) + Prizes}};
        _ -> R
    end.

lucky_prize({card, Sid}) -> {5, Sid, 1};
lucky_prize({money, N}) -> {1, 0, N}.

%% The reply's results, one a prize in pool order: a card with its new
%% record, money with its amount.
%% A card of the broadcast quality or above won from a draw of the draw
%% table is told to every role online, the winner too, as a broadcast line:
%% "<name> won <card>", the words of the card broadcasts. The wheels reveal
%% their cards themselves and broadcast nothing.
rare_card_broadcasts(Id, Prizes, St = #{config := C, tables := T}) ->
    case {lists:keymember(Id, 1, maps:get(lucky_draws, C, [])), maps:get(broadcast_card_quality, C, none)} of
        {true, Q} when is_integer(Q) ->
            Name = maps:get(name, record(St), <<>>),
            Rare = [maps:get(name, Card, integer_to_binary(Sid))
                    || {card, Sid} <- Prizes, Card <- [game_server_tables:card(T, Sid)], maps:get(quality, Card, 1) >= Q],
            Lines = [{push, 'ChatMessagePush', [{'ChatMessagePush', game_server_rules:wire_text(iolist_to_binary([Name, <<" won ">>, Card]))}]}
                     || Card <- Rare],
            Rare =/= [] andalso io:format("BROADCAST ~b rare cards won~n", [length(Rare)]),
            [tell(U, Lines) || Lines =/= [], U <- game_server_roles:uids()],
            Lines;
        _ -> []
    end.

lucky_results(Prizes, Gains) ->
    Cards = [C || {item, card, C} <- Gains],
    {Out, _} = lists:foldl(fun({card, _}, {Acc, [C | Rest]}) -> {Acc ++ [{"card", card_record(C)}], Rest};
                              ({money, N}, {Acc, Rest}) -> {Acc ++ [{"money", N}], Rest}
                           end, {[], Cards}, Prizes),
    Out.
