%% The serve mode's actions of the features beside the road, the shops and
%% the friends (the modules game_server_actions dispatches to hold those):
%% each keeps its state in the role's record and refuses what the feature's
%% rules forbid, changing nothing. Called by game_server_actions:act/3 for an action it does not
%% know, under its catch, so a throw here is a refusal as there; the
%% guilds' actions are game_server_guilds', the arena's game_server_arena's,
%% the mines' game_server_mines'.
-module(game_server_features).
-import(game_server_rules, [client_text/1]).
-export([action/3]).
%% An exchange's condition, as the notices' trades count their offers.
-export([condition_met/5]).
-export([beast_state/2]).

-import(game_server_rules, [arg_int/3, arg_text/3, status/2]).
-import(game_server_actions, [record/1, update/2, spend/4, grant/3, gain_pushes/2, need_text/3, need_int/3]).
%% The level from which a role's hallows are open.
-define(HALLOWS_LEVEL, 15).

%% --- the growth fund -----------------------------------------------------------
%% The fund's plans: the gems put in and the VIP level that may buy it.
-define(FUND_PLANS, [{500, 2}, {2000, 4}]).

%% The record keeps the fund as grow_fund => #{amount, claimed}: the gems
%% put in (none until bought) and the level texts of the award steps taken.

%% --- the beasts -----------------------------------------------------------------------
%% The record keeps the beasts as beasts => [card]: each chain's stage the
%% player owns, a card of the beasts' bag. A beast is summoned by the
%% exchange offer of its chain's first stage, the request naming the
%% offer's id as text; an owned beast evolves by the offer of its chain's
%% next stage. Each offer's conditions and costs are those of any exchange.

%% The beasts' counts as the player's information shows them: the beasts
%% summoned (held) and the evolutions they went through (each beast's
%% stage in its chain past the first).
action(beast_state, _Pairs, St = #{tables := T}) ->
    {ok, #{state => beast_state(game_server_actions:record(St), T)}, [], St};

%% The summon: an offer of a card (kind 5) no beast of whose sample is held.
action(beast_summon, Pairs, St) ->
    summon_beast(text_int(need_text(Pairs, 'SummonKey', St)), St);

%% The same summon, its offer named by number under the id key.
action(beast_summon_count, Pairs, St) ->
    summon_beast(need_int(Pairs, 'IdKey', St), St);

%% The evolution: the held beast becomes the next stage of its chain (the
%% beast_evolve table's row that holds its sample), paying that stage's
%% offer; the last stage evolves no further.
action(beast_evolve, Pairs, St = #{tables := T}) ->
    Uid = need_text(Pairs, 'BeastUidKey', St),
    {Spent, Beast, R2} = update(St, fun(R) ->
        Beasts = maps:get(beasts, R, []),
        B = game_server_actions:find(uid, Uid, Beasts, {refuse, status(St, no_beast), "no such beast"}),
        {NextSid, OfferId} = next_stage(T, maps:get(sid, B), St),
        Offer = beast_offer(T, OfferId, St),
        {Sp, R1} = pay_offer(Offer, R, St, T),
        B2 = B#{sid => NextSid},
        R3 = R1#{beasts => game_server_actions:replace(uid, Uid, B2, Beasts)},
        {{Sp, B2, R3}, R3}
    end),
    io:format("BEAST EVOLVE ~s ~b~n", [Uid, maps:get(sid, Beast)]),
    {ok, #{}, spent_pushes(Spent, R2) ++
        [{push, 'StorageChangePush', [{'StorageChangePush', {{"card2", game_server_actions:card_record(Beast)}}}]}], St};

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

%% --- the notices' growth funds ------------------------------------------------------
%% A growth-fund notice's options come from the rules ({growth_funds, [#{notice,
%% deadline, options}]}): each a price in gems, the VIP and player levels that
%% may buy it, and its awards, each freed at a player level (its step). The
%% record keeps growth_funds => [#{notice, option, claimed}]: the option
%% bought of each notice and its awards taken.
action(gf_options, Pairs, St = #{tables := T}) ->
    Fund = growth_fund(need_int(Pairs, 'NoticeIdKey', St), St),
    R = record(St),
    Level = game_server_actions:level(R, {player, T}),
    Own = own_fund(maps:get(notice, Fund), R),
    Options = [{maps:get(id, O), maps:get(price, O), maps:get(vip, O), maps:get(level, O), 0,
                [{maps:get(id, A), maps:get(step, A), award_state(O, A, Own, Level), [prize_term(P) || P <- maps:get(prizes, A)]}
                 || A <- maps:get(awards, O)]}
               || O <- maps:get(options, Fund)],
    {ok, #{options => {maps:get(deadline, Fund), maps:get(option, Own, 0), 0, Options}}, [], St};

%% A purchase of one option of a fund not bought yet, before its deadline,
%% by a player of its levels, for its gems.
action(gf_buy, Pairs, St = #{tables := T}) ->
    Fund = growth_fund(need_int(Pairs, 'NoticeIdKey', St), St),
    Id = need_int(Pairs, 'IdKey', St),
    Option = case [O || O = #{id := I} <- maps:get(options, Fund), I =:= Id] of
                 [O0 | _] -> O0;
                 [] -> throw({refuse, status(St, no_plan), "no such option"})
             end,
    erlang:system_time(second) =< maps:get(deadline, Fund) orelse throw({refuse, status(St, fund_over), "the offer is over"}),
    Notice = maps:get(notice, Fund),
    R2 = update(St, fun(R) ->
        own_fund(Notice, R) =:= #{} orelse throw({refuse, status(St, fund_bought), "the fund was bought before"}),
        game_server_actions:level(R, {vip, T}) >= maps:get(vip, Option) orelse throw({refuse, status(St, vip_short), "below the option's VIP level"}),
        game_server_actions:level(R, {player, T}) >= maps:get(level, Option) orelse throw({refuse, status(St, level_short), "below the option's level"}),
        R1 = spend(2, maps:get(price, Option), R, St),
        R3 = R1#{growth_funds => maps:get(growth_funds, R1, []) ++ [#{notice => Notice, option => Id, claimed => []}]},
        {R3, R3}
    end),
    {ok, #{}, game_server_actions:currency_pushes([gems], R2), St};

%% A claim of an award of the bought option that the player's level frees,
%% once; the reply names its prizes.
action(gf_claim, Pairs, St = #{tables := T}) ->
    Fund = growth_fund(need_int(Pairs, 'NoticeIdKey', St), St),
    Id = need_int(Pairs, 'IdKey', St),
    Notice = maps:get(notice, Fund),
    {Gains, Prizes, R2} = update(St, fun(R) ->
        Own = own_fund(Notice, R),
        Own =/= #{} orelse throw({refuse, status(St, no_fund), "no option bought"}),
        [Option | _] = [O || O = #{id := I} <- maps:get(options, Fund), I =:= maps:get(option, Own)],
        Award = case [A || A = #{id := I} <- maps:get(awards, Option), I =:= Id] of
                    [A0 | _] -> A0;
                    [] -> throw({refuse, status(St, no_award), "no such award"})
                end,
        case award_state(Option, Award, Own, game_server_actions:level(R, {player, T})) of
            1 -> ok;
            2 -> throw({refuse, status(St, grow_claimed), "taken before"});
            _ -> throw({refuse, status(St, level_short), "below the award's level"})
        end,
        Own2 = Own#{claimed => maps:get(claimed, Own) ++ [Id]},
        Funds = [case maps:get(notice, F) of Notice -> Own2; _ -> F end || F <- maps:get(growth_funds, R)],
        {G, R1} = grant(maps:get(prizes, Award), R#{growth_funds => Funds}, St),
        {{G, maps:get(prizes, Award), R1}, R1}
    end),
    {ok, #{claimed => {atom_of(St, 'SuccessStatus'), [prize_term(P) || P <- Prizes]}}, gain_pushes(Gains, R2), St};

%% --- exchanges -------------------------------------------------------------------
%% The record keeps exchanges => [#{id, count}]: the times each offer was
%% taken. An exchange names its offer (under the value key when it comes
%% from a notice) and how many times it is taken at once: the offer's
%% conditions must be met, its limit not passed and its costs held; the
%% costs leave the bag and the offer's item arrives, as many times.
action(exchange, Pairs, St = #{tables := T}) ->
    Id = case arg_int(Pairs, 'ValueKey', St) of {ok, V} -> V; _ -> need_int(Pairs, 'IdKey', St) end,
    N = need_int(Pairs, 'CountKey', St),
    %% The client counts an offer without a limit as 999 times left, the most
    %% it asks for at once; a larger count is no request of its windows.
    (N >= 1 andalso N =< 999) orelse throw({refuse, status(St, bad_count), "a count outside 1 to 999"}),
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

%% --- the VIP exchange -----------------------------------------------------------------
%% An entry of the VIP exchange table changes its gem price for its money,
%% from the table's lowest VIP level on; the reply holds the gems left.
action(vip_exchange, Pairs, St = #{tables := T}) ->
    Id = need_int(Pairs, 'IdKey', St),
    Table = case game_server_tables:vip_exchange(T) of
                undefined -> throw({refuse, status(St, no_exchange), "no VIP exchange table"});
                Found -> Found
            end,
    {Price, Amount} = case maps:find(Id, maps:get(entries, Table)) of
                          {ok, E} -> E;
                          error -> throw({refuse, status(St, no_exchange), "no such VIP exchange entry"})
                      end,
    R2 = update(St, fun(R) ->
        game_server_actions:level(R, {vip, T}) >= maps:get(min_vip, Table)
            orelse throw({refuse, status(St, condition_unmet), "the VIP level is below the exchange's"}),
        R1 = spend(2, Price, R, St),
        R3 = R1#{money => maps:get(money, R1) + Amount},
        {R3, R3}
    end),
    io:format("VIP EXCHANGE ~b~n", [Id]),
    {ok, (vip_claim_binds(R2, St))#{gems => maps:get(gems, R2)}, game_server_actions:currency_pushes([money, gems], R2), St};

%% --- the quizzes -------------------------------------------------------------------
%% The record keeps quizzes => #{event id => #{left, correct, score,
%% status}}: the questions still to ask, the right answers, the score and 1
%% running or 2 claimed; a quiz the role has not begun asks all its
%% questions. The progress events' answer holds one record per quiz:
%% {event, questions, status, right answers, score, [{n, question}], 0}.
action(progress_events, _Pairs, St = #{tables := T}) ->
    R = record(St),
    Records = [begin
                   #{left := Left, correct := Correct, score := Score, status := Status} = quiz_state(R, Q),
                   Indexed = lists:zip(lists:seq(1, length(Left)), Left),
                   {maps:get(event, Q), length(maps:get(questions, Q)), Status, Correct, Score, Indexed, 0}
               end || {_, Q} <- lists:sort(maps:to_list(game_server_tables:quizzes(T)))],
    {ok, #{records => Records}, [], St};

%% An answer to the quiz's first question left: 1 when right, 0 when wrong,
%% -1 when nothing is left to answer (or the question is not in the table,
%% which still moves the quiz on).
action(quiz_answer, Pairs, St = #{tables := T}) ->
    Q = quiz(Pairs, St, T),
    Answer = need_int(Pairs, 'ChoiceKey', St),
    Result = update(St, fun(R) ->
        S = quiz_state(R, Q),
        case S of
            #{status := 1, left := [Asked | Rest]} ->
                {Res, Gain, Right} = case game_server_tables:quiz_question(T, Asked) of
                                         undefined -> {-1, 0, 0};
                                         #{correct := Answer, right := G} -> {1, G, 1};
                                         #{wrong := G} -> {0, G, 0}
                                     end,
                S2 = S#{left => Rest, score => maps:get(score, S) + Gain, correct => maps:get(correct, S) + Right},
                {Res, put_quiz(R, Q, S2)};
            _ -> {-1, R}
        end
    end),
    io:format("QUIZ ANSWER ~b ~b -> ~b~n", [maps:get(event, Q), Answer, Result]),
    {ok, #{result => Result}, [], St};

%% The quiz's award, once every question is answered: the tier of the score
%% for type 15, the final set for type 16; once.
action(quiz_claim, Pairs, St = #{tables := T}) ->
    Q = quiz(Pairs, St, T),
    {Gains, R2} = update(St, fun(R) ->
        S = quiz_state(R, Q),
        maps:get(status, S) =:= 2 andalso throw({refuse, status(St, quiz_claimed_before), "the quiz's award was claimed"}),
        maps:get(left, S) =:= [] orelse throw({refuse, status(St, quiz_not_finished), "questions are left"}),
        Score = maps:get(score, S),
        Set = case maps:get(kind, Q) of
                  15 -> [A || A = #{type := 1, threshold := Th} <- game_server_tables:quiz_awards(T), Th =< Score];
                  _ -> [A || A = #{type := 2} <- game_server_tables:quiz_awards(T)]
              end,
        Prizes = case Set of
                     [#{prizes := P} | _] -> P;
                     [] -> throw({refuse, status(St, quiz_no_prize), "the score reaches no award"})
                 end,
        {G, R1} = grant(Prizes, put_quiz(R, Q, S#{status => 2}), St),
        {{G, R1}, R1}
    end),
    io:format("QUIZ CLAIM ~b~n", [maps:get(event, Q)]),
    {ok, #{}, gain_pushes(Gains, R2), St};

%% The VIP exchange prizes' claim: the record keeps vip_exchange_claimed =>
%% true once they are taken. Its state, 0 claimable or 1 not, and the
%% offer's end date (vip_exchange_end, {day, month, year}) come with every
%% VIP exchange answer.
action(vip_exchange_state, _Pairs, St) ->
    {ok, vip_claim_binds(record(St), St), [], St};

%% The prizes of the table, once, from the table's lowest VIP level on.
action(vip_exchange_claim, _Pairs, St = #{tables := T}) ->
    Table = case game_server_tables:vip_exchange(T) of
                undefined -> throw({refuse, status(St, no_exchange), "no VIP exchange table"});
                Found -> Found
            end,
    {Gains, R2} = update(St, fun(R) ->
        maps:get(vip_exchange_claimed, R, false) andalso throw({refuse, status(St, 'ClaimLimitStatus'), "the VIP prizes were claimed"}),
        game_server_actions:level(R, {vip, T}) >= maps:get(min_vip, Table)
            orelse throw({refuse, status(St, condition_unmet), "the VIP level is below the exchange's"}),
        {G, R1} = grant(maps:get(prizes, Table), R#{vip_exchange_claimed => true}, St),
        {{G, R1}, R1}
    end),
    io:format("VIP EXCHANGE CLAIM~n"),
    {ok, vip_claim_binds(R2, St), gain_pushes(Gains, R2), St};

%% --- the shake draw -----------------------------------------------------------------
%% The record keeps shake => #{next_free, results, draws}: when the next free
%% draw is due (server seconds), the last free draw's results and the draws
%% made. A result is a player met (another role of the server, with his
%% main card's kind) or one of the draw's display records with its card;
%% each gives the player that card.

%% The level state: the player's level record (his title, none unless his
%% role names one, level_info => Id), no level window claim, the draw's
%% rewards (display record, card kind), the next free draw, and a draw
%% window all day.
action(level_info, _, St = #{config := C}) ->
    R = record(St),
    Next = maps:get(next_free, maps:get(shake, R, #{}), 0),
    {ok, #{title => maps:get(level_info, R, 0), pairs => maps:get(shake_rewards, C, []), next => role_clock(Next, St)}, [], St};

%% The level record's claim: once its wait is over (the level state's
%% claimable time, which the free draw shares) the role draws one of the
%% level records and takes it on; the reply is the record drawn and when
%% the next claim can be made. A claim before its time is refused.
action(level_info_claim, _, St = #{tables := T, config := C}) ->
    Now = erlang:system_time(second),
    Ids = game_server_tables:level_infos(T),
    Ids =/= [] orelse throw({refuse, status(St, level_info_none), "no level records"}),
    {Id, Next} = update(St, fun(R) ->
        Shake = maps:get(shake, R, #{}),
        maps:get(next_free, Shake, 0) =< Now orelse throw({refuse, status(St, level_info_early), "the claim's wait is not over"}),
        Drawn = lists:nth(1 + erlang:phash2({maps:get(uid, R), Now}, length(Ids)), Ids),
        N = Now + shake_wait(C),
        {{Drawn, N}, R#{level_info => Drawn, shake => Shake#{next_free => N}}}
    end),
    io:format("LEVEL INFO claimed~n"),
    {ok, #{claimed => [Id, role_clock(Next, St)]}, [], St};

action(shake_free, _, St) ->
    Now = erlang:system_time(second),
    R0 = record(St),
    maps:get(next_free, maps:get(shake, R0, #{}), 0) =< Now orelse throw({refuse, status(St, not_due), "the free draw is not due"}),
    {Gains, R2} = shake(1, Now, St, free),
    {ok, #{}, gain_pushes(Gains, R2), St};

action(shake_result, _, St) ->
    Shake = maps:get(shake, record(St), #{}),
    {ok, #{results => maps:get(results, Shake, []), next => role_clock(maps:get(next_free, Shake, 0), St)}, [], St};

%% A paid draw of one of the draw's options, for its gems; the reply is its
%% results.
action(shake_paid, Pairs, St) ->
    paid_shake(need_int(Pairs, 'ShakeCountKey', St), St);

%% The level reward's purchase is the same paid draw, its count under the
%% count key, its results a tuple; a refusal answers its status, which the
%% client shows.
action(level_reward_buy, Pairs, St) ->
    {ok, Binds = #{results := Results}, Pushes, St2} = paid_shake(need_int(Pairs, 'CountKey', St), St),
    {ok, Binds#{results => list_to_tuple(Results)}, Pushes, St2};

%% --- the holidays ------------------------------------------------------------
%% The record keeps holidays => #{Holiday => [claimed requirements]}. The
%% counter of every holiday is the configuration's holiday_count (how far a
%% served role has come in the running holiday).

%% A holiday's state: its counter and the requirements claimed.
action(holiday_state, Pairs, St = #{config := C, tables := T}) ->
    Holiday = need_int(Pairs, 'IdKey', St),
    Claimed = maps:get(Holiday, maps:get(holidays, record(St), #{}), []),
    %% A holiday without rewards (or none, 0) has counted nothing.
    Count = case game_server_tables:holiday_has_rewards(T, Holiday) of
                true -> maps:get(holiday_count, C, 0);
                false -> 0
            end,
    {ok, #{count => Count, claimed => Claimed}, [], St};

%% A holiday reward, named by its holiday and its requirement: once, when
%% the counter has reached the requirement.
action(holiday_claim, Pairs, St = #{config := C, tables := T}) ->
    Holiday = need_int(Pairs, 'IdKey', St),
    Requirement = need_int(Pairs, 'ChoiceKey', St),
    Prizes = case game_server_tables:holiday_prizes(T, Holiday, Requirement) of
                 undefined -> throw({refuse, status(St, no_reward), "no such holiday reward"});
                 P -> P
             end,
    Requirement =< maps:get(holiday_count, C, 0) orelse throw({refuse, status(St, not_reached), "the counter is below the requirement"}),
    {Gains, R2} = update(St, fun(R) ->
        Holidays = maps:get(holidays, R, #{}),
        Claimed = maps:get(Holiday, Holidays, []),
        lists:member(Requirement, Claimed) andalso throw({refuse, status(St, 'ClaimLimitStatus'), "claimed before"}),
        {G, R1} = grant(Prizes, R#{holidays => Holidays#{Holiday => lists:sort([Requirement | Claimed])}}, St),
        {{G, R1}, R1}
    end),
    {ok, #{}, gain_pushes(Gains, R2), St};

%% --- the login totals ------------------------------------------------------------
%% The record keeps signins => [weekdays claimed this week] and
%% ladder_claimed => [stage ids]. The role signs in on the served clock's
%% weekday (signin_weekday), whose entries pay the prizes of the week's
%% parity (signin_week); the ladder's counter is the number of sign-ins
%% claimed.

%% The ladder's state in id mode: its counter and the stages claimed.
action(login_ladder, _Pairs, St) ->
    R = record(St),
    {ok, #{count => length(maps:get(signins, R, [])), claimed => lists:sort(maps:get(ladder_claimed, R, []))}, [], St};

%% This week's sign-ins, {weekday, claimed 0 or 1}: the served day only.
action(signin_progress, _Pairs, St = #{config := C}) ->
    Today = maps:get(signin_weekday, C, 1),
    Claimed = case lists:member(Today, maps:get(signins, record(St), [])) of true -> 1; false -> 0 end,
    {ok, #{days => {{Today, Claimed}}}, [], St};

%% A sign-in entry, named by its id: once, on the served day.
action(signin_claim, Pairs, St = #{config := C, tables := T}) ->
    Id = need_int(Pairs, 'IdKey', St),
    Today = maps:get(signin_weekday, C, 1),
    {Day, Prizes} = case game_server_tables:signin_entry(T, Id, maps:get(signin_week, C, even)) of
                        undefined -> throw({refuse, status(St, no_reward), "no such sign-in entry"});
                        E -> E
                    end,
    Day =:= Today orelse throw({refuse, status(St, not_reached), "not the day of the entry"}),
    {Gains, R2} = update(St, fun(R) ->
        Days = maps:get(signins, R, []),
        lists:member(Day, Days) andalso throw({refuse, status(St, 'ClaimLimitStatus'), "claimed before"}),
        {G, R1} = grant(Prizes, R#{signins => lists:sort([Day | Days])}, St),
        {{G, R1}, R1}
    end),
    {ok, #{}, gain_pushes(Gains, R2), St};

%% A ladder stage, named by its id: once, when the counter has reached its
%% requirement; the reply is the stage's id as text.
action(ladder_claim, Pairs, St = #{tables := T}) ->
    Id = need_int(Pairs, 'TimeActivityAwardKey', St),
    #{requirement := Requirement, prizes := Prizes} = case game_server_tables:ladder_stage(T, Id) of
        undefined -> throw({refuse, status(St, no_reward), "no such ladder stage"});
        S -> S
    end,
    {Gains, R2} = update(St, fun(R) ->
        Requirement =< length(maps:get(signins, R, [])) orelse throw({refuse, status(St, not_reached), "the counter is below the requirement"}),
        Claimed = maps:get(ladder_claimed, R, []),
        lists:member(Id, Claimed) andalso throw({refuse, status(St, 'ClaimLimitStatus'), "claimed before"}),
        {G, R1} = grant(Prizes, R#{ladder_claimed => lists:sort([Id | Claimed])}, St),
        {{G, R1}, R1}
    end),
    {ok, #{id => integer_to_list(Id)}, gain_pushes(Gains, R2), St};

%% The guilds' actions, and the refusal of an action no module has.
%% --- the level-up rewards ----------------------------------------------------------
%% The record keeps levelup_claimed => the last step claimed (0 for none).
%% The steps are claimed in order: the next is the one after the last, the
%% table's first while none was claimed, once the role's level reaches it.
action(levelup_list, _Pairs, St) ->
    {ok, #{last => maps:get(levelup_claimed, record(St), 0)}, [], St};

action(levelup_claim, Pairs, St = #{tables := T}) ->
    Step = need_int(Pairs, 'LevelupClaimKey', St),
    Rewards = game_server_tables:levelup_rewards(T),
    {Gains, R2} = update(St, fun(R) ->
        Last = maps:get(levelup_claimed, R, 0),
        Next = case Last of
                   0 when Rewards =/= #{} -> lists:min(maps:keys(Rewards));
                   _ -> Last + 1
               end,
        Step =:= Next orelse throw({refuse, status(St, levelup_not_next), "not the next level-up reward"}),
        Reward = case maps:find(Step, Rewards) of
                     {ok, Found} -> Found;
                     error -> throw({refuse, status(St, levelup_not_next), "no such level-up reward"})
                 end,
        game_server_actions:level(R, {player, T}) >= maps:get(level, Reward)
            orelse throw({refuse, status(St, levelup_not_reached), "below the reward's level"}),
        {G, R1} = grant(maps:get(prizes, Reward), R#{levelup_claimed => Step}, St),
        {{G, R1}, R1}
    end),
    {ok, #{status => atom_of(St, 'SuccessStatus')}, gain_pushes(Gains, R2), St};

%% --- a chapter's bought challenges ------------------------------------------------
%% The record keeps chapter_bought => #{chapter kind => times bought}. A
%% purchase names the chapter's kind and how many; it is refused, changing
%% nothing, for a kind no chapter has, a count below one, more than the
%% role's VIP level may buy (two without VIP, else its second privilege),
%% or gems short of the price. The n-th purchase costs the chapter's
%% price at index n, the last price once the list runs out, as the
%% client reckons it.
action(challenge_buy, Pairs, St = #{tables := T}) ->
    Kind = need_int(Pairs, 'ChallengeKindKey', St),
    Count = need_int(Pairs, 'UsedKey', St),
    Count >= 1 orelse throw({refuse, status(St, bad_count), "a purchase of no challenges"}),
    Prices = case [S || {_, S = #{kind := K}} <- lists:sort(maps:to_list(game_server_tables:stages(T))), K =:= Kind] of
                 [#{prices := P} | _] -> P;
                 [] -> throw({refuse, status(St, no_chapter), io_lib:format("no chapter of kind ~b", [Kind])})
             end,
    {Price, R2} = update(St, fun(R) ->
        Bought = maps:get(Kind, maps:get(chapter_bought, R, #{}), 0),
        Bought + Count =< challenge_buy_limit(R, T)
            orelse throw({refuse, status(St, no_more_buys), "no purchases of challenges are left"}),
        Cost = lists:sum([challenge_price(Prices, N) || N <- lists:seq(Bought + 1, Bought + Count)]),
        R1 = spend(2, Cost, R, St),
        R3 = R1#{chapter_bought => (maps:get(chapter_bought, R, #{}))#{Kind => Bought + Count}},
        {{Cost, R3}, R3}
    end),
    io:format("CHALLENGE bought ~b of kind ~b for ~b~n", [Count, Kind, Price]),
    {ok, #{}, game_server_actions:currency_pushes([gems], R2), St};

%% --- the temporary storage -------------------------------------------------------
%% One item of the role's temp_items, by its place (from 1): taken into the
%% storage of its kind while its time lasts and that storage has room, or
%% thrown away. Beasts and star souls are not taken here.
action(temp_store_take, Pairs, St) ->
    Place = need_int(Pairs, 'IndexKey', St),
    {Gains, R2} = update(St, fun(R) ->
        {Item, Rest} = temp_item(Place, R, St),
        maps:get(expires, Item, 0) > game_server_actions:client_seconds(St)
            orelse throw({refuse, status(St, temp_item_ran_out), "the item's time has run out"}),
        Type = case maps:get(kind, Item, none) of
                   card -> 5;
                   equip -> 4;
                   prop -> 3;
                   Other -> throw({refuse, status(St, temp_item_kind), io_lib:format("~p items are not taken here", [Other])})
               end,
        {G, R1} = grant([{Type, maps:get(sid, Item), maps:get(count, Item, 1)}], R, St),
        R3 = R1#{temp_items => Rest},
        {{G, R3}, R3}
    end),
    io:format("TEMP taken place ~b~n", [Place]),
    {ok, #{}, gain_pushes(Gains, R2), St};
action(temp_store_discard, Pairs, St) ->
    Place = need_int(Pairs, 'IndexKey', St),
    update(St, fun(R) ->
        {_, Rest} = temp_item(Place, R, St),
        R1 = R#{temp_items => Rest},
        {R1, R1}
    end),
    io:format("TEMP discarded place ~b~n", [Place]),
    {ok, #{}, [], St};
%% Every item whose time lasts and whose kind is taken here, taken at once
%% into its storage; beasts, star souls and items whose time ran out stay.
%% The whole storage thrown away by the clear. Either is refused, changing
%% nothing, when it would act on no item.
action(temp_store_take_all, _Pairs, St) ->
    Now = game_server_actions:client_seconds(St),
    {Gains, R2} = update(St, fun(R) ->
        Items = maps:get(temp_items, R, []),
        {Taken, Kept} = lists:partition(fun(I) -> temp_item_type(I) =/= none andalso maps:get(expires, I, 0) > Now end, Items),
        Taken =/= [] orelse throw({refuse, status(St, nothing_to_take), "no temporary item can be taken"}),
        {G, R1} = grant([{temp_item_type(I), maps:get(sid, I), maps:get(count, I, 1)} || I <- Taken], R, St),
        R3 = R1#{temp_items => Kept},
        {{G, R3}, R3}
    end),
    io:format("TEMP taken all, ~b left~n", [length(maps:get(temp_items, R2, []))]),
    {ok, #{}, gain_pushes(Gains, R2), St};
action(temp_store_clear, _Pairs, St) ->
    update(St, fun(R) ->
        maps:get(temp_items, R, []) =/= [] orelse throw({refuse, status(St, nothing_to_take), "the temporary storage is empty"}),
        R1 = R#{temp_items => []},
        {R1, R1}
    end),
    io:format("TEMP cleared~n"),
    {ok, #{}, [], St};

%% The extra data's player part: the unlock counter counts the functions
%% the role's level has opened, in their order: honour from the start, the
%% hallows from level ?HALLOWS_LEVEL (the client opens their entry once the
%% counter is above 1). A session without a role counts from level 1.
action(player_extra, _, St = #{tables := T}) ->
    Level = case St of
                #{uid := _} -> game_server_actions:level(record(St), {player, T});
                _ -> 1
            end,
    %% The gift boxes the role holds reach the client's storage with it.
    Boxes = case St of #{uid := _} -> game_server_gift_boxes:held_push(record(St)); _ -> [] end,
    {ok, #{unlock_counter => length([L || L <- [1, ?HALLOWS_LEVEL], Level >= L])}, Boxes, St};
%% --- the bulletins ------------------------------------------------------------------
%% The new bulletins' reply (the rule's), then the bulletins the rules push
%% after it (pushed_bulletins), as a bulletin put up while the player plays
%% reaches him: after the reply, which replaces the list the push adds to.
action(bulletin_new_push, _, St = #{config := C}) ->
    Pushed = [{push, 'GameEventPush', [{'NewBulletinPushKey', P}]} || P <- [maps:get(pushed_bulletins, C, none)], P =/= none],
    {ok, #{}, Pushed, St};

action(Name, Pairs, St) ->
    case atom_to_list(Name) of
        "arena_" ++ _ -> game_server_arena:action(Name, Pairs, St);
        "realm_" ++ _ -> game_server_realms:action(Name, Pairs, St);
        "guild_allocation_list" -> game_server_realms:action(Name, Pairs, St);
        "mine_" ++ _ -> game_server_mines:action(Name, Pairs, St);
        "isf_" ++ _ -> game_server_cross:action(Name, Pairs, St);
        "online_award_" ++ _ -> game_server_online:action(Name, Pairs, St);
        "expedition_" ++ _ -> game_server_expedition:action(Name, Pairs, St);
        "hero_road_" ++ _ -> game_server_hero_roads:action(Name, Pairs, St);
        "honor_" ++ _ -> game_server_honour:action(Name, Pairs, St);
        "ladder_hub_" ++ _ -> game_server_ladder:action(Name, Pairs, St);
        "divine_" ++ _ -> game_server_divine:action(Name, Pairs, St);
        "invite_" ++ _ -> game_server_invites:action(Name, Pairs, St);
        "gift_code" -> game_server_invites:action(Name, Pairs, St);
        "astrolabe_" ++ _ -> game_server_astrolabe:action(Name, Pairs, St);
        "chat_" ++ _ -> game_server_chat:action(Name, Pairs, St);
        "alchemy_" ++ _ -> game_server_alchemy:action(Name, Pairs, St);
        "gift_box_" ++ _ -> game_server_gift_boxes:action(Name, Pairs, St);
        "friend_reward_" ++ _ -> game_server_friend_rewards:action(Name, Pairs, St);
        "weekday_reward_" ++ _ -> game_server_weekday_rewards:action(Name, Pairs, St);
        "star_soul_storage" -> game_server_star_souls:action(Name, Pairs, St);
        "practice_" ++ _ -> game_server_practice:action(Name, Pairs, St);
        "pf_" ++ _ -> game_server_platform_friends:action(Name, Pairs, St);
        "mission_progress_" ++ _ -> game_server_mission_progress:action(Name, Pairs, St);
        _ -> game_server_guilds:action(Name, Pairs, St)
    end.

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


%% A status the protocol names, as the atom its ports compare.
atom_of(#{lit := L}, Role) -> binary_to_atom(game_server_rules:lit(L, Role), latin1).

%% --- shake draw helpers -----------------------------------------------------------

%% N draws, free or paid for their price in gems: results drawn by a
%% generator seeded by the role and its draws so far, their cards granted;
%% a free draw keeps its results for the result query and sets the next
%% free draw, a paid one keeps them under paid.
-define(SHAKE_FREE_SECONDS, 14400).
shake(N, Now, St = #{uid := Uid, config := C}, Kind) ->
    Rewards = maps:get(shake_rewards, C, []),
    Others = [U || U <- game_server_roles:uids(), U =/= Uid],
    Met = [{U, game_server_roles:record(U)} || U <- Others],
    Tables = maps:get(tables, St),
    update(St, fun(R) ->
        Shake = maps:get(shake, R, #{}),
        Draws = maps:get(draws, Shake, 0),
        Rand0 = rand:seed_s(exsss, {erlang:phash2(Uid), Draws, 17}),
        {Results, _} = lists:mapfoldl(fun(_, Rand) -> draw(Rewards, Met, Tables, Rand) end, Rand0, lists:seq(1, N)),
        Paid = case Kind of free -> R; {paid, Price} -> spend(2, Price, R, St) end,
        {G, R1} = grant([{5, Sid, 1} || {_, Sid} <- Results, Sid =/= 0], Paid, St),
        Terms = [Term || {Term, _} <- Results],
        Shake2 = case Kind of
                     free -> Shake#{results => Terms, next_free => Now + maps:get(shake_free_seconds, C, ?SHAKE_FREE_SECONDS)};
                     {paid, _} -> Shake#{paid => Terms}
                 end,
        R2 = R1#{shake => Shake2#{draws => Draws + N}},
        {{G, R2}, R2}
    end).

%% One result, {Term, CardSid}: a player met, when the server has others
%% and the roll says so (his name, main card, id, star grade 0 and level),
%% else a display record of the rewards; its first extra card is the card
%% it gives.
draw(Rewards, Met, Tables, Rand) ->
    {Roll, Rand1} = rand:uniform_s(2, Rand),
    case {Roll, Met, Rewards} of
        {1, [_ | _], _} ->
            {I, Rand2} = rand:uniform_s(length(Met), Rand1),
            {U, O} = lists:nth(I, Met),
            Sid = main_card_sid(O),
            Level = game_server_actions:level(O, {player, Tables}),
            {{{1, {client_text(maps:get(name, O, <<>>)), Sid, client_text(U), 0, Level, 0}, Sid, 0, 0}, Sid}, Rand2};
        {_, _, [_ | _]} ->
            {I, Rand2} = rand:uniform_s(length(Rewards), Rand1),
            {Record, Sid} = lists:nth(I, Rewards),
            {{{2, Record, Sid, 0, 0}, Sid}, Rand2};
        _ -> {{{2, 0, 0, 0, 0}, 0}, Rand1}
    end.

main_card_sid(R) ->
    case [maps:get(sid, C) || C <- maps:get(cards, R, []), maps:get(uid, C) =:= maps:get(main_card, R, none)] of
        [Sid | _] -> Sid;
        [] -> 0
    end.

%% --- growth fund helpers -------------------------------------------------------------

growth_fund(Notice, St = #{config := C}) ->
    case [F || F = #{notice := N} <- maps:get(growth_funds, C, []), N =:= Notice] of
        [F | _] -> F;
        [] -> throw({refuse, status(St, no_fund), "no growth fund of that notice"})
    end.

%% The role's purchase of a notice's fund, #{} when none.
own_fund(Notice, R) ->
    case [F || F = #{notice := N} <- maps:get(growth_funds, R, []), N =:= Notice] of
        [F | _] -> F;
        [] -> #{}
    end.

%% An award's state: 2 taken, 1 freed for the bought option, 0 otherwise.
award_state(#{id := OptionId}, #{id := Id, step := Step}, Own, Level) ->
    case Own of
        #{option := OptionId, claimed := Claimed} ->
            case lists:member(Id, Claimed) of
                true -> 2;
                false when Level >= Step -> 1;
                false -> 0
            end;
        _ -> 0
    end.

%% A prize as the notices' award lists name it.
prize_term({1, _, N}) -> {"money", N};
prize_term({2, _, N}) -> {"gem", N};
prize_term({Type, Sid, N}) -> {"award_entry", {Type, Sid, N}}.

%% --- beast helpers -------------------------------------------------------------------

text_int(Text) ->
    case string:to_integer(binary_to_list(Text)) of
        {N, []} -> N;
        _ -> -1
    end.

beast_offer(T, Id, St) ->
    case game_server_tables:exchange(T, Id) of
        O = #{kind := 5} -> O;
        _ -> throw({refuse, status(St, no_exchange), "no beast offer"})
    end.

%% The offer's conditions met and its costs paid: {Spent, Record}.
pay_offer(Offer, R, St, T) ->
    Taken = maps:get(exchanges, R, []),
    [throw({refuse, status(St, condition_unmet), io_lib:format("condition ~s not met", [Key])})
     || {Key, Value} <- maps:get(conditions, Offer), not condition_met(Key, Value, R, Taken, T)],
    lists:foldl(fun({Type, Sid, Num}, {S0, Acc}) -> pay(Type, Sid, Num, S0, Acc, St) end, {[], R}, maps:get(costs, Offer)).

%% The stage after a beast's sample in its chain, with that stage's offer.
next_stage(T, Sid, St) ->
    Chains = game_server_tables:beast_chains(T),
    case [Next || Chain <- Chains, Next <- after_stage(Sid, Chain)] of
        [Next | _] -> Next;
        [] -> throw({refuse, status(St, last_stage), "the beast is at its chain's last stage"})
    end.

%% {summoned, evolved} of a record's beasts.
beast_state(R, T) ->
    Beasts = maps:get(beasts, R, []),
    Chains = game_server_tables:beast_chains(T),
    Evolved = lists:sum([stage_in(maps:get(sid, B, 0), Chains) || B <- Beasts]),
    {length(Beasts), Evolved}.

%% The evolutions a sample stands past its chain's first stage (0 for a
%% sample no chain holds).
stage_in(Sid, Chains) ->
    case [N || Chain <- Chains, {N, {S, _}} <- lists:zip(lists:seq(0, length(Chain) - 1), Chain), S =:= Sid] of
        [N | _] -> N;
        [] -> 0
    end.

after_stage(Sid, [{Sid, _}, Next | _]) -> [Next];
after_stage(Sid, [_ | Rest]) -> after_stage(Sid, Rest);
after_stage(_, []) -> [].

%% The quiz of the request's notice id, refused when there is none.
quiz(Pairs, St, T) ->
    Id = need_int(Pairs, 'IdKey', St),
    case maps:find(Id, game_server_tables:quizzes(T)) of
        {ok, Q} -> Q;
        error -> throw({refuse, status(St, quiz_no_quiz), "no such quiz"})
    end.

quiz_state(R, #{event := E, questions := Questions}) ->
    maps:get(E, maps:get(quizzes, R, #{}), #{left => Questions, correct => 0, score => 0, status => 1}).

put_quiz(R, #{event := E}, S) ->
    R#{quizzes => (maps:get(quizzes, R, #{}))#{E => S}}.

%% The VIP exchange claim's state and the offer's end date.
vip_claim_binds(R, #{config := C}) ->
    State = case maps:get(vip_exchange_claimed, R, false) of true -> 1; false -> 0 end,
    #{claim_state => State, end_date => maps:get(vip_exchange_end, C, {31, 12, 2027})}.

%% How many challenges of a chapter the role may buy a day.
challenge_buy_limit(R, T) ->
    case game_server_actions:level(R, {vip, T}) of
        Vip when Vip < 1 -> 2;
        Vip -> case game_server_tables:vip(T, Vip) of
                   #{privileges := [_, Limit | _]} -> Limit;
                   _ -> 0
               end
    end.

challenge_price([], _) -> 0;
challenge_price(Prices, N) -> lists:nth(min(N, length(Prices) - 1) + 1, Prices).

%% The temporary item at a place (from 1) and the items without it.
%% The prize type a temporary item is granted as; none for the kinds not
%% taken here.
temp_item_type(Item) ->
    case maps:get(kind, Item, none) of
        card -> 5;
        equip -> 4;
        prop -> 3;
        _ -> none
    end.

temp_item(Place, R, St) ->
    Items = maps:get(temp_items, R, []),
    (Place >= 1 andalso Place =< length(Items))
        orelse throw({refuse, status(St, temp_item_gone), io_lib:format("no temporary item at place ~b", [Place])}),
    {lists:nth(Place, Items), lists:sublist(Items, Place - 1) ++ lists:nthtail(Place, Items)}.

%% A paid draw of N of the draw's options, for its gems: the results and
%% the next free draw.
paid_shake(N, St = #{tables := T}) ->
    Price = case lists:keyfind(N, 1, game_server_tables:shake_prices(T)) of
                {_, P} -> P;
                false -> throw({refuse, status(St, bad_count), "no paid draw of that count"})
            end,
    Now = erlang:system_time(second),
    {Gains, R2} = shake(N, Now, St, {paid, Price}),
    Shake = maps:get(shake, R2),
    {ok, #{results => maps:get(paid, Shake), next => role_clock(maps:get(next_free, Shake, 0), St)},
     game_server_actions:currency_pushes([gems], R2) ++ gain_pushes(Gains, R2), St}.

%% A beast of the offer's sample summoned for the offer's price; one of a
%% sample already held is refused.
summon_beast(Id, St = #{tables := T}) ->
    Offer = beast_offer(T, Id, St),
    Sid = maps:get(sid, Offer),
    {Spent, Beast, R2} = update(St, fun(R) ->
        Beasts = maps:get(beasts, R, []),
        [throw({refuse, status(St, beast_held), "a beast of that sample is held"}) || B <- Beasts, maps:get(sid, B) =:= Sid],
        {Sp, R1} = pay_offer(Offer, R, St, T),
        {Uid, R3} = game_server_actions:new_uid("b", R1),
        B = game_server_actions:card_skills(#{uid => Uid, sid => Sid, exp => 0, equips => []}, T),
        R4 = R3#{beasts => Beasts ++ [B]},
        {{Sp, B, R4}, R4}
    end),
    io:format("BEAST SUMMON ~b~n", [Sid]),
    {ok, #{}, spent_pushes(Spent, R2) ++
        [{push, 'StorageChangePush', [{'StorageAddKey', {{"card2", game_server_actions:card_record(Beast)}}}]}], St}.

%% The wait after a free draw, which the level record's claim shares.
shake_wait(C) -> maps:get(shake_free_seconds, C, ?SHAKE_FREE_SECONDS).

%% A second of this server's clock on the role's clock, as the replies carry
%% times; none (0) stays none.
role_clock(0, _) -> 0;
role_clock(Seconds, St) -> game_server_actions:client_time(Seconds, St).
