%% The serve mode's Sunday draw: each week, counted from Sunday on the
%% role's clock at UTC+8, the role may draw a card a set number of times;
%% each draw gives the next card of the draw's cards in turn. Called through
%% game_server_actions' dispatch, under its catch, so a throw here is a
%% refusal as there.
%%
%% The state the client keeps is four numbers {Week, Allowed, Card, Draws}:
%% the week the state is of (a draw names it, so a draw asked for in a week
%% gone by is refused), the draws allowed in a week, the card the next draw
%% gives (its sample id) and the draws made this week.
%%
%% Where the state lives: the role's record keeps sunday => #{week, draws,
%% total}, the week of the last draw, the draws made in it and the draws
%% ever made (which card comes next). The week's allowance and the cards
%% are the run's {sunday_draw, #{allowed => N, cards => [Sid]}} term, or
%% the defaults below.
-module(game_server_sunday).
-export([action/3, state/1]).

-import(game_server_rules, [status/2, arg_int/3]).
-import(game_server_actions, [record/1, update/2, grant/3, gain_pushes/2, client_time/2]).

-define(SUNDAY_ALLOWED, 1).
-define(SUNDAY_CARDS, [103, 104, 105]).

action(sunday_state, _, St) ->
    {ok, #{state => state(St)}, [], St};

%% A draw of the week the client names: refused when that week is gone or
%% the week's draws are used; otherwise the next card is given and counted.
action(sunday_draw, Pairs, St) ->
    Asked = case arg_int(Pairs, 'HappySundayStateKey', St) of
                {ok, N} -> N;
                _ -> throw({refuse, status(St, sunday_week_over), "no week named"})
            end,
    Week = week(St),
    Asked =:= Week orelse throw({refuse, status(St, sunday_week_over), "the draw names another week"}),
    {Allowed, Cards} = settings(St),
    {Gains, R2} = update(St, fun(R) ->
        #{draws := Draws, total := Total} = kept(R, Week),
        Draws < Allowed orelse throw({refuse, status(St, 'HappySundayClaimStatus'), "the week's draws are used"}),
        Card = lists:nth(Total rem length(Cards) + 1, Cards),
        {G, R1} = grant([{5, Card, 1}], R#{sunday => #{week => Week, draws => Draws + 1, total => Total + 1}}, St),
        {{G, R1}, R1}
    end),
    {ok, #{}, gain_pushes(Gains, R2), St}.

%% The four numbers of the role's state this week.
state(St) ->
    Week = week(St),
    {Allowed, Cards} = settings(St),
    #{draws := Draws, total := Total} = kept(record(St), Week),
    {Week, Allowed, lists:nth(Total rem length(Cards) + 1, Cards), Draws}.

%% The draws of a week before this one count nothing now.
kept(R, Week) ->
    case maps:get(sunday, R, #{}) of
        S = #{week := Week, draws := D} when is_integer(D), D >= 0 -> #{draws => D, total => total(S)};
        S -> #{draws => 0, total => total(S)}
    end.

%% A kept entry of another shape counts as no draw made.
total(S) when is_map(S) ->
    case maps:get(total, S, 0) of
        T when is_integer(T), T >= 0 -> T;
        _ -> 0
    end;
total(_) -> 0.

settings(#{config := C}) ->
    S = case maps:find(sunday_draw, C) of {ok, M} when is_map(M) -> M; _ -> #{} end,
    Allowed = case maps:get(allowed, S, ?SUNDAY_ALLOWED) of A when is_integer(A), A >= 0 -> A; _ -> ?SUNDAY_ALLOWED end,
    Cards = case maps:get(cards, S, ?SUNDAY_CARDS) of [_ | _] = L -> L; _ -> ?SUNDAY_CARDS end,
    {Allowed, Cards};
settings(_) -> {?SUNDAY_ALLOWED, ?SUNDAY_CARDS}.

%% The weeks since the first Sunday of the calendar's days (4 January
%% 1970), each starting on Sunday at UTC+8 on the role's clock.
week(St) ->
    Day = (client_time(erlang:system_time(second), St) + 28800) div 86400,
    (Day + 4) div 7.
