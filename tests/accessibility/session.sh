#!/usr/bin/env bash
# session.sh start|stop DIR: a virtual screen with a window manager, and a D-Bus session with
# the accessibility bus, shared by the accessibility tests. start returns once all are up and
# leaves DIR/env with DISPLAY and DBUS_SESSION_BUS_ADDRESS; stop ends them.
set -euo pipefail
command=$1
dir=$2

wait_for() {
  local what=$1 i
  shift
  for i in $(seq 200); do
    "$@" && return 0
    sleep 0.1
  done
  echo "session: $what did not come up" >&2
  return 1
}

case "$command" in
  start)
    [ -f "$dir/pid" ] && "$0" stop "$dir"
    rm -rf "$dir"
    mkdir -p "$dir"
    # A session of its own, so that stop ends every process of it and nothing else.
    setsid "$0" serve "$dir" </dev/null >"$dir/session.log" 2>&1 &
    echo $! >"$dir/pid"
    if ! wait_for "the session" test -f "$dir/env"; then
      cat "$dir/session.log" >&2
      "$0" stop "$dir"
      exit 1
    fi
    ;;
  serve)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" &
    wait_for "Xvfb" test -s "$dir/display"
    export DISPLAY=":$(head -n1 "$dir/display")"
    openbox &
    wait_for "openbox" sh -c \
      'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'
    # The buses' sockets go in this session's folder, not in one that other sessions share.
    mkdir -m 700 "$dir/runtime"
    export XDG_RUNTIME_DIR="$dir/runtime"
    exec dbus-run-session -- "$0" bus "$dir"
    ;;
  bus)
    # The first call starts the launcher through the session bus, so that exactly one runs: one
    # started beside it could lose the bus name to it and end.
    wait_for "the accessibility bus" dbus-send --session --print-reply --dest=org.a11y.Bus \
      /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
    printf 'DISPLAY=%s\nDBUS_SESSION_BUS_ADDRESS=%s\nXDG_RUNTIME_DIR=%s\n' "$DISPLAY" \
      "$DBUS_SESSION_BUS_ADDRESS" "$dir/runtime" >"$dir/env.new"
    mv "$dir/env.new" "$dir/env"
    # The session lasts until stop ends it.
    exec sleep infinity
    ;;
  stop)
    if [ -f "$dir/pid" ]; then
      pid=$(cat "$dir/pid")
      # Only while that process is still this session's (a stale number may be anyone's now).
      if tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null |
        grep -qF -e "session.sh serve $dir" -e "session.sh bus $dir"; then
        kill -TERM -- "-$pid" 2>/dev/null || true
      fi
      rm -f "$dir/pid" "$dir/env"
    fi
    ;;
  *)
    echo "usage: session.sh start|stop DIR" >&2
    exit 2
    ;;
esac
