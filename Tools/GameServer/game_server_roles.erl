%% The roles of the serve mode and what each role's player has: who owns
%% which role ("roles.terms" in the run folder, {role, User, Name, Uid} a
%% line; a line {role, User, Name} of an earlier server has the uid of its
%% place) and each role's record ("roles/<uid>.terms", which names its
%% owner too). One process keeps them all, so every change of a role is
%% applied in the order its sessions asked for it (each role in its own
%% turn, see keeper/1), and each changed file is written whole:
%% to a temporary file first, synced to the disk, then renamed over the old
%% one, so that a server killed at any point leaves either the old record or
%% the new one, never a part of one; temporary files a kill left are
%% removed at start. A record that does not read at start is reported,
%% renamed aside with ".damaged-<unix time>" and kept there; its role starts
%% again from the new player's record, and the log says so. An owners file
%% that does not read is rebuilt from the records' owners (the damaged file
%% set aside); when a record names no owner the server does not start, and
%% says which file to look at. A uid is never given twice: a new role takes
%% the number after every uid the run folder has known, owned, recorded or
%% set aside.
%%
%% A change of several records at once (two friends, a guild's members) is
%% first written whole as one transaction record ("transaction.terms"),
%% then to each file, and the transaction record removed: a server killed
%% before the transaction record stood changed none of them, one killed
%% after it finds it at start and writes them all.
%%
%% Where several roles meet (a guild's buildings, its leader, its notice)
%% the state is a shared record ("shared/<name>.terms", written the same
%% way), and a change that reads or writes several records at once
%% (transact/1) runs whole inside the keeper, so no other session's change
%% comes between its checks and its writes.
%%
%% A role's uid is "p" and 1000 plus its place in roles.terms, so the first
%% role is "p1001" as the new player's data always named it.
-module(game_server_roles).
-export([start/2, start/3, start_memory/1, start_memory/2, start_memory/3, login/1, create/2, record/1, records/0, update/2, take_over/2, left/1, exists/1, uids/0,
         stop/0, check_record/1, record_file/2, shared/1, transact/1, update_two/4]).
-export([session/1]).

-define(KEEPER, game_server_roles).
-define(VERSION, 1).
-define(CALL_MS, 10000).

%% Starts the keeper for RunDir with Template, the new player's record.
start(RunDir, Template) -> start(RunDir, Template, fun(R) -> R end).

%% The same with Renew(Record) -> Record, which brings a record up to the
%% time it is read (a new day's counts, a shop's renewal at its hour); a
%% record it changes is written before anyone sees it. Renew runs in the
%% keeper, so it must not ask the keeper anything.
start(RunDir, Template, Renew) ->
    ok = filelib:ensure_dir(filename:join([RunDir, "roles", "x"])),
    ok = filelib:ensure_dir(filename:join([RunDir, "shared", "x"])),
    remove_temporaries(RunDir),
    replay_transaction(RunDir),
    Owners = read_owners(RunDir),
    Read = lists:append([read_record(RunDir, Uid) || {Uid, _, _} <- Owners]),
    Records = maps:from_list([{Uid, R} || {Uid, R} <- Read]),
    Damaged = maps:from_list([{Uid, Aside} || {damaged, Uid, Aside} <- Read]),
    spawn_keeper(#{run => RunDir, template => Template, owners => Owners, records => Records, sessions => #{}, damaged => Damaged,
                   renew => Renew, shared => read_shared(RunDir), last_uid => last_uid(RunDir, Owners)}).


%% A keeper of one role that is never written: the scripted serve step of a
%% scenario, whose road only needs the new player's answers.
start_memory(Template) -> start_memory(Template, []).

%% The same with other roles beside the one it serves (p1001): each a new
%% player's record with the fields of its map changed, its uid p1002 on.
start_memory(Template, Others) -> start_memory(Template, Others, fun(R) -> R end).

%% The same with Renew(Record) -> Record run as each record is read, as
%% start/3 runs it.
start_memory(Template, [], Renew) ->
    spawn_keeper(#{run => memory, template => Template, owners => [], records => #{}, sessions => #{}, shared => #{}, damaged => #{},
                   renew => Renew});
start_memory(Template, Others, Renew) ->
    Own = {uid(1), {account, <<"served">>}, <<"Role">>},
    Roles = [{uid(I + 1), dated(Template#{uid => uid(I + 1), name => <<"Role">>}), F} || {I, F} <- lists:zip(lists:seq(1, length(Others)), Others)],
    Owners = [Own | [{Uid, {account, Uid}, maps:get(name, F, <<"Role">>)} || {Uid, _, F} <- Roles]],
    Records = maps:from_list([{Uid, maps:merge(R, F)} || {Uid, R, F} <- Roles]),
    spawn_keeper(#{run => memory, template => Template, owners => Owners, records => Records, sessions => #{}, shared => #{}, damaged => #{},
                   renew => Renew}).

spawn_keeper(State) ->
    case whereis(?KEEPER) of
        undefined -> ok;
        Old -> exit(Old, kill), timer:sleep(10)
    end,
    Pid = spawn(fun() -> keeper(State) end),
    register(?KEEPER, Pid),
    Pid.

%% Returns once the keeper is gone, so a keeper can be started again at once.
stop() ->
    case whereis(?KEEPER) of
        undefined -> ok;
        Pid ->
            Ref = erlang:monitor(process, Pid),
            exit(Pid, kill),
            receive {'DOWN', Ref, process, Pid, _} -> ok end
    end.

%% {Uid, Name} of the user's role, none, or {damaged, Uid} when the role's
%% record did not read at start (it is set aside, and the role is not
%% played until it is mended).
login(User) -> call({login, User}).

%% Creates the user's role; {ok, Uid} or {refused, Why}.
create(User, Name) -> call({create, User, Name}).

%% The role's record as it is now.
record(Uid) -> call({record, Uid}).

%% Every role's record as the keeper holds it, [{Uid, Record}] in the
%% order of uids/0, in one call: a standing of all roles (a rank list)
%% reads them at once rather than one call a role. A role that never
%% played has no record yet and is left out.
records() -> call(records).

%% Whether a role of that uid exists (a friend request names one).
exists(Uid) -> call({exists, Uid}).

%% The uids of all roles, in the order they were made.
uids() -> call(uids).

%% Applies Fun(Record) -> {Result, NewRecord} | {Result} and writes the
%% record when it changed; the result of Fun, or {error, Why} when the new
%% record could not be written (the record then stays as it was).
update(Uid, Fun) -> call({update, Uid, Fun}).

%% A shared record by its name (a binary), #{} while it has none.
shared(Name) -> call({shared, Name}).

%% Applies Fun(View) -> {Result, Writes} as one change: View(uids) gives the
%% uids of all roles, View({role, Uid}) a role's record and View({shared,
%% Name}) a shared record, each as it is in the keeper now; Writes is a list
%% of {role, Uid, Record} and {shared, Name, Map}, written in that order.
%% The result of Fun, or {error, Why} when a write failed (the records
%% written before it stay written, the rest as they were).
transact(Fun) -> call({transact, Fun}).

%% Applies FunA to role A's record and FunB to role B's, each
%% Fun(Record) -> {Result, NewRecord}, as one change: both records are
%% written, or neither. {ResultA, ResultB}, or {error, Why}.
update_two(A, FunA, B, FunB) ->
    transact(fun(View) ->
                 {ResultA, RA} = FunA(View({role, A})),
                 {ResultB, RB} = FunB(View({role, B})),
                 {{ResultA, ResultB}, [{role, A, RA}, {role, B, RB}]}
             end).

%% The session Pid now plays the role; the session it took over from, or
%% none.
take_over(Uid, Pid) -> call({take_over, Uid, Pid}).

%% The live session that plays the role, or none.
session(Uid) -> call({session, Uid}).

%% The session Pid has ended.
left(Pid) -> ?KEEPER ! {left, Pid}, ok.

%% A change runs inside the keeper: a call it made to the keeper would wait
%% for itself until the call's limit, holding every role meanwhile. Such a
%% call fails at once, naming itself, so the change is refused and the
%% fault is plain in the log; what a change needs of other roles is read
%% before it is asked for.
call(Request) ->
    whereis(?KEEPER) =:= self() andalso error({keeper_called_from_a_change, element(1, tuple(Request))}),
    Ref = make_ref(),
    ?KEEPER ! {call, self(), Ref, Request},
    receive {Ref, Reply} -> Reply
    after ?CALL_MS -> error({keeper_timeout, element(1, tuple(Request))})
    end.

tuple(T) when is_tuple(T) -> T;
tuple(A) -> {A}.

%% The keeper serialises each role's reads and writes, not all roles'
%% together: a change of a role's record is applied at once and written by
%% a writer of its own, and the role's next requests wait until the file
%% stands (a write that fails puts the record back, and its caller is told);
%% the other roles' requests go on meanwhile. A change of several records
%% (transact) waits until no write is under way, and the requests after it
%% wait for it.
keeper(State) ->
    receive
        {call, From, Ref, Request} -> keeper(dispatch({From, Ref, Request}, State));
        {written, Uid, Outcome} -> keeper(written(Uid, Outcome, State));
        {left, Pid} ->
            Sessions = maps:filter(fun(_, P) -> P =/= Pid end, maps:get(sessions, State)),
            keeper(State#{sessions => Sessions})
    end.

%% The role a request reads or writes, all for one that may touch any.
touches({record, Uid}) -> Uid;
touches({update, Uid, _}) -> Uid;
touches({transact, _}) -> all;
touches(_) -> none.

dispatch(Call = {_, _, Request}, State) ->
    Busy = maps:get(busy, State, #{}),
    Held = maps:get(held, State, []),
    case {touches(Request), Held} of
        {_, [_ | _]} -> State#{held => Held ++ [Call]};
        {all, []} when map_size(Busy) > 0 -> State#{held => [Call]};
        {Uid, []} when is_binary(Uid), is_map_key(Uid, Busy) ->
            {Writing, Waiting} = maps:get(Uid, Busy),
            State#{busy => Busy#{Uid => {Writing, Waiting ++ [Call]}}};
        _ -> run(Call, State)
    end.

run({From, Ref, {update, Uid, Fun}}, State = #{run := Run}) when Run =/= memory ->
    try record_of(Uid, State) of
        {Record, State2} ->
            try Fun(Record) of
                {Result} -> reply(From, Ref, Result, State2);
                {Result, Record} -> reply(From, Ref, Result, State2);
                {Result, New} ->
                    Keeper = self(),
                    Written = owned(Uid, New, State2),
                    spawn(fun() -> Keeper ! {written, Uid, catch write_record(Run, Uid, Written)} end),
                    Busy = maps:get(busy, State2, #{}),
                    State2#{records => (maps:get(records, State2))#{Uid => New},
                            busy => Busy#{Uid => {{From, Ref, Result, Record}, []}}}
            catch Class:Reason -> reply(From, Ref, {error, {Class, Reason}}, State2)
            end
    catch Class:Reason -> reply(From, Ref, {error, {Class, Reason}}, State)
    end;
run({From, Ref, Request}, State) ->
    {Reply, State2} = try handle(Request, State)
                      catch Class:Reason -> {{error, {Class, Reason}}, State}
                      end,
    reply(From, Ref, Reply, State2).

reply(From, Ref, Reply, State) ->
    From ! {Ref, Reply},
    State.

%% A role's write has ended: its caller is answered (or told it failed, the
%% record put back), then the role's waiting requests run in turn until one
%% writes again; once no role writes, the requests held for a change of
%% several records run.
written(Uid, Outcome, State) ->
    Busy = maps:get(busy, State, #{}),
    {{From, Ref, Result, Old}, Waiting} = maps:get(Uid, Busy),
    State2 = case Outcome of
                 ok -> reply(From, Ref, Result, State);
                 Failed ->
                     Why = case Failed of {error, W} -> W; {'EXIT', W} -> W; W -> W end,
                     io:format("FAIL writing the record of ~s: ~p~n", [Uid, Why]),
                     Records = maps:get(records, State),
                     reply(From, Ref, {error, Why}, State#{records => Records#{Uid => Old}})
             end,
    State3 = drain(Waiting, State2#{busy => maps:remove(Uid, Busy)}),
    case maps:get(busy, State3) of
        B when map_size(B) =:= 0 ->
            Held = maps:get(held, State3, []),
            drain(Held, State3#{held => []});
        _ -> State3
    end.

drain(Calls, State) -> lists:foldl(fun(Call, S) -> dispatch(Call, S) end, State, Calls).

handle({login, User}, State = #{owners := Owners, run := Run}) ->
    case lists:keyfind(User, 2, Owners) of
        {Uid, User, _} when is_map_key(Uid, map_get(damaged, State)) -> {{damaged, Uid}, State};
        {Uid, User, Name} -> {{Uid, Name}, State};
        false when Run =:= memory -> {{<<"p1001">>, <<"Role">>}, State};
        false -> {none, State}
    end;
handle({create, User, Name}, State = #{owners := Owners, run := Run}) ->
    case {lists:keymember(User, 2, Owners), lists:keymember(Name, 3, Owners)} of
        {true, _} -> {{refused, role_exists}, State};
        {_, true} -> {{refused, name_taken}, State};
        _ ->
            N = maps:get(last_uid, State, length(Owners)) + 1,
            Uid = uid(N),
            Owners2 = Owners ++ [{Uid, User, Name}],
            %% The record first, naming its owner, so an owners file lost
            %% later can be rebuilt with this role in it.
            State2 = State#{owners => Owners2, last_uid => N},
            {Record, State3} = record_of(Uid, State2),
            case write_record(Run, Uid, owned(Uid, Record, State3)) of
                ok ->
                    case write_owners(Run, Owners2) of
                        ok -> {{ok, Uid}, State3};
                        {error, Why} -> {{refused, Why}, State#{last_uid => N}}
                    end;
                {error, Why} -> {{refused, Why}, State#{last_uid => N}}
            end
    end;
handle(uids, State) ->
    {all_uids(State), State};
handle(records, State = #{records := Records}) ->
    {[{U, R} || U <- all_uids(State), {ok, R} <- [maps:find(U, Records)]], State};
handle({exists, Uid}, State = #{owners := Owners}) ->
    {lists:keymember(Uid, 1, Owners), State};
handle({record, Uid}, State) ->
    {Record, State2} = record_of(Uid, State),
    {Record, State2};
handle({update, Uid, Fun}, State) ->
    {Record, State2} = record_of(Uid, State),
    case Fun(Record) of
        {Result} -> {Result, State2};
        {Result, Record} -> {Result, State2};
        {Result, New} ->
            case write_record(maps:get(run, State2), Uid, owned(Uid, New, State2)) of
                ok -> {Result, State2#{records => (maps:get(records, State2))#{Uid => New}}};
                {error, Why} -> {{error, Why}, State2}
            end
    end;
handle({shared, Name}, State) ->
    {maps:get(Name, maps:get(shared, State), #{}), State};
handle({transact, Fun}, State = #{shared := Shared}) ->
    View = fun(uids) -> all_uids(State);
              ({role, Uid}) -> element(1, record_of(Uid, State));
              ({shared, Name}) -> maps:get(Name, Shared, #{})
           end,
    {Result, Writes0} = Fun(View),
    Writes = [case W of {role, Uid, R} -> {role, Uid, owned(Uid, R, State)}; _ -> W end || W <- Writes0],
    case Writes of
        [_, _ | _] ->
            case begin_transaction(maps:get(run, State), Writes) of
                ok ->
                    Done = write_all(Writes, Result, State),
                    end_transaction(maps:get(run, State)),
                    Done;
                {error, Why} -> {{error, Why}, State}
            end;
        _ -> write_all(Writes, Result, State)
    end;
handle({session, Uid}, State = #{sessions := Sessions}) ->
    case maps:find(Uid, Sessions) of
        {ok, Pid} -> {case is_process_alive(Pid) of true -> Pid; false -> none end, State};
        error -> {none, State}
    end;
handle({take_over, Uid, Pid}, State = #{sessions := Sessions}) ->
    Previous = case maps:find(Uid, Sessions) of
                   {ok, Pid} -> none;
                   {ok, Other} -> case is_process_alive(Other) of true -> Other; false -> none end;
                   error -> none
               end,
    Cleared = maps:filter(fun(_, P) -> P =/= Pid end, Sessions),
    {Previous, State#{sessions => Cleared#{Uid => Pid}}}.

%% The record as it is written: with its owner's user, which rebuilds the
%% owners file should it be lost.
%% A role whose record was set aside as damaged is never written again
%% (the change is refused): a new record would replace it unseen.
owned(Uid, _, #{damaged := Damaged}) when is_map_key(Uid, Damaged) -> error({damaged_record, Uid});
owned(Uid, R, #{owners := Owners}) when is_map(R) ->
    case lists:keyfind(Uid, 1, Owners) of
        {Uid, User, _} -> R#{owner => User};
        false -> R
    end;
owned(_, R, _) -> R.

write_all([], Result, State) -> {Result, State};
write_all([{role, Uid, R} | Rest], Result, State = #{run := Run, records := Records}) ->
    case write_record(Run, Uid, R) of
        ok -> write_all(Rest, Result, State#{records => Records#{Uid => R}});
        {error, Why} -> {{error, Why}, State}
    end;
write_all([{shared, Name, M} | Rest], Result, State = #{run := Run, shared := Shared}) ->
    case write_shared(Run, Name, M) of
        ok -> write_all(Rest, Result, State#{shared => Shared#{Name => M}});
        {error, Why} -> {{error, Why}, State}
    end.

%% A role without a record (new, or set aside as damaged) gets the new
%% player's, named after the role; it is written with its first change.
%% The roles in the order they were made, then those served without an
%% owner's line (the memory run's own role), so a role that plays is one
%% of the roles whatever way it came.
all_uids(#{owners := Owners, records := Records}) ->
    Owned = [Uid || {Uid, _, _} <- Owners],
    Owned ++ lists:sort([U || U <- maps:keys(Records), not lists:member(U, Owned)]).

record_of(Uid, State = #{records := Records, template := Template, owners := Owners}) ->
    Renew0 = maps:get(renew, State, fun(R) -> R end),
    %% A record is read with its cards numbered (an earlier server's record
    %% named them by texts with a letter) and renewed; a record the renewal
    %% cannot read (a field of another kind) is served as it is, and the log
    %% says so: the role plays on un-renewed.
    Renew = fun(R) ->
                try Renew0(game_server_actions:number_cards(R))
                catch Class:Why ->
                    io:format("FAIL renewing the record of ~s: ~p:~p~n", [Uid, Class, game_server_actions:fault_kind(Why)]),
                    R
                end
            end,
    case maps:find(Uid, Records) of
        {ok, R} ->
            case Renew(R) of
                R -> {R, State};
                R2 ->
                    case write_record(maps:get(run, State), Uid, R2) of
                        ok -> {R2, State#{records => Records#{Uid => R2}}};
                        {error, Why} ->
                            io:format("FAIL renewing the record of ~s: ~p~n", [Uid, Why]),
                            {R, State}
                    end
            end;
        error ->
            Name = case lists:keyfind(Uid, 1, Owners) of {Uid, _, N} -> N; false -> <<"Role">> end,
            R = Renew(dated(Template#{uid => Uid, name => Name})),
            {R, State#{records => Records#{Uid => R}}}
    end.

uid(N) -> iolist_to_binary(["p", integer_to_list(1000 + N)]).

%% A new record's mails dated {ago, Seconds} were sent that long before the
%% record was made: their time becomes that second of the server's clock,
%% so a role seeded with them reads the same ages whatever the day.
dated(R = #{mails := Mails}) when is_list(Mails) ->
    Now = erlang:system_time(second),
    R#{mails => [case M of
                     #{time := {ago, S}} when is_integer(S) -> M#{time => Now - S};
                     _ -> M
                 end || M <- Mails]};
dated(R) -> R.

%% --- files -------------------------------------------------------------------

owners_file(Run) -> filename:join(Run, "roles.terms").

record_file(Run, Uid) -> filename:join([Run, "roles", <<Uid/binary, ".terms">>]).

%% The owners, {Uid, User, Name} in the order they were made. A file that
%% does not read, or names a user or uid twice, is rebuilt from the records.
read_owners(Run) ->
    File = owners_file(Run),
    case file:consult(File) of
        {ok, Terms} ->
            case [T || T <- Terms, not is_owner(T)] of
                [] ->
                    Owners = [owner_entry(I, T) || {I, T} <- lists:zip(lists:seq(1, length(Terms)), Terms)],
                    case unique(Owners) of
                        true -> adopt_records(Run, Owners);
                        false -> rebuild_owners(Run, "a user or uid is named twice")
                    end;
                Bad -> rebuild_owners(Run, io_lib:format("~b entries are no {role, User, Name, Uid}", [length(Bad)]))
            end;
        {error, enoent} -> rebuild_owners(Run, none);
        {error, Reason} -> rebuild_owners(Run, file:format_error(Reason))
    end.

owner_entry(I, {role, User, Name}) -> {uid(I), User, Name};
owner_entry(_, {role, User, Name, Uid}) -> {Uid, User, Name}.

unique(Owners) ->
    length(lists:usort([U || {U, _, _} <- Owners])) =:= length(Owners) andalso
        length(lists:usort([U || {_, U, _} <- Owners])) =:= length(Owners).

is_owner({role, User, Name}) -> is_user(User) andalso is_binary(Name);
is_owner({role, User, Name, Uid}) -> is_user(User) andalso is_binary(Name) andalso uid_number(Uid) =/= none;
is_owner(_) -> false.

is_user({Kind, User}) -> (Kind =:= member orelse Kind =:= account) andalso is_binary(User);
is_user(_) -> false.

%% The owners from the records in roles/, each naming its owner, in the
%% order of their uids. With no owners file and no record this is a new run
%% folder. A record that names no owner cannot say whose it is: the server
%% stops, the files left as they are.
rebuild_owners(Run, Why) ->
    Read = [{Uid, File, file:consult(File)} || {Uid, File} <- record_files(Run)],
    Records = [{Uid, R} || {Uid, _, {ok, [{role_record, _, R}]}} <- Read, is_map(R)],
    %% A record that does not read names no owner to rebuild from: each is
    %% said and set aside, its uid never given again.
    [set_aside(File, case Got of {error, E} -> file:format_error(E); _ -> "not one {role_record, 1, Map}" end,
               "left out of the rebuilt owners file")
     || {_, File, Got} <- Read, not is_record_read(Got)],
    case {Why, Records} of
        {none, []} -> [];
        _ ->
            File = owners_file(Run),
            case [Uid || {Uid, R} <- Records, not is_user(maps:get(owner, R, none))] of
                [] ->
                    Owners = [{Uid, maps:get(owner, R), maps:get(name, R, <<"Role">>)}
                              || {Uid, R} <- lists:sort(fun({A, _}, {B, _}) -> uid_number(A) =< uid_number(B) end, Records)],
                    unique(Owners) orelse stop_start(File, "two records name the same owner"),
                    case Why of
                        none -> ok;
                        _ -> set_aside(File, Why, "rebuilt from the records")
                    end,
                    ok = write_owners(Run, Owners),
                    io:format("REBUILT ~s from ~b records~n", [filename:basename(File), length(Owners)]),
                    Owners;
                [Uid | _] ->
                    stop_start(File, io_lib:format("~s and roles/~s.terms names no owner to rebuild it from",
                                                   [case Why of none -> "it is missing"; _ -> Why end, Uid]))
            end
    end.

is_record_read({ok, [{role_record, _, R}]}) -> is_map(R);
is_record_read(_) -> false.

%% A role is made by writing its record, then the owners file: a server
%% stopped between the two left a record its owners file does not name.
%% Such a record, naming an owner who has no role, joins the owners.
adopt_records(Run, Owners) ->
    Known = [U || {U, _, _} <- Owners],
    Orphans = [{Uid, maps:get(owner, R), maps:get(name, R, <<"Role">>)}
               || {Uid, File} <- lists:sort(fun({A, _}, {B, _}) -> uid_number(A) =< uid_number(B) end, record_files(Run)),
                  not lists:member(Uid, Known),
                  {ok, [{role_record, _, R}]} <- [file:consult(File)], is_map(R), is_user(maps:get(owner, R, none))],
    case unique(Owners ++ Orphans) of
        true when Orphans =/= [] ->
            All = Owners ++ Orphans,
            ok = write_owners(Run, All),
            io:format("ADOPTED ~b records the owners file did not name~n", [length(Orphans)]),
            All;
        _ -> Owners
    end.

stop_start(File, Why) ->
    io:format("FAIL ~s: ~s; the run folder is left as it is~n", [File, Why]),
    halt(1).

write_owners(memory, _) -> ok;
write_owners(Run, Owners) ->
    write_atomic(owners_file(Run), [io_lib:format("~tp.~n", [{role, User, Name, Uid}]) || {Uid, User, Name} <- Owners]).

%% The records of roles/ by uid (set-aside and temporary files left out).
record_files(Run) ->
    Dir = filename:join(Run, "roles"),
    case file:list_dir(Dir) of
        {ok, Fs} -> [{list_to_binary(filename:rootname(F)), filename:join(Dir, F)}
                     || F <- Fs, filename:extension(F) =:= ".terms", uid_number(list_to_binary(filename:rootname(F))) =/= none];
        {error, _} -> []
    end.

%% The highest uid number the run folder has known: its owners, and every
%% file of roles/, a set-aside one too.
last_uid(Run, Owners) ->
    Files = case file:list_dir(filename:join(Run, "roles")) of {ok, Fs} -> Fs; _ -> [] end,
    FromFiles = [uid_number(list_to_binary(hd(string:split(F, ".")))) || F <- Files],
    lists:max([0 | [N - 1000 || N <- [uid_number(U) || {U, _, _} <- Owners] ++ FromFiles, is_integer(N)]]).

uid_number(<<"p", Digits/binary>>) when byte_size(Digits) > 0, byte_size(Digits) < 12 ->
    case lists:all(fun(C) -> C >= $0 andalso C =< $9 end, binary_to_list(Digits)) of
        true -> binary_to_integer(Digits);
        false -> none
    end;
uid_number(_) -> none.

%% --- several records at once ----------------------------------------------------

transaction_file(Run) -> filename:join(Run, "transaction.terms").

begin_transaction(memory, _) -> ok;
begin_transaction(Run, Writes) ->
    write_atomic(transaction_file(Run), io_lib:format("~tp.~n", [{transaction, ?VERSION, Writes}])).

end_transaction(memory) -> ok;
end_transaction(Run) -> _ = file:delete(transaction_file(Run)), ok.

%% A transaction record found at start is one whose writes may not all have
%% been done: they are done now. One that does not read is set aside; it
%% never stood complete, so none of its writes were begun.
replay_transaction(Run) ->
    File = transaction_file(Run),
    case file:consult(File) of
        {ok, [{transaction, ?VERSION, Writes}]} when is_list(Writes) ->
            Done = [replay_write(Run, W) || W <- Writes],
            case lists:all(fun(R) -> R =:= ok end, Done) of
                true ->
                    io:format("REPLAYED a change of ~b records~n", [length(Writes)]),
                    end_transaction(Run);
                false -> stop_start(File, io_lib:format("its change could not be written again: ~p", [Done]))
            end;
        {ok, _} -> set_aside(File, "not one {transaction, 1, Writes}", "its change was never made");
        {error, enoent} -> ok;
        {error, Reason} -> set_aside(File, file:format_error(Reason), "its change was never made")
    end.

replay_write(Run, {role, Uid, R}) when is_binary(Uid), is_map(R) ->
    case uid_number(Uid) of none -> {error, {bad_uid, Uid}}; _ -> write_record(Run, Uid, R) end;
replay_write(Run, {shared, Name, M}) when is_binary(Name), is_map(M) -> write_shared(Run, Name, M);
replay_write(_, W) -> {error, {not_a_write, element(1, W)}}.

%% What a server killed while writing left beside the files it wrote.
remove_temporaries(Run) ->
    Files = [filename:join(Run, F) || F <- list(Run)]
            ++ [filename:join([Run, "roles", F]) || F <- list(filename:join(Run, "roles"))]
            ++ [filename:join([Run, "shared", F]) || F <- list(filename:join(Run, "shared"))],
    case [F || F <- Files, filename:extension(F) =:= ".tmp"] of
        [] -> ok;
        Stale ->
            [file:delete(F) || F <- Stale],
            io:format("REMOVED ~b temporary files a stopped server left~n", [length(Stale)])
    end.

list(Dir) -> case file:list_dir(Dir) of {ok, Fs} -> Fs; _ -> [] end.

%% A role's record, or {damaged, Uid, Aside} for one that does not read:
%% set aside, its member is refused until someone mends it (the file named
%% in the log, put back as roles/<uid>.terms), never served a new player's
%% record in its place.
read_record(Run, Uid) ->
    File = record_file(Run, Uid),
    Damaged = fun(Why) -> [{damaged, Uid, set_aside(File, Why, "its member is refused until it is mended")}] end,
    case file:consult(File) of
        {ok, Terms} ->
            case check_record(Terms) of
                {ok, Record} -> [{Uid, Record}];
                {error, Why} -> Damaged(Why)
            end;
        {error, enoent} -> [];
        {error, Reason} -> Damaged(file:format_error(Reason))
    end.

%% A record file holds one {role_record, Version, Map} whose map has every
%% field the rules read, of its kind.
check_record([{role_record, ?VERSION, R}]) when is_map(R) ->
    Needed = [{uid, fun is_binary/1}, {name, fun game_server_rules:is_text/1}, {exp, fun is_integer/1},
              {money, fun is_integer/1}, {gems, fun is_integer/1}, {stamina, fun is_integer/1},
              {cards, fun is_list/1}, {equips, fun is_list/1}, {props, fun is_list/1},
              {mails, fun is_list/1}, {missions, fun is_list/1}, {team, fun is_list/1}],
    case [K || {K, Is} <- Needed, not (maps:is_key(K, R) andalso Is(maps:get(K, R)))] of
        [] -> {ok, R};
        Missing -> {error, io_lib:format("fields missing or of another kind: ~p", [Missing])}
    end;
check_record(_) -> {error, "not one {role_record, 1, Map}"}.

write_record(memory, _, _) -> ok;
write_record(Run, Uid, Record) ->
    Text = io_lib:format("%% The record of role ~s, written whole by the game server's serve mode.~n~tp.~n",
                         [Uid, {role_record, ?VERSION, Record}]),
    write_atomic(record_file(Run, Uid), Text).

%% The shared records of the run folder; one that does not read is set
%% aside as a damaged role record is, and starts again empty.
read_shared(Run) ->
    Dir = filename:join(Run, "shared"),
    Files = case file:list_dir(Dir) of {ok, Fs} -> lists:sort([F || F <- Fs, filename:extension(F) =:= ".terms"]); _ -> [] end,
    maps:from_list(lists:append([begin
        File = filename:join(Dir, F),
        Again = "the record starts again empty",
        case file:consult(File) of
            {ok, [{shared_record, ?VERSION, M}]} when is_map(M) -> [{unicode:characters_to_binary(filename:rootname(F)), M}];
            {ok, _} -> set_aside(File, "not one {shared_record, 1, Map}", Again), [];
            {error, Reason} -> set_aside(File, file:format_error(Reason), Again), []
        end
    end || F <- Files])).

%% A shared record's name is the server's own ("guild-g1"); one of other
%% characters is refused, so no name reaches outside the folder.
write_shared(memory, _, _) -> ok;
write_shared(Run, Name, M) ->
    case re:run(Name, "^[a-z0-9_-]+$", [{capture, none}]) of
        match ->
            Text = io_lib:format("%% A record the roles of the game server's serve mode share, written whole.~n~tp.~n",
                                 [{shared_record, ?VERSION, M}]),
            write_atomic(filename:join([Run, "shared", <<Name/binary, ".terms">>]), Text);
        nomatch -> {error, {bad_shared_name, Name}}
    end.

%% The temporary file is in the same folder, so the rename replaces the old
%% file in one step.
write_atomic(File, Data) ->
    Temp = iolist_to_binary([File, ".tmp"]),
    case write_synced(Temp, unicode:characters_to_binary(Data)) of
        ok -> file:rename(Temp, File);
        {error, _} = E -> _ = file:delete(Temp), E
    end.

%% Written and synced to the disk before the caller renames it into place:
%% a crash of the machine then finds the old file or the whole new one.
write_synced(File, Bytes) ->
    case file:open(File, [write, raw, binary]) of
        {ok, Fd} ->
            try
                case file:write(Fd, Bytes) of
                    ok -> file:sync(Fd);
                    E -> E
                end
            after
                file:close(Fd)
            end;
        E -> E
    end.

set_aside(File, Why, Then) ->
    Aside = iolist_to_binary([File, ".damaged-", integer_to_list(erlang:system_time(second))]),
    Moved = file:rename(File, Aside),
    io:format("DAMAGED ~s: ~s; ~s~n",
              [filename:basename(File), Why,
               case Moved of
                   ok -> ["set aside as ", filename:basename(Aside), ", ", Then];
                   {error, R} -> io_lib:format("could not be set aside (~p)", [R])
               end]),
    Aside.
