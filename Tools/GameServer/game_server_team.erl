%% The serve mode's team: the saved armies, the mission team and the star
%% souls that move with a card taking another's team place.
%% Called by game_server_actions:act/3 under its catch, so a throw here is
%% a refusal as there; a refused action leaves the record as it was.
-module(game_server_team).
-export([action/3]).

-import(game_server_rules, [arg_text/3, lit/2, status/2]).
-import(game_server_actions, [find/4, need_int/3, need_text/3, replace/4, update/2, worn_souls/1]).

%% The armies as "id|formation|beast|cards|substitutes" joined by ";": the
%% first one's two rows become the team, position by position ("-" keeps an
%% empty place), each card one the player holds, with its beast (none when
%% empty or "-"); the fights take the team's cards in position order.
action(army_save, Pairs, St = #{lit := L}) ->
    Text = need_text(Pairs, 'ArmyKey', St),
    Sep = lit(L, 'ListSeparator'),
    First = hd(binary:split(Text, <<";">>) ++ [<<>>]),
    case binary:split(First, <<"|">>, [global]) of
        [_Id, Formation, Beast, Main | Rest] ->
            Subs = case Rest of [S | _] -> army_row(S, Sep); [] -> [] end,
            F = try binary_to_integer(Formation) catch _:_ -> keep end,
            save_team(F, Beast, army_row(Main, Sep), Subs, St);
        _ -> throw({refuse, bad_team, "an army text that does not read"})
    end;

%% The one army sent whole: its formation under the value key, its beast
%% and its two rows as the list separator joins them, kept as a saved army
%% is.
action(army_send, Pairs, St = #{lit := L}) ->
    Formation = need_int(Pairs, 'ValueKey', St),
    Sep = lit(L, 'ListSeparator'),
    Beast = case arg_text(Pairs, 'ArmyNoteKey', St) of {ok, B} -> B; _ -> <<>> end,
    Main = army_row(need_text(Pairs, 'ArmyCardsKey', St), Sep),
    Subs = case arg_text(Pairs, 'ArmySubstitutesKey', St) of {ok, S} -> army_row(S, Sep); _ -> [] end,
    save_team(Formation, Beast, Main, Subs, St);

%% The mission team: the card uids the list separator joins, each a card
%% the player holds and none twice, kept in the record in the order sent. A
%% swap sends the team in its new order and is kept the same way.
action(Cmd, Pairs, St = #{lit := L}) when Cmd =:= mission_team; Cmd =:= mission_team_swap ->
    Text = need_text(Pairs, 'UidListKey', St),
    Uids = [U || U <- binary:split(Text, lit(L, 'ListSeparator'), [global]), U =/= <<>>],
    Uids =/= [] orelse throw({refuse, status(St, bad_request), "a mission team without cards"}),
    length(lists:usort(Uids)) =:= length(Uids) orelse throw({refuse, status(St, bad_request), "a card twice in the mission team"}),
    update(St, fun(R) ->
        Held = [maps:get(uid, C) || C <- maps:get(cards, R)],
        [U || U <- Uids, not lists:member(U, Held)] =:= [] orelse throw({refuse, status(St, no_card), "a card the player lacks"}),
        {ok, R#{mission_team => Uids}}
    end),
    {ok, #{}, [], St};

%% Moving the star souls of one card onto another (a card that takes a
%% team place from another takes its star souls, and gives its own back):
%% both cards the role's, their slots exchanged whole.
action(star_soul_transfer, Pairs, St) ->
    soul_transfer(need_text(Pairs, 'StarSoulFromKey', St), need_text(Pairs, 'StarSoulToKey', St), St);

%% The team editor's confirmation of the same move, the card leaving the
%% place first and the card taking it second.
action(team_edit, Pairs, St) ->
    soul_transfer(need_text(Pairs, 'TeamEditKeyA', St), need_text(Pairs, 'TeamEditKeyB', St), St).

%% --- helpers -----------------------------------------------------------------

%% A row of the army text: its places in order, "-" for an empty one (an
%% empty text is one too).
army_row(Row, Sep) ->
    [case U of <<>> -> <<"-">>; _ -> U end || U <- binary:split(Row, Sep, [global]), Row =/= <<>>].

%% The team's rows, beast and formation ('keep' leaves the role's own): at
%% least one card in the main row, no card in two places, each card the
%% role's, and the beast one of the role's beasts or none ("-").
save_team(Formation, Beast0, Places, Subs, St) ->
    Beast = case Beast0 of <<>> -> <<"-">>; _ -> Beast0 end,
    Uids = [U || U <- Places ++ Subs, U =/= <<"-">>],
    [U || U <- Places, U =/= <<"-">>] =/= [] orelse throw({refuse, bad_team, "a team without cards"}),
    length(lists:usort(Uids)) =:= length(Uids) orelse throw({refuse, bad_team, "a card in two places"}),
    update(St, fun(R) ->
        Held = [maps:get(uid, C) || C <- maps:get(cards, R)],
        [U || U <- Uids, not lists:member(U, Held)] =:= [] orelse throw({refuse, bad_team, "a card the player lacks"}),
        [U || U <- Uids, lists:member(U, game_server_card_slots:slotted(R))] =:= []
            orelse throw({refuse, bad_team, "a card standing in the main card's slot"}),
        Beast =:= <<"-">> orelse lists:member(Beast, [maps:get(uid, B) || B <- maps:get(beasts, R, [])])
            orelse throw({refuse, bad_team, "a beast the player lacks"}),
        F = case Formation of keep -> maps:get(formation, R, 1); _ -> Formation end,
        {ok, R#{team => Places, team_subs => Subs, formation => F, team_beast => Beast}}
    end),
    {ok, #{}, [], St}.

soul_transfer(From, To, St) ->
    update(St, fun(R) ->
        Cards = maps:get(cards, R),
        A = find(uid, From, Cards, {refuse, status(St, no_card), "a card the player lacks"}),
        B = find(uid, To, Cards, {refuse, status(St, no_card), "a card the player lacks"}),
        From =/= To orelse throw({refuse, status(St, no_card), "a card moved onto itself"}),
        Cards1 = replace(uid, From, A#{souls => maps:get(souls, B, [])}, Cards),
        Cards2 = replace(uid, To, B#{souls => maps:get(souls, A, [])}, Cards1),
        {ok, worn_souls(R#{cards => Cards2})}
    end),
    {ok, #{}, [], St}.
