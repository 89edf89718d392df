%% The serve mode's login at the connection: the time a connection has to log in, and its role handed over to a later login.
-module(game_server_hand_over).
-export([login_ms/1, login_by/1, next_deadline/2, tell_taken_over/1, hand_over_token/3]).

-import(game_server_frames, [lit/2, now_ms/0, send_message/4]).
%%
%% A login, and a login again after a reconnect, is accepted only with a
%% token that the local services issued for that member into the run
%% folder's hand-over file ("channel-tokens", "<member id> <token>" a line;
%% game_server_login reads it). A login of a member whose role another
%% session holds takes the role over: the role keeper tells the older
%% session, which says so to its client and closes.

%% A connection that has not logged in this long after it was accepted is
%% closed: the game logs in as soon as its connection stands.
-define(LOGIN_MS, 10000).

%% The rules may set a shorter (or longer) time to log in; the default
%% holds the README's run.
login_ms(Config) ->
    case maps:get(login_seconds, Config, ?LOGIN_MS div 1000) of
        LSecs when is_integer(LSecs), LSecs > 0 -> LSecs * 1000;
        _ -> ?LOGIN_MS
    end.

%% The moment an accepted connection must have logged in by.
login_by(Ctx) -> now_ms() + maps:get(login_ms, Ctx, ?LOGIN_MS).

%% A connection holds one of the server's places: one that has not logged
%% in by its deadline is closed whatever it sends (a heartbeat renews its
%% idle time, never this), so no one keeps the players out with
%% connections that never log in. Once a login has been answered (the
%% session knows its user) the deadline is gone.
%% The session's state without a deadline it is past needing, the next
%% moment it is closed at if nothing comes, and the log line that says why.
next_deadline(St0, IdleAt) ->
    St = case St0 of
             #{user := _} -> maps:remove(login_by, St0);
             _ -> St0
         end,
    case St of
        #{login_by := By} when By < IdleAt -> {St, By, "CLOSE no login"};
        _ -> {St, IdleAt, "CLOSE idle"}
    end.

%% The session whose role a later login took over tells its client so (it
%% shows the logout text) and gives the push a moment on its way before the
%% connection closes.
tell_taken_over(St = #{lit := L}) ->
    catch send_message(lit(L, 'ServerStatePush'),
                       [{lit(L, 'CommonReplyKey'), binary_to_atom(lit(L, 'LogoutText1'), latin1)}], normal, St),
    timer:sleep(200).

%% A member's token handed over into the run folder, as the local services
%% hand one over (the load mode's sessions log in with it).
hand_over_token(RunDir, Member, Token) ->
    file:write_file(filename:join(RunDir, "channel-tokens"), [Member, " ", Token, "\n"], [append]).
