%% The serve mode's card training: a card trained for one of the time
%% choices, and the trainings under way.
%% Called by game_server_actions:act/3 under its catch, so a throw here is
%% a refusal as there; a refused action leaves the record as it was.
-module(game_server_training).
-export([action/3]).

-import(game_server_actions, [atom/2, card_pushes/3, client_seconds/1, find/4, need_int/3, need_text/3, record/1, replace/4, update/2]).

%% The training choices' hours, one a time choice.
-define(TRAINING_HOURS, [1, 4, 8, 24]).

%% A card trained in a slot (1 to 3, the client's slots reversed) for a time
%% choice (1-based): it gains the base EXP of the player's level times the
%% choice's multiplier, twice when doubled, and the slot is busy until its
%% end, which the reply gives with the slot.
action(card_training, Pairs, St = #{tables := T}) ->
    Doubled = need_int(Pairs, 'TrainingKeyA', St) =:= 1,
    Uid = need_text(Pairs, 'TrainingKeyB', St),
    Slot = need_int(Pairs, 'TrainingModeKey', St),
    Choice = need_int(Pairs, 'TrainingSlotKey', St),
    Closed = atom(St, 'TrainingStatus5'),
    lists:member(Slot, [1, 2, 3]) orelse throw({refuse, Closed, "no such slot"}),
    (Choice >= 1 andalso Choice =< length(?TRAINING_HOURS)) orelse throw({refuse, Closed, "no such time"}),
    Now = client_seconds(St),
    {Card, End, R2} = update(St, fun(R) ->
        Ends = maps:get(trainings, R, #{}),
        maps:get(Slot, Ends, 0) > Now andalso throw({refuse, atom(St, 'TrainingStatus2'), "the slot is busy"}),
        C = find(uid, Uid, maps:get(cards, R), {refuse, Closed, "no such card"}),
        [throw({refuse, atom(St, 'TrainingStatus2'), "the card trains already"})
         || {S, E} <- maps:to_list(Ends), E > Now, maps:get({training_card, S}, R, none) =:= Uid],
        {Base, Mult} = game_server_tables:training(T, maps:get(level, R), Choice),
        Gain = Base * Mult * case Doubled of true -> 2; false -> 1 end,
        E1 = Now + 3600 * lists:nth(Choice, ?TRAINING_HOURS),
        C2 = C#{exp => maps:get(exp, C, 0) + Gain},
        R1 = R#{cards => replace(uid, Uid, C2, maps:get(cards, R)), trainings => Ends#{Slot => E1}, {training_card, Slot} => Uid},
        {{C2, E1, R1}, R1}
    end),
    {ok, #{slot => Slot, 'end' => End}, card_pushes(Card, [], R2), St};

%% The slots' training ends (0 when idle), by the server's slot numbers.
action(card_training_list, _, St) ->
    Ends = maps:get(trainings, record(St), #{}),
    {ok, #{list => [{S, maps:get(S, Ends, 0)} || S <- [1, 2, 3]]}, [], St}.
