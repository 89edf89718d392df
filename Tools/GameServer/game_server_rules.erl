%% The serve mode's answers: the rules of the term files beside the script
%% (new_player.terms, then serve_rules.terms, after any rules a run adds
%% before them), each request checked at the edge, matched to the first rule
%% of its command whose keys match, and answered from the rule's reply
%% pattern filled from the role's record, or by an action that changes the
%% record (game_server_actions).
%%
%% A rule is {rule, CommandRole, Match, Action}; the loaded form carries its
%% place, "<file>:<line>", which the log names for every answer. Action is
%% {reply, Pairs}, noreply, close, ack, {act, Name, Pairs} (the action Name,
%% then Pairs on success; a refusal answers [{CommonReplyKey, Status}]),
%% {act, Name, Pairs, RefusedPairs}, or one of the named actions
%% channel_login, create_role and equip_wear.
%%
%% In a reply pattern:
%%   '$role_name'                the role's name
%%   {'$r', Field}               the record's field (a path of fields: a list)
%%   {'$t', Field}               the same as a decimal text
%%   {'$rclock', Field}          the record's field, a time in the server's
%%                               seconds, on the role's clock
%%   {'$each', Field, Pattern}   a list: Pattern for each element of a list
%%                               field, where {'$e', F} / {'$et', F} are the
%%                               element's field F (as it is / as a text) and
%%                               '$e' the element itself
%%   {'$each_tuple', Field, Pattern}  the same as a tuple
%%   {'$eclock', F}              the element's field F, a time in the server's
%%                               seconds, on the role's clock
%%   {'$clock', Second}          a time in the server's seconds an action put
%%                               in a push, on the clock of the role it is
%%                               filled for (another role's, for a push told
%%                               to his session)
%%   {'$b', Name}                a value the action bound (a pair whose value
%%                               the action did not bind is left out)
%%   {'$b_all', Name}            inside a tuple: each element of a list the
%%                               action bound, in its place (none when the
%%                               action bound nothing)
%%   {'$arg', KeyRole}           the request's value of a key
%%   '$refusal'                  the refusal's status
%%   {'$atom', Role} / {'$lit', Role}  a literal as an atom / a string
-module(game_server_rules).
-export([load/2, load_scripted/2, answer/2, arg/3, arg_int/3, arg_text/3, render/2, lit/2, status/2,
         consult_lines/1]).
%% Pushes an action sends to another role's live session, filled there.
-export([pushes/4, wire_text/1, is_text/1]).
%% The checks of a name a player typed; a text as a reply carries it.
-export([name_problem/2, client_text/1]).

%% --- loading -------------------------------------------------------------------

%% The serve mode's rules: Extra (a file's rules, answered before ours) and
%% the two files beside the script; the file's other terms (name lists,
%% the new role's record, refusal texts) become the configuration.
load(Dir, ExtraFile) ->
    Extra = case ExtraFile of undefined -> []; F -> consult_lines(F) end,
    Terms = Extra ++ consult_lines(filename:join(Dir, "new_player.terms"))
                  ++ consult_lines(filename:join(Dir, "tutorial_player.terms"))
                  ++ consult_lines(filename:join(Dir, "first_battle.terms"))
                  ++ consult_lines(filename:join(Dir, "serve_rules.terms")),
    {[{rule, Id, C, M, A} || {Id, {rule, C, M, A}} <- Terms], config([T || {_, T} <- Terms])}.

%% The scripted serve step's rules: the scenario's own, with serve_rules
%% standing for the files beside the script.
load_scripted(Dir, Rules0) ->
    {Files, Config} = load(Dir, undefined),
    Own = fun(R, I) -> {rule, "scenario:" ++ integer_to_list(I), element(2, R), element(3, R), element(4, R)} end,
    {Rules, _} = lists:mapfoldl(
        fun(serve_rules, I) -> {Files, I};
           ({new_role_with, _}, I) -> {[], I};
           ({new_roles, _}, I) -> {[], I};
           (R = {rule, _, _, _}, I) -> {[Own(R, I)], I + 1}
        end, 1, Rules0),
    %% A step's {new_roles, Choice} chooses where its new roles start, and
    %% its {new_role_with, Map} then changes fields of the role it serves.
    Config1 = case [Choice || {new_roles, Choice} <- Rules0] of
                  [] -> Config;
                  [Choice | _] -> new_roles(Choice, Config)
              end,
    Config2 = case [With || {new_role_with, With} <- Rules0] of
                  [] -> Config1;
                  Withs -> Config1#{new_role => lists:foldl(fun(W, R) -> maps:merge(R, W) end, maps:get(new_role, Config1, #{}), Withs)}
              end,
    {lists:append(Rules), Config2}.

%% The first of a kind wins, as the first rule of a request does: a run's
%% own terms come before the files' ones. {new_roles, tutorial} starts a
%% new role at the tutorial (tutorial_player.terms' fields over the new
%% role's); {new_role_with, Map} then changes fields of the new role's
%% record. Of several such maps, each field is the first map's that names
%% it, so a run's terms read before a role's change only the fields they
%% name.
config(Terms) ->
    Withs = [W || {new_role_with, W} <- Terms, is_map(W)],
    C0 = lists:foldl(fun({new_role_with, _}, Acc) when Withs =/= [] ->
                             Acc#{new_role_with => lists:foldr(fun(W, M) -> maps:merge(M, W) end, #{}, Withs)};
                        (T, Acc) -> case config_entry(T) of
                                        {K, V} -> case maps:is_key(K, Acc) of true -> Acc; false -> Acc#{K => V} end;
                                        none -> Acc
                                    end
                     end, #{}, Terms),
    C = new_roles(maps:get(new_roles, C0, past_tutorial), C0),
    case maps:find(new_role_with, C) of
        {ok, With} -> C#{new_role => maps:merge(maps:get(new_role, C, #{}), With)};
        error -> C
    end.

%% Where a new role starts: at the tutorial (tutorial_player.terms' fields
%% over the new role's) or past it (the new role as it is); any other
%% choice stops the server at start, named.
new_roles(tutorial, C) -> C#{new_role => maps:merge(maps:get(new_role, C, #{}), maps:get(tutorial_role, C, #{}))};
new_roles(past_tutorial, C) -> C;
new_roles(Other, _) -> io:format("FAIL rules: new_roles is tutorial or past_tutorial, not ~p~n", [Other]), halt(1).

config_entry({name_lists, A, B}) -> {name_lists, {A, B}};
config_entry({refusal, Name, Status}) -> {{refusal, Name}, Status};
config_entry({opponent, Id, Team}) -> {{opponent, Id}, Team};
config_entry({map_exit_award, Id, Prizes}) -> {{map_exit_award, Id}, Prizes};
config_entry({road_wounds, Id, Left}) -> {{road_wounds, Id}, Left};
config_entry({served_report, Id, Kind, Report}) -> {{served_report, Id, Kind}, Report};
config_entry({prop_use, Sid, Prizes}) -> {{prop_use, Sid}, Prizes};
config_entry({prop_box, Sid, Key, Prizes}) -> {{prop_box, Sid}, {Key, Prizes}};
config_entry({rule, _, _, _}) -> none;
config_entry({Key, Value}) when is_atom(Key) -> {Key, Value};
config_entry(_) -> none.

%% Each term with "<file>:<line>" of its last line; a file that does not
%% read stops the server, naming the line.
consult_lines(File) ->
    case file:open(File, [read, {encoding, utf8}]) of
        {ok, Fd} ->
            try read_terms(Fd, filename:basename(File), 1, [])
            after file:close(Fd)
            end;
        {error, Reason} -> io:format("FAIL rules ~s: ~p~n", [File, Reason]), halt(1)
    end.

read_terms(Fd, Name, Line, Acc) ->
    case io:read(Fd, '', Line) of
        {ok, Term, End} -> read_terms(Fd, Name, End, [{Name ++ ":" ++ integer_to_list(End), Term} | Acc]);
        {eof, _} -> lists:reverse(Acc);
        {error, Error, At} -> io:format("FAIL rules ~s:~p: ~p~n", [Name, At, Error]), halt(1)
    end.

%% --- literals --------------------------------------------------------------------
%% The protocol's literals are the wire's (game_server_frames, which the
%% server's start loads before any rule).

lit(L, Role) -> game_server_frames:lit(L, Role).

resolve(L, T) -> game_server_frames:resolve(L, T).

%% The status a refusal of Name answers with: the configuration's, else the
%% literal of that role as an atom, else the name itself as a text.
status(#{lit := L, config := C}, Name) ->
    case maps:find({refusal, Name}, C) of
        {ok, S} -> resolve(L, S);
        error when is_atom(Name) ->
            case maps:find(Name, L) of {ok, V} -> binary_to_atom(V, latin1); error -> atom_to_list(Name) end;
        error -> Name
    end.

%% --- answering ---------------------------------------------------------------------

%% Answers one request: {Outputs, Session}. Outputs are {reply, Pairs},
%% {push, Command, Pairs} and close, in order; Pairs are literal keys and
%% values ready to encode (the serial is the caller's).
answer({Cmd, Pairs}, St = #{lit := L}) ->
    case check_request(Cmd, Pairs, St) of
        {refused, Reason, Why} -> refuse(Cmd, Reason, Why, St);
        ok when map_get(logged_out, St) =:= true, not is_map_key(uid, St) ->
            %% After a logout only a login (or the heartbeat) is taken:
            %% any other request gets the logged-out status, whatever
            %% feature it asks of.
            case lists:member(Cmd, [lit(L, C) || C <- ['PingCommand', 'LoginCommand', 'ReloginCommand', 'LogoutCommand']]) of
                true -> answer_by_rule(Cmd, Pairs, St);
                false -> refuse(Cmd, 'LoginStatus9', "after the logout", St)
            end;
        ok -> answer_by_rule(Cmd, Pairs, St)
    end.

answer_by_rule(Cmd, Pairs, St = #{lit := L, rules := Rules}) ->
    case ok of
        ok ->
            case [{Id, A} || {rule, Id, Role, Match, A} <- Rules, lit(L, Role) =:= Cmd, matches(L, Pairs, Match)] of
                [{Id, Action} | _] -> run(Id, Action, Cmd, Pairs, St);
                [] when map_get(mode, St) =:= scripted ->
                    io:format("ACK ~s~n", [Cmd]),
                    {[{reply, ok_pairs(L)}], St#{rule => "ack"}};
                [] -> refuse(Cmd, unknown_command, "no rule", St)
            end
    end.

matches(L, Pairs, Match) ->
    lists:all(fun({K, V}) -> lists:keyfind(lit(L, K), 1, Pairs) =:= {lit(L, K), resolve(L, V)} end, Match).

ok_pairs(L) -> [{lit(L, 'CommonReplyKey'), binary_to_atom(lit(L, 'SuccessStatus'), latin1)}].

%% A command or key the protocol does not have is refused before any rule
%% sees it.
check_request(Cmd, Pairs, #{known := Known = #{commands := Commands, keys := Keys}}) ->
    Prefixes = maps:get(prefixes, Known, []),
    case {sets:is_element(Cmd, Commands), [K || {K, _} <- Pairs, not sets:is_element(K, Keys), not numbered(K, Prefixes)]} of
        {false, _} -> {refused, unknown_command, "unknown command"};
        {true, []} -> ok;
        {true, Unknown} -> {refused, unknown_key, ["unknown key ", lists:join(" ", [printable(K) || K <- Unknown])]}
    end;
check_request(_, _, _) -> ok.

%% A key made of a known prefix and a number from 1.
numbered(K, Prefixes) when is_binary(K) ->
    lists:any(fun(P) ->
                  case binary:longest_common_prefix([K, P]) =:= byte_size(P) of
                      true ->
                          N = binary:part(K, byte_size(P), byte_size(K) - byte_size(P)),
                          N =/= <<>> andalso lists:all(fun(C) -> C >= $0 andalso C =< $9 end, binary_to_list(N));
                      false -> false
                  end
              end, Prefixes);
numbered(_, _) -> false.

%% The failure status a port shows as its text, naming the reason: an
%% unknown command (or one no rule answers), an unknown key.
refuse(Cmd, Reason, Why, St = #{lit := L, config := C}) ->
    io:format("REFUSED ~s ~s~n", [printable(Cmd), Why]),
    Status = case Reason of
                 unknown_command -> maps:get(refused_status, C, "unknown_command");
                 _ -> status(St, Reason)
             end,
    {[{reply, [{lit(L, 'CommonReplyKey'), Status}]}], St#{rule => "refused"}}.

printable(Cmd) ->
    case io_lib:printable_latin1_list(binary_to_list(Cmd)) of
        true -> Cmd;
        false -> "(unprintable)"
    end.

run(Id, {reply, Pattern}, _, Pairs, St) -> {[{reply, fill(Pattern, Pairs, #{}, St)}], St#{rule => Id}};
run(Id, noreply, _, _, St) -> {[], St#{rule => Id}};
run(Id, close, _, _, St) -> {[close], St#{rule => Id}};
run(Id, ack, _, _, St = #{lit := L}) -> {[{reply, ok_pairs(L)}], St#{rule => Id}};
run(Id, {act, Name, Ok}, Cmd, Pairs, St) -> run(Id, {act, Name, Ok, default}, Cmd, Pairs, St);
run(Id, {act, Name, Ok, Refused}, Cmd, Pairs, St0) ->
    St = St0#{rule => Id},
    case game_server_actions:act(Name, Pairs, St) of
        {ok, Binds, Pushes, St2} ->
            {[{reply, fill(Ok, Pairs, Binds, St2)} | pushes(Pushes, Pairs, Binds, St2)], St2};
        {silent, Binds, Pushes, St2} ->
            {pushes(Pushes, Pairs, Binds, St2), St2};
        {refused, Status, Why, St2} ->
            io:format("REFUSED ~s ~s~n", [Cmd, Why]),
            Pattern = case Refused of default -> [{'CommonReplyKey', '$refusal'}]; P -> P end,
            {[{reply, fill(Pattern, Pairs, #{'$refusal' => Status}, St2)}], St2}
    end;
run(Id, Named, Cmd, Pairs, St) when is_atom(Named) -> run(Id, {act, Named, [], default}, Cmd, Pairs, St).

pushes(Pushes, Pairs, Binds, St = #{lit := L}) ->
    [case P of
         {push, Role, Pattern} -> {push, lit(L, Role), fill(Pattern, Pairs, Binds, St)};
         {reply, Pattern} -> {reply, fill(Pattern, Pairs, Binds, St)};
         close -> close
     end || P <- Pushes].

%% A pattern's pairs with the literal keys and the values filled in.
fill(Pattern, Pairs, Binds, St = #{lit := L}) ->
    Record = case reads_record(Pattern) of true -> record_of(St); false -> #{} end,
    Ctx = #{lit => L, args => Pairs, binds => Binds, record => Record, name => role_name(St),
            clock => fun(0) -> 0; (T) -> game_server_actions:client_time(T, St) end},
    [{lit(L, K), V2} || {K, V} <- Pattern, V2 <- [render(V, Ctx)], V2 =/= '$none'].

%% Only a pattern that names the record's fields asks the keeper for it.
reads_record({'$r', _}) -> true;
reads_record({'$t', _}) -> true;
reads_record({'$rclock', _}) -> true;
reads_record({'$each', F, P}) -> not is_tuple(F) orelse element(1, F) =/= '$b' orelse reads_record(P);
reads_record({'$each_tuple', F, P}) -> reads_record({'$each', F, P});
reads_record(T) when is_tuple(T) -> lists:any(fun reads_record/1, tuple_to_list(T));
reads_record([H | T]) -> reads_record(H) orelse reads_record(T);
reads_record(_) -> false.

record_of(#{uid := Uid, roles := _}) -> game_server_roles:record(Uid);
record_of(#{record := R}) -> R;
record_of(_) -> #{}.

role_name(#{role := Name}) -> Name;
role_name(_) -> <<"Role">>.

%% --- patterns -------------------------------------------------------------------

render('$role_name', #{name := Name}) -> text_list(Name);
render('$refusal', #{binds := B}) -> maps:get('$refusal', B, refused);
render('$e', #{item := E}) -> value(E);
render({'$r', Path}, Ctx = #{record := R}) -> value(field(R, Path, Ctx));
render({'$t', Path}, Ctx = #{record := R}) -> as_text(field(R, Path, Ctx));
render({'$rclock', Path}, Ctx = #{record := R, clock := Clock}) -> Clock(field(R, Path, Ctx));
render({'$e', F}, #{item := E}) -> value(item_field(E, F));
render({'$et', F}, #{item := E}) -> as_text(item_field(E, F));
render({'$eclock', F}, #{item := E, clock := Clock}) -> Clock(item_field(E, F));
render({'$clock', At}, #{clock := Clock}) when is_integer(At) -> Clock(At);
render({'$b', Name}, #{binds := B}) -> value(maps:get(Name, B, '$none'));
render({'$bt', Name}, #{binds := B}) -> as_text(maps:get(Name, B, 0));
render({'$arg', K}, #{lit := L, args := A}) ->
    case lists:keyfind(lit(L, K), 1, A) of {_, V} -> V; false -> [] end;
render({'$each', Path, P}, Ctx) -> [render(P, Ctx#{item => E}) || E <- elements(Path, Ctx)];
render({'$each_tuple', Path, P}, Ctx) -> list_to_tuple(render({'$each', Path, P}, Ctx));
render({'$atom', Role}, #{lit := L}) -> binary_to_atom(lit(L, Role), latin1);
render({'$lit', Role}, #{lit := L}) -> binary_to_list(lit(L, Role));
render(T, Ctx) when is_tuple(T) -> list_to_tuple(lists:append([spread(E, Ctx) || E <- tuple_to_list(T)]));
render([H | T], Ctx) -> [render(H, Ctx) | render(T, Ctx)];
render(X, _) -> X.

%% A tuple's element as the elements it stands for: a bound list's
%% elements in its place, any other element itself.
spread({'$b_all', Name}, #{binds := B}) ->
    case maps:get(Name, B, []) of
        L when is_list(L) -> [value(E) || E <- L];
        _ -> []
    end;
spread(E, Ctx) -> [render(E, Ctx)].

%% The elements of a list: a record field, a bound value ({'$b', Name}) or
%% an element's field ({'$e', F}); a field the record or element lacks has
%% none.
elements(Of, Ctx) ->
    case elements_of(Of, Ctx) of
        L when is_list(L) -> L;
        _ -> []
    end.

elements_of({'$b', Name}, #{binds := B}) -> maps:get(Name, B, []);
elements_of({'$e', F}, #{item := E}) -> item_field(E, F);
elements_of(Path, Ctx = #{record := R}) -> field(R, Path, Ctx).

field(R, Path, Ctx) when is_list(Path) -> lists:foldl(fun(F, M) -> get_in(M, F, Ctx) end, R, Path);
field(R, F, Ctx) -> get_in(R, F, Ctx).

get_in(M, F, _) when is_map(M) -> maps:get(F, M, 0);
get_in(_, _, _) -> 0.

item_field(E, F) when is_map(E) -> maps:get(F, E, 0);
item_field(E, N) when is_tuple(E), is_integer(N) -> element(N, E);
item_field(_, _) -> 0.

%% Texts of the record (binaries) go to the client as lists of their UTF-8
%% bytes, which term_to_binary writes as a string term: the client's reader
%% takes a string's bytes as UTF-8.
value(B) when is_binary(B) -> text_list(B);
value(T) when is_tuple(T) -> list_to_tuple([value(E) || E <- tuple_to_list(T)]);
value(L) when is_list(L) -> [value(E) || E <- L];
value(M) when is_map(M) -> maps:map(fun(_, V) -> value(V) end, M);
value(X) -> X.

text_list(B) when is_binary(B) -> wire_text(B);
text_list(L) -> L.

%% A text (a UTF-8 binary) as the client reads it: the list of its bytes. A
%% list of characters beyond U+00FF would go out as a list of integers, which
%% no reader of a text takes, so characters are never sent as such. A stored
%% text that is not UTF-8 fails the request that would send it, naming it.
wire_text(B) when is_binary(B) ->
    case unicode:characters_to_binary(B) of
        B -> binary_to_list(typed_text(B));
        _ -> error({stored_text_not_utf8, B})
    end.

%% Earlier servers took a client's UTF-8 bytes for characters, so the texts
%% they stored hold the typed text encoded twice: characters below U+0100,
%% some beyond ASCII, whose bytes are UTF-8 again. Such a text goes out as
%% the text that was typed; any other goes out as it is stored.
typed_text(B) ->
    Chars = unicode:characters_to_list(B),
    case lists:all(fun(C) -> C < 256 end, Chars) andalso lists:any(fun(C) -> C >= 128 end, Chars) of
        true ->
            Once = list_to_binary(Chars),
            case unicode:characters_to_binary(Once) of Once -> Once; _ -> B end;
        false -> B
    end.

%% A text for a reply: a stored text (a binary) as the client reads it, a
%% list as it is, an atom as its name.
client_text(B) when is_binary(B) -> wire_text(B);
client_text(L) when is_list(L) -> L;
client_text(A) when is_atom(A) -> atom_to_list(A).

%% Whether a stored text can be sent.
is_text(B) -> is_binary(B) andalso unicode:characters_to_binary(B) =:= B.

as_text(N) when is_integer(N) -> integer_to_list(N);
as_text(B) when is_binary(B) -> text_list(B);
as_text(X) -> X.

%% --- request values ---------------------------------------------------------------

arg(Pairs, K, #{lit := L}) ->
    case lists:keyfind(lit(L, K), 1, Pairs) of {_, V} -> {ok, V}; false -> missing end.

%% The request's whole number under K, from an integer or its text; a count
%% the game always sends as an integer is refused as text (a value of the
%% wrong type is no request of the game's).
arg_int(Pairs, K, St) ->
    case arg(Pairs, K, St) of
        {ok, N} when is_integer(N) -> {ok, N};
        {ok, _} when K =:= 'CountKey'; K =:= 'AlchemyCountKey'; K =:= 'ShakeCountKey' -> {bad, K};
        {ok, V} ->
            try {ok, binary_to_integer(string:trim(text(V)))}
            catch _:_ -> {bad, K}
            end;
        missing -> {missing, K}
    end.

arg_text(Pairs, K, St) ->
    case arg(Pairs, K, St) of
        {ok, V} -> case text(V) of undefined -> {bad, K}; T -> {ok, T} end;
        missing -> {missing, K}
    end.

%% A client's text comes as the list of its UTF-8 bytes, and bytes that are
%% not UTF-8 are no text (never read as Latin-1). A list with characters
%% past a byte is the server's own (a port test's value) and taken as
%% characters.
text(V) when is_list(V) ->
    case lists:all(fun(C) -> is_integer(C) andalso C >= 0 andalso C =< 255 end, V) of
        true ->
            Bytes = list_to_binary(V),
            case unicode:characters_to_binary(Bytes) of
                Bytes -> Bytes;
                _ -> undefined
            end;
        false -> try unicode:characters_to_binary(V) of B when is_binary(B) -> B; _ -> undefined catch _:_ -> undefined end
    end;
text(V) when is_binary(V) ->
    case unicode:characters_to_binary(V) of
        V -> V;
        _ -> undefined
    end;
text(V) when is_integer(V) -> integer_to_binary(V);
text(V) when is_atom(V) -> atom_to_binary(V, utf8);
text(_) -> undefined.

%% --- names a player types ------------------------------------------------------

%% ok, or why a typed name is refused, as the client's own checks refuse it:
%% {length, Why} for none or more than Longest characters (counted as the
%% client counts them, in UTF-16 units), {characters, Why} for one the
%% game's text escaper would change (a line break, '#', '|', ',', '$', '~'),
%% a control or direction character, or nothing but blanks. Name is UTF-8.
name_problem(Name, Longest) when is_binary(Name) ->
    case unicode:characters_to_list(Name) of
        Chars when is_list(Chars) ->
            Units = lists:sum([case C > 16#FFFF of true -> 2; false -> 1 end || C <- Chars]),
            Bad = [C || C <- Chars, refused_char(C)],
            if
                Units =:= 0 -> {length, "an empty name"};
                Units > Longest -> {length, io_lib:format("a name of ~b characters, past ~b", [Units, Longest])};
                Bad =/= [] -> {characters, io_lib:format("a name with character U+~4.16.0B", [hd(Bad)])};
                true ->
                    case string:trim(Name, both, " \t\x{3000}\x{A0}") of
                        <<>> -> {characters, "a name of blanks only"};
                        _ -> ok
                    end
            end;
        _ -> {characters, "a name that is not UTF-8"}
    end;
name_problem(_, _) -> {characters, "a name that is no text"}.

%% The text escaper's characters, the controls, and the characters that
%% turn or hide the text around them.
refused_char(C) when C < 16#20; C >= 16#7F, C =< 16#9F -> true;
refused_char(C) when C =:= $#; C =:= $|; C =:= $,; C =:= $$; C =:= $~ -> true;
refused_char(C) when C >= 16#200B, C =< 16#200F; C >= 16#202A, C =< 16#202E; C >= 16#2060, C =< 16#2069 -> true;
refused_char(C) when C =:= 16#FEFF; C =:= 16#FFFE; C =:= 16#FFFF; C =:= 16#061C -> true;
refused_char(_) -> false.
